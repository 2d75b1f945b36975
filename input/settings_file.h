#pragma once

// The private settings file "LUMORA.INI", section "lumora": the four print settings, NANG and
// NCHECK, kept from one run of the program to the next.

#include <string_view>

#include "input/messages.h"
#include "model/settings.h"
#include "platform/profile.h"

namespace lumora {

inline constexpr std::string_view settingsFileName = "LUMORA.INI";
inline constexpr std::string_view settingsSection = "lumora";

enum class SettingsFileStatus {
    read,        // all six values were taken over
    missing,     // no file, no section or no "xscale": nothing changed and nothing was shown
    badData,     // a key missing or empty, a value that is no number, or one the dialogs refuse (a
                 // scale factor not above 0, a negative offset, a NANG outside 0..181, a negative
                 // NCHECK): the message was shown over the owner and nothing changed
    unreadable,  // not a regular file of at most 1 MiB (a folder, a pipe, a device), or a failed
                 // read: the bad-data message was shown over the owner and nothing changed
};

// Reads "xscale", "xoffset", "yscale", "yoffset" (each cut to 12 characters, the width they are
// written in), "nangval" and "ncheck" (cut to 8). On success each value comes with its text: a
// real's stored text form and the value of that text, an integer's settingText.
SettingsFileStatus readSettings(const platform::Profiles& profiles, const MessageOwner& owner, Settings& settings,
                                PrintSettings& print);

// Writes the six texts in that order; stops at the first write that fails and reports it (the
// keys written before stay written).
platform::ProfileStatus writeSettings(platform::Profiles& profiles, const Settings& settings,
                                      const PrintSettings& print);

// Asks `question` and, on Yes, writes the settings file; shows "Save Failed." when that fails.
void offerToSaveSettings(const MessageOwner& owner, std::string_view question, platform::Profiles& profiles,
                         const Settings& settings, const PrintSettings& print);

// The reader initModelData calls at start-up: readSettings with its messages over `owner`, the
// main window; success only when the file's values were taken over.
SettingsReader settingsFileReader(const platform::Profiles& profiles, const MessageOwner& owner);

}  // namespace lumora

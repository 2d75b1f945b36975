#include "input/settings_file.h"

#include <cstdint>
#include <optional>
#include <string>

#include "input/checks.h"
#include "model/angle_grid.h"
#include "model/model_table.h"
#include "model/text_to_number.h"

namespace lumora {
namespace {

// NANG and NCHECK are read with at most 8 characters; the print settings with the width of the
// exponent form they are written in (" 1.500E+02"), so that each reads back as written.
constexpr std::size_t integerLength = 8;
constexpr std::size_t realLength = 12;
constexpr std::string_view absent = "?";

// The keys of the file in the order they are written and read: the four print settings first,
// then NANG and NCHECK.
struct RealKey {
    std::string_view key;
    float PrintSettings::*value;
    std::string PrintSettings::*text;
};
constexpr RealKey realKeys[] = {
    {"xscale", &PrintSettings::printScaleX, &PrintSettings::printScaleXText},
    {"xoffset", &PrintSettings::printOffsetX, &PrintSettings::printOffsetXText},
    {"yscale", &PrintSettings::printScaleY, &PrintSettings::printScaleYText},
    {"yoffset", &PrintSettings::printOffsetY, &PrintSettings::printOffsetYText},
};

struct IntKey {
    std::string_view key;
    std::int16_t Settings::*value;
    std::string Settings::*text;
    std::int16_t least;  // a value outside least..most is bad data: NANG indexes the angle arrays
    std::int16_t most;
};
constexpr IntKey intKeys[] = {
    {"nangval", &Settings::NANG, &Settings::nangText, 0, maxAngles},
    {"ncheck", &Settings::NCHECK, &Settings::ncheckText, 0, INT16_MAX},
};

std::string readValue(const platform::Profiles& profiles, std::string_view key, std::size_t length) {
    return profiles.readPrivate(settingsFileName, settingsSection, key, absent, length);
}

bool present(const std::string& value) { return !value.empty() && !value.starts_with(absent); }

// The value of a real text as the program keeps it: the value of its stored text form. Nothing
// when the text is no number or that form is beyond the 32-bit range.
std::optional<float> realOf(const std::string& text) {
    const RealConversion read = textToReal(text);
    if (read.errorPosition != 0) return std::nullopt;
    const RealConversion kept = textToReal(realStoredText(read.value));
    if (kept.errorPosition != 0) return std::nullopt;
    return kept.value;
}

std::optional<std::int16_t> integerOf(const std::string& text) {
    const IntConversion read = textToInt(text);
    if (read.errorPosition != 0) return std::nullopt;
    return read.value;
}

}  // namespace

SettingsFileStatus readSettings(const platform::Profiles& profiles, const MessageOwner& owner, Settings& settings,
                                PrintSettings& print) {
    if (profiles.privateFile(settingsFileName) == platform::ProfileFile::Unreadable) {
        owner.show(messages::badSettingsFile);
        return SettingsFileStatus::unreadable;
    }
    if (readValue(profiles, realKeys[0].key, realLength).starts_with(absent)) return SettingsFileStatus::missing;

    // Each value must be one the dialogs would accept; any other makes the whole file bad data.
    bool good = true;
    PrintSettings newPrint = print;
    for (const RealKey& key : realKeys) {
        const std::string text = readValue(profiles, key.key, realLength);
        const std::optional<float> value = realOf(text);
        good = present(text) && value && good;
        newPrint.*key.value = value.value_or(0.0f);
        newPrint.*key.text = realStoredText(value.value_or(0.0f));
    }
    good = good && printScalesAccepted(newPrint.printScaleX, newPrint.printScaleY) &&
           printOffsetsAccepted(newPrint.printOffsetX, newPrint.printOffsetY);
    Settings newSettings = settings;
    for (const IntKey& key : intKeys) {
        const std::string text = readValue(profiles, key.key, integerLength);
        const std::optional<std::int16_t> value = integerOf(text);
        good = present(text) && value && *value >= key.least && *value <= key.most && good;
        newSettings.*key.value = value.value_or(0);
        newSettings.*key.text = settingText(value.value_or(0));
    }
    if (!good) {
        owner.show(messages::badSettingsFile);
        return SettingsFileStatus::badData;
    }
    print = newPrint;
    settings = newSettings;
    return SettingsFileStatus::read;
}

platform::ProfileStatus writeSettings(platform::Profiles& profiles, const Settings& settings,
                                      const PrintSettings& print) {
    const auto write = [&](std::string_view key, const std::string& text) {
        return profiles.writePrivate(settingsFileName, settingsSection, key, text) == platform::ProfileStatus::Written;
    };
    for (const RealKey& key : realKeys) {
        if (!write(key.key, print.*key.text)) return platform::ProfileStatus::Failed;
    }
    for (const IntKey& key : intKeys) {
        if (!write(key.key, settings.*key.text)) return platform::ProfileStatus::Failed;
    }
    return platform::ProfileStatus::Written;
}

void offerToSaveSettings(const MessageOwner& owner, std::string_view question, platform::Profiles& profiles,
                         const Settings& settings, const PrintSettings& print) {
    if (owner.show(messages::saveSettings, question) != platform::Answer::Yes) return;
    if (writeSettings(profiles, settings, print) == platform::ProfileStatus::Failed) owner.show(messages::saveFailed);
}

SettingsReader settingsFileReader(const platform::Profiles& profiles, const MessageOwner& owner) {
    return [&profiles, owner](Settings& settings, PrintSettings& print) {
        return readSettings(profiles, owner, settings, print) == SettingsFileStatus::read;
    };
}

}  // namespace lumora

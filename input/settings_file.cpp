#include "input/settings_file.h"

#include <cctype>
#include <cstdint>
#include <optional>
#include <string>

#include "model/angle_grid.h"
#include "model/model_table.h"
#include "model/text_to_number.h"

namespace lumora {
namespace {

constexpr std::size_t valueLength = 8;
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

std::string readValue(const platform::Profiles& profiles, std::string_view key) {
    return profiles.readPrivate(settingsFileName, settingsSection, key, absent, valueLength);
}

bool present(const std::string& value) { return !value.empty() && !value.starts_with(absent); }

// The value of an integer text, or nothing when the text is a number beyond the 16-bit range
// (the conversion then stops at a digit). Other texts that do not convert count as 0.
std::optional<std::int16_t> integerOf(const std::string& text) {
    const IntConversion read = textToInt(text);
    if (read.errorPosition == 0) return read.value;
    const auto stop = static_cast<std::size_t>(read.errorPosition - 1);
    if (stop < text.size() && std::isdigit(static_cast<unsigned char>(text[stop]))) return std::nullopt;
    return std::int16_t{0};
}

}  // namespace

SettingsFileStatus readSettings(const platform::Profiles& profiles, const MessageOwner& owner, Settings& settings,
                                PrintSettings& print) {
    if (profiles.privateFile(settingsFileName) == platform::ProfileFile::Unreadable) {
        owner.show(messages::badSettingsFile);
        return SettingsFileStatus::unreadable;
    }
    if (readValue(profiles, realKeys[0].key).starts_with(absent)) return SettingsFileStatus::missing;

    bool good = true;
    PrintSettings newPrint = print;
    for (const RealKey& key : realKeys) {
        const std::string text = readValue(profiles, key.key);
        good = present(text) && good;
        const float value = textToReal(text).value;
        newPrint.*key.value = value;
        newPrint.*key.text = realStoredText(value);
    }
    Settings newSettings = settings;
    for (const IntKey& key : intKeys) {
        const std::string text = readValue(profiles, key.key);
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

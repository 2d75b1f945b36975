#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "platform/profile.h"

namespace lumora::platform {

// Profiles kept as files in one folder: the private files by their names, the system profile
// as "system-profile.ini". Both window systems use this; only the fallback for entries the
// system profile lacks (the printer) differs.
class FolderProfiles final : public Profiles {
public:
    // Answers for system-profile entries the file does not hold, or nothing.
    using SystemFallback = std::function<std::optional<std::string>(std::string_view section, std::string_view key)>;

    static constexpr std::string_view systemProfileName = "system-profile.ini";

    FolderProfiles(std::filesystem::path folder, SystemFallback fallback);

    // A fallback that answers the printer entry (section "windows", key "device") with what
    // `describe` says at the time of reading, and nothing else.
    static SystemFallback printerFallback(std::function<std::string()> describe);

    std::string readPrivate(std::string_view file, std::string_view section, std::string_view key,
                            std::string_view defaultValue, std::size_t maxLength) const override;
    ProfileFile privateFile(std::string_view file) const override;
    ProfileStatus writePrivate(std::string_view file, std::string_view section, std::string_view key,
                               std::string_view value) override;
    std::string readSystem(std::string_view section, std::string_view key, std::string_view defaultValue,
                           std::size_t maxLength) const override;

    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path pathOf(std::string_view file) const;

    std::filesystem::path folder_;
    SystemFallback fallback_;
};

}  // namespace lumora::platform

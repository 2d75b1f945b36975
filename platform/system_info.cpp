#include "platform/system_info.h"

namespace lumora::platform {

std::filesystem::path settingsFolder(const SystemInfo& system) {
    if (auto config = system.environment("XDG_CONFIG_HOME"); config && std::filesystem::path(*config).is_absolute())
        return std::filesystem::path(*config) / "lumora";
    if (auto home = system.environment("HOME"); home && !home->empty())
        return std::filesystem::path(*home) / ".config" / "lumora";
    return std::filesystem::path(".config") / "lumora";
}

std::string_view installedHelpFolder() { return LUMORA_HELPDIR_FROM_BINDIR; }

std::filesystem::path findHelpFile(std::string_view programPath, std::string_view name) {
    const std::filesystem::path folder = std::filesystem::path(programPath).parent_path();
    const std::filesystem::path beside = folder / name;
    const std::filesystem::path installed = (folder / installedHelpFolder() / name).lexically_normal();
    std::error_code error;
    if (!std::filesystem::is_regular_file(beside, error) && std::filesystem::is_regular_file(installed, error))
        return installed;
    return beside;
}

}  // namespace lumora::platform

#include "platform/system_info.h"

namespace lumora::platform {

std::filesystem::path settingsFolder(const SystemInfo& system) {
    if (auto config = system.environment("XDG_CONFIG_HOME"); config && std::filesystem::path(*config).is_absolute())
        return std::filesystem::path(*config) / "lumora";
    if (auto home = system.environment("HOME"); home && !home->empty())
        return std::filesystem::path(*home) / ".config" / "lumora";
    return std::filesystem::path(".config") / "lumora";
}

}  // namespace lumora::platform

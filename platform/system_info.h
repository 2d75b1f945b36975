#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lumora::platform {

class SystemInfo {
public:
    virtual ~SystemInfo() = default;
    // The full path of the running program file.
    virtual std::string programPath() const = 0;
    // The environment variable `name`, or nothing when it is not set.
    virtual std::optional<std::string> environment(std::string_view name) const = 0;
};

// Where the program keeps its settings files: $XDG_CONFIG_HOME/lumora when that is set to an
// absolute path, otherwise $HOME/.config/lumora, otherwise .config/lumora in the current folder.
std::filesystem::path settingsFolder(const SystemInfo& system);

// The installed help folder relative to the program's folder (for example ../share/lumora/help).
std::string_view installedHelpFolder();

// Where the program finds its help file `name`: beside the program file when it lies there (the
// build tree), otherwise in the installed help folder. When neither holds it, the path beside the
// program, which the help viewer then names as missing.
std::filesystem::path findHelpFile(std::string_view programPath, std::string_view name);

}  // namespace lumora::platform

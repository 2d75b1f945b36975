#include "platform/scripted/scripted_platform.h"

namespace lumora::platform::scripted {

ScriptedPlatform::ScriptedPlatform(const ResourceCatalog& catalog, std::filesystem::path settingsFolder)
    : windows(catalog, handles, fonts),
      pump(windows),
      dialogs(catalog, handles),
      printers(fonts),
      pictureFiles(fonts),
      profiles(std::move(settingsFolder), FolderProfiles::printerFallback([this] { return defaultPrinter; })) {}

Services ScriptedPlatform::services() {
    return Services{messageBoxes, pump, dialogs, windows, printers,    profiles,
                    fileDialogs,  help, console, system,  pictureFiles};
}

}  // namespace lumora::platform::scripted

#pragma once

#include <filesystem>
#include <string>

#include "platform/folder_profiles.h"
#include "platform/resource.h"
#include "platform/scripted/handle_source.h"
#include "platform/scripted/recording_surface.h"
#include "platform/scripted/scripted_dialogs.h"
#include "platform/scripted/scripted_message_boxes.h"
#include "platform/scripted/scripted_printers.h"
#include "platform/scripted/scripted_services.h"
#include "platform/scripted/scripted_windows.h"
#include "platform/services.h"

namespace lumora::platform::scripted {

// The whole window system without a display, for tests: hand services() to the code under
// test, script the user through the members, and read back what happened. Profiles are real
// files in `settingsFolder`. Create it before, and let it outlive, the windows the program makes.
class ScriptedPlatform {
public:
    ScriptedPlatform(const ResourceCatalog& catalog, std::filesystem::path settingsFolder);
    ScriptedPlatform(const ScriptedPlatform&) = delete;
    ScriptedPlatform& operator=(const ScriptedPlatform&) = delete;

    Services services();

    ScriptedFonts fonts;
    HandleSource handles;
    ScriptedMessageBoxes messageBoxes;
    ScriptedWindows windows;
    ScriptedPump pump;
    ScriptedDialogs dialogs;
    ScriptedPrinters printers;
    ScriptedPictureFiles pictureFiles;
    ScriptedFileDialogs fileDialogs;
    ScriptedHelpViewer help;
    ScriptedConsole console;
    ScriptedSystemInfo system;
    // What the system profile describes when it has no printer entry of its own.
    std::string defaultPrinter = std::string(ScriptedPrinters::defaultDevice) + ",scripted,";
    FolderProfiles profiles;
};

}  // namespace lumora::platform::scripted

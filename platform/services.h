#pragma once

#include "platform/console.h"
#include "platform/dialog.h"
#include "platform/file_dialog.h"
#include "platform/help_viewer.h"
#include "platform/message_box.h"
#include "platform/message_pump.h"
#include "platform/picture_file.h"
#include "platform/printer.h"
#include "platform/profile.h"
#include "platform/system_info.h"
#include "platform/window.h"

namespace lumora::platform {

// Everything the program asks of the window system, handed out by the Qt or the scripted
// implementation. Pass on only the parts a subsystem uses.
struct Services {
    MessageBoxes& messageBoxes;
    MessagePump& pump;
    Dialogs& dialogs;
    Windows& windows;
    Printers& printers;
    Profiles& profiles;
    FileDialogs& fileDialogs;
    HelpViewer& help;
    Console& console;
    SystemInfo& system;
    PictureFiles& pictureFiles;  // the graph windows' "Save Picture..."
};

}  // namespace lumora::platform

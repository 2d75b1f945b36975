#pragma once

#include <memory>

#include "platform/services.h"
#include "shell/main_window.h"

namespace lumora::shell {

// Start-up up to the message loop: the report file in the current directory, the main window
// on the screen, the model table and the settings file, and word of an earlier report that was
// kept aside. nullptr (after telling the user why) when no report file can be made.
std::unique_ptr<MainWindow> startLumora(platform::Services& services, ProgramState& state);

// The whole life of the program: start-up, the message loop until the main window is gone,
// and the end, which removes the report file. Returns the process's exit status.
int runLumora(platform::Services& services, ProgramState& state);

}  // namespace lumora::shell

#pragma once

// The same run in the main window, on the scripted window system from a fresh start.

#include <string>

#include "driver/program_state.h"
#include "platform/handles.h"

namespace lumora::batch::test {

struct ModelCase {
    const char* name;  // lumora-batch's MODEL
    platform::CommandId command;
    const char* dialog;
};

extern const ModelCase everyModel[11];

// What the main window leaves after its model's dialog was confirmed as it stands and Run: the
// report file, every message box as the console shows it (each answered with its default
// button, as the batch program answers it) and the program's state.
struct WindowRun {
    std::string report;
    std::string boxes;
    ProgramState state;
};

WindowRun windowRun(const ModelCase& model);

}  // namespace lumora::batch::test

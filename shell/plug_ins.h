#pragma once

#include <functional>
#include <memory>

#include "platform/dialog.h"
#include "platform/handles.h"

namespace lumora::shell {

class MainWindow;

// The commands that other subsystems carry out for the main window. Each entry is set once by
// the program's start-up code; placeholderPlugIns() fills in the ones whose subsystem is not
// there yet.
struct PlugIns {
    // Run (401): the whole calculation, with the main window's view, report file and menus.
    std::function<void(MainWindow&)> run;
    // The procedure of the model dialog or the Options dialog that `command` opens.
    std::function<std::unique_ptr<platform::DialogProcedure>(platform::CommandId command, MainWindow&)> dialogProcedure;
    // Print (106): prints the view's lines.
    std::function<void(MainWindow&)> print;
    // The size graphs (611 to 615) and the phase-function graph (620).
    std::function<void(platform::CommandId command, MainWindow&)> graph;
    // Reset forgets the graphs' last pictures.
    std::function<void()> resetGraphs;
};

// Run, Print and the graphs do nothing; every dialog gets a procedure that closes on OK or
// Cancel and opens the help file on "&Help!".
PlugIns placeholderPlugIns();

}  // namespace lumora::shell

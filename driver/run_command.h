#pragma once

// The Run command (menu item 401 of the main window): computes the current model, appends its
// report to the report file and to the results view, keeps the results for the graphs, and keeps
// the window system alive while it works so that STOP can interrupt it.

#include <cstdint>
#include <functional>

#include "driver/report_file.h"
#include "driver/report_lines.h"
#include "driver/run_data.h"
#include "model/angle_grid.h"
#include "model/model_data.h"
#include "model/settings.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/message_pump.h"
#include "platform/window.h"

namespace lumora {

// What a run works on. Everything belongs to the caller and outlives the call.
struct RunContext {
    // Program-wide state.
    ModelData& model;            // the table and the current model; read only
    Settings& settings;          // NANG, NCHECK (a value <= 0 becomes 20), crossSectionOption
    AngularArrays& angles;       // MU in; I1, I2, PFN out
    RunData& run;                // flags, counters, sizeResults, working values
    // The main window's.
    ReportLines& reportLines;
    ReportFile& reportFile;
    bool& dataChanged;
    const std::int16_t& viewPageLines;    // whole lines the view shows; may change during the run
    std::function<void()> resetCommand;   // the main window's Reset (701), performed when the user
                                          // declines the option conflict
    // The window system.
    platform::Window& mainWindow;  // owner of the boxes; its menu is grayed and restored, its
                                   // view scrolled and repainted
    platform::MessageBoxes& messageBoxes;
    platform::MessagePump& pump;   // dispatches what waits, STOP included
};

enum class RunOutcome {
    noModel,    // no model chosen: the "Model ID Error" box and nothing else
    completed,  // the report holds the run; dataChanged is set
    stopped,    // STOP: what was written stays; no end separator, dataChanged unchanged
    declined,   // the option conflict was answered No: Reset was performed, nothing computed
    reportFileFailed,  // a write to the report file failed and the box naming the file and the
                       // reason was shown. The caller ends the program with exit status
                       // reportFileFailureExitStatus and must not delete the report file, which
                       // keeps everything written before the failure.
};

// EX_IOERR of <sysexits.h>: an input/output error.
inline constexpr int reportFileFailureExitStatus = 74;

// The command, step by step: refuse without a model; gray the menus that could interfere (the
// Model, Options, Graph, Reset and Run entries of the bar by position, New, Save, Save as and
// Print, and the graph commands); start the counters and the report; compute the model's kind
// (one size parameter, a range of them, radii at one wavelength, or a size distribution); then,
// for a completed run, append the view's end separator, set dataChanged, scroll to the end and
// repaint; restore the menus (the graph commands as the results allow). The STOP request is
// tested after every Mie computation and at every message check between sizes.
RunOutcome runCommand(RunContext& context);

// STOP (999) and Exit (105) while a run is in progress: asks "Abort calculation loop?" and sets
// stopRequested to the answer (Yes true, No false). Returns false, asking nothing, when no run is
// in progress; Exit then goes on to close the program.
bool askToAbortRun(RunFlags& flags, platform::MessageBoxes& boxes, platform::WindowHandle owner);

}  // namespace lumora

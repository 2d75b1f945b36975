#pragma once

// The Run command (menu item 401 of the main window): computes the current model, appends its
// report to the report file and to the results view, keeps the results for the graphs, and keeps
// the window system alive while it works so that STOP can interrupt it.

#include <cstdint>

#include "driver/program_state.h"
#include "driver/report_file.h"
#include "driver/report_lines.h"
#include "driver/run_data.h"
#include "driver/run_progress.h"
#include "model/angle_grid.h"
#include "model/model_data.h"
#include "model/settings.h"
#include "platform/message_box.h"
#include "platform/message_pump.h"
#include "platform/window.h"

namespace lumora {

// Which graphs the results of a run can draw.
struct GraphOffers {
    bool sizeGraphs = false;  // a range of more than one size was computed
    bool phaseGraph = false;  // angular results were computed
};

// What a run tells its caller, who decides the menus and owns Reset. Every run that starts calls
// runStarted first and runEnded last, however it ends; a run refused for want of a model calls
// neither.
class RunListener {
public:
    // Everything that could interfere with the calculation is to be held until runEnded.
    virtual void runStarted() = 0;
    // The option conflict was answered No before the run changed or wrote anything: the caller
    // performs its Reset (701), which may ask to save first and be cancelled; runEnded follows.
    virtual void runDeclined() = 0;
    // The run is over and its report lines written; `graphs` says what its results can draw.
    virtual void runEnded(GraphOffers graphs) = 0;

protected:
    ~RunListener() = default;
};

// What a run works on. Everything belongs to the caller and outlives the call.
struct RunContext {
    // Program-wide state: the table and the current model (read only); NANG, NCHECK (a value
    // <= 0 becomes 20) and crossSectionOption; MU in, I1, I2, PFN out; the run's flags, counters,
    // sizeResults and working values.
    ProgramState& state;
    // The main window's.
    ReportLines& reportLines;
    ReportFile& reportFile;
    bool& dataChanged;
    const std::int16_t& viewPageLines;  // whole lines the view shows; may change during the run
    RunListener& listener;              // told when the run starts and ends
    // The window system.
    platform::Window& mainWindow;  // owner of the boxes; its view is scrolled and repainted
    platform::MessageBoxes& messageBoxes;
    platform::MessagePump& pump;  // dispatches what waits, STOP included
    // Told how far the run has got while it computes (run_progress.h); nullptr: nobody listens.
    ProgressListener* progress = nullptr;
    ProgressMeter::Now clock = ProgressClock::now;  // the run's time, for the progress reports
};

enum class RunOutcome {
    noModel,           // no model chosen: the "Model ID Error" box and nothing else
    completed,         // the report holds the run; dataChanged is set
    stopped,           // STOP: what was written stays; no end separator, dataChanged unchanged
    declined,          // the option conflict was answered No: nothing computed or written, and the
                       // caller's Reset was asked for
    reportFileFailed,  // a write to the report file failed and the box naming the file and the
                       // reason was shown. The caller ends the program with exit status
                       // reportFileFailureExitStatus and must not delete the report file, which
                       // keeps everything written before the failure.
};

// EX_IOERR of <sysexits.h>: an input/output error.
inline constexpr int reportFileFailureExitStatus = 74;

// The command, step by step: refuse without a model; tell the listener that the run starts;
// start the counters and the report; compute the model's kind (one size parameter, a range of
// them, radii at one wavelength, or a size distribution); then, for a completed run, append the
// view's end separator, set dataChanged, scroll to the end and repaint; tell the listener that the
// run ended and which graphs its results allow. The STOP request is
// tested after every Mie computation and at every message check between sizes.
RunOutcome runCommand(RunContext& context);

// STOP (999) and Exit (105) while a run is in progress: asks "Abort calculation loop?" and sets
// stopRequested to the answer (Yes true, No false). Returns false, asking nothing, when no run is
// in progress; Exit then goes on to close the program.
bool askToAbortRun(RunFlags& flags, platform::MessageBoxes& boxes, platform::WindowHandle owner);

}  // namespace lumora

#include "shell/run_commands.h"

#include "driver/run_command.h"
#include "shell/main_window.h"
#include "shell/messages.h"
#include "shell/save_command.h"

namespace lumora::shell {
namespace {

using platform::Answer;

// The main window's menus and the graph windows' commands through a run: held while it
// computes, then offering the report and the graphs its results allow.
class RunMenus final : public RunListener {
public:
    explicit RunMenus(MainWindow& window) : window_(window) {}

    void runStarted() override {
        before_ = window_.menuOffers();
        window_.menuOffers() = {.runActive = true};
        window_.refreshMenus();
        window_.graphs().holdCommands(true);
    }
    // A Reset the user cancelled at the save question leaves the view and its menus as they were.
    void runDeclined() override { keptAsBefore_ = !resetCommand(window_); }
    void runEnded(GraphOffers graphs) override {
        window_.menuOffers() = keptAsBefore_ ? before_
                                             : MenuOffers{.report = !window_.reportLines().empty(),
                                                          .sizeGraphs = graphs.sizeGraphs,
                                                          .phaseGraph = graphs.phaseGraph};
        window_.refreshMenus();
        window_.graphs().holdCommands(false);
    }

private:
    MainWindow& window_;
    MenuOffers before_;
    bool keptAsBefore_ = false;
};

// The main window's status line through a run: its progress while it computes, then blank, or
// the notice that STOP ended it.
class RunStatus final : public ProgressListener {
public:
    explicit RunStatus(platform::Window& window) : window_(window) {}

    void runProgress(const RunProgress& progress) override {
        window_.showStatus(runProgressLine(progress));
        shown_ = true;
    }
    void runOver(RunOutcome outcome) {
        if (outcome == RunOutcome::stopped)
            window_.showStatus(runStoppedNotice());
        else if (shown_)
            window_.showStatus({});
    }

private:
    platform::Window& window_;
    bool shown_ = false;
};

// Before a run: the report file where the user left it, or word of what became of it.
void keepReportOnDisk(MainWindow& window) {
    ReportFileOnDisk& report = window.reportFile();
    const ReportFileOnDisk::PresenceCheck check = report.keepOnItsPath();
    platform::MessageBoxes& boxes = window.services().messageBoxes;
    switch (check.presence) {
        case ReportFileOnDisk::Presence::recreated: boxes.show(reportRecreated(window.handle(), report.path())); return;
        case ReportFileOnDisk::Presence::missing:
            boxes.show(reportMissing(window.handle(), report.path(), check.reason));
            return;
        case ReportFileOnDisk::Presence::onDisk:
        case ReportFileOnDisk::Presence::stillMissing: return;
    }
}

// True when a calculation is running; the user's answer then sets stopRequested.
bool askToAbortRun(MainWindow& window) {
    return lumora::askToAbortRun(window.state().run.flags, window.services().messageBoxes, window.handle());
}

}  // namespace

bool unsavedResultsMayGo(MainWindow& window) {
    if (!window.dataChanged()) return true;
    switch (window.services().messageBoxes.show(saveQuestion(window.handle()))) {
        case Answer::No: return true;
        case Answer::Yes: return saveReport(window, OverwriteCancel::choosesAgain) == SaveOutcome::saved;
        default: return false;
    }
}

bool closeAllowed(MainWindow& window) { return !askToAbortRun(window) && unsavedResultsMayGo(window); }

void exitCommand(MainWindow& window) {
    if (askToAbortRun(window)) return;
    if (closeAllowed(window)) window.window().destroy();
}

void stopCommand(MainWindow& window) { askToAbortRun(window); }

void runModelCommand(MainWindow& window) {
    ProgramState& state = window.state();
    platform::Services& services = window.services();
    keepReportOnDisk(window);
    RunMenus menus(window);
    RunStatus status(window.window());
    RunContext context{state, window.reportLines(), window.reportFile(),   window.dataChanged(), window.viewPageLines(),
                       menus, window.window(),      services.messageBoxes, services.pump,        &status};
    const RunOutcome outcome = runCommand(context);
    if (outcome == RunOutcome::reportFileFailed) {
        window.endKeepingReport(reportFileFailureExitStatus);
        return;
    }
    status.runOver(outcome);
}

bool resetCommand(MainWindow& window) {
    if (!unsavedResultsMayGo(window)) return false;
    RunData& run = window.state().run;
    window.reportLines().clear();
    run.counters = RunCounters{};
    window.dataChanged() = false;
    fitViewScroller(window.scroller(), 0);
    window.scroller().scrollTo(0, 0);
    window.graphs().reset();
    window.menuOffers() = MenuOffers{};
    window.refreshMenus();
    window.window().invalidate(platform::Erase::Yes);
    window.window().updateNow();
    return true;
}

}  // namespace lumora::shell

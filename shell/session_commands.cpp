#include "shell/session_commands.h"

#include "shell/main_window.h"
#include "shell/messages.h"
#include "shell/save_command.h"

namespace lumora::shell {
namespace {

using platform::Answer;

// True when a calculation is running; the user's answer then sets stopRequested.
bool askToAbortRun(MainWindow& window) {
    RunFlags& flags = window.state().flags;
    if (!flags.runInProgress) return false;
    flags.stopRequested = window.services().messageBoxes.show(abortQuestion(window.handle())) == Answer::Yes;
    return true;
}

}  // namespace

bool closeAllowed(MainWindow& window) {
    if (askToAbortRun(window)) return false;
    if (!window.dataChanged()) return true;
    switch (window.services().messageBoxes.show(saveQuestion(window.handle()))) {
        case Answer::No: return true;
        case Answer::Yes: return saveReport(window, OverwriteCancel::choosesAgain) == SaveOutcome::saved;
        default: return false;
    }
}

void exitCommand(MainWindow& window) {
    if (askToAbortRun(window)) return;
    if (closeAllowed(window)) window.window().destroy();
}

void stopCommand(MainWindow& window) { askToAbortRun(window); }

void resetCommand(MainWindow& window) {
    ProgramState& state = window.state();
    window.reportLines().clear();
    state.counters = RunCounters{};
    window.setDataChanged(false);
    window.scroller().scrollTo(0, 0);
    state.flags.graphOpen = false;
    state.flags.sizeGraphReady = false;
    state.flags.phaseGraphReady = false;
    window.plugIns().resetGraphs();
    window.menuOffers() = MenuOffers{};
    window.refreshMenus();
    window.window().invalidate(platform::Erase::Yes);
    window.window().updateNow();
}

}  // namespace lumora::shell

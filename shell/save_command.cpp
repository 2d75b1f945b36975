#include "shell/save_command.h"

#include "shell/main_window.h"

namespace lumora::shell {

SaveOutcome saveReport(MainWindow& window, OverwriteCancel cancel) {
    platform::Services& services = window.services();
    SaveContext context{services.fileDialogs, services.messageBoxes, window.handle(), window.reportFile()};
    SaveOutcome outcome = saveResults(context, cancel);
    if (outcome == SaveOutcome::saved) window.dataChanged() = false;
    return outcome;
}

void saveCommand(MainWindow& window) { saveReport(window, OverwriteCancel::endsSaving); }

}  // namespace lumora::shell

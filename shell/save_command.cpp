#include "shell/save_command.h"

#include "driver/results_csv.h"
#include "shell/main_window.h"

namespace lumora::shell {

SaveOutcome saveReport(MainWindow& window, OverwriteCancel cancel) {
    platform::Services& services = window.services();
    ReportFileOnDisk& report = window.reportFile();
    SaveContext context{
        services.fileDialogs, services.messageBoxes, window.handle(), report,
        [&report](const std::filesystem::path& target, SaveTarget kind) { return report.saveAs(target, kind); }};
    SaveOutcome outcome = saveResults(context, cancel);
    if (outcome == SaveOutcome::saved) window.dataChanged() = false;
    return outcome;
}

void saveCommand(MainWindow& window) { saveReport(window, OverwriteCancel::endsSaving); }

void exportCommand(MainWindow& window) {
    platform::Services& services = window.services();
    const std::string csv = resultsCsv(window.state().run.tables);
    SaveContext context{
        services.fileDialogs, services.messageBoxes, window.handle(), window.reportFile(),
        [&csv](const std::filesystem::path& target, SaveTarget kind) { return writeFile(target, kind, csv); }};
    saveResults(context, OverwriteCancel::endsSaving);
}

}  // namespace lumora::shell

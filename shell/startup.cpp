#include "shell/startup.h"

#include "input/settings_file.h"
#include "model/init_model_data.h"
#include "shell/messages.h"

namespace lumora::shell {

std::unique_ptr<MainWindow> startLumora(platform::Services& services, ProgramState& state) {
    ReportFileOnDisk::Opening report = ReportFileOnDisk::open(".");
    if (!report.file) {
        services.messageBoxes.show(reportNotCreated(report.path, report.reason));
        return nullptr;
    }
    auto window = std::make_unique<MainWindow>(services, state, std::move(report.file));
    window->window().show();
    const MessageOwner overMainWindow{services.messageBoxes, window->handle()};
    initModelData(state.model, state.settings, state.print, state.angles,
                  settingsFileReader(services.profiles, overMainWindow));
    if (report.recovered) services.messageBoxes.show(earlierReportKept(window->handle(), *report.recovered));
    return window;
}

int runLumora(platform::Services& services, ProgramState& state) {
    auto window = startLumora(services, state);
    if (!window) return 1;
    services.windows.runMessageLoop(window->window());
    return window->exitStatus();
}

}  // namespace lumora::shell

#include "shell/startup.h"

#include <filesystem>

#include "input/init_model_data.h"
#include "shell/messages.h"

namespace lumora::shell {

std::unique_ptr<MainWindow> startLumora(platform::Services& services, ProgramState& state, const PlugIns& plugIns,
                                        const SettingsReader& readSettingsFile) {
    ReportFile::Opening report = ReportFile::open(".");
    if (!report.file) {
        services.messageBoxes.show(reportNotCreated(report.path, report.reason));
        return nullptr;
    }
    auto window = std::make_unique<MainWindow>(services, state, plugIns, std::move(report.file));
    window->window().show();
    initModelData(state.model, state.settings, state.print, state.angles, readSettingsFile);
    if (report.recovered) services.messageBoxes.show(earlierReportKept(window->handle(), *report.recovered));
    return window;
}

int runLumora(platform::Services& services, ProgramState& state, const PlugIns& plugIns,
              const SettingsReader& readSettingsFile) {
    auto window = startLumora(services, state, plugIns, readSettingsFile);
    if (!window) return 1;
    services.windows.runMessageLoop(window->window());
    return 0;
}

}  // namespace lumora::shell

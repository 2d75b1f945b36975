#include "shell/plug_ins.h"

#include "resources/ids.h"
#include "shell/main_window.h"

namespace lumora::shell {
namespace {

// A data-entry dialog without its checks: OK and Cancel close it, "&Help!" opens the help file.
class EntryWithoutChecks final : public platform::DialogProcedure {
public:
    EntryWithoutChecks(platform::HelpViewer& help, std::string helpFile) : help_(help), helpFile_(std::move(helpFile)) {}

    void initialise(platform::Dialog&) override {}
    void command(platform::Dialog& dialog, platform::ControlId id) override {
        if (id == resources::control::help) help_.showIndex(helpFile_, dialog.handle());
        if (id == resources::control::ok || id == resources::control::cancel) dialog.end(id);
    }

private:
    platform::HelpViewer& help_;
    std::string helpFile_;
};

}  // namespace

PlugIns placeholderPlugIns() {
    PlugIns plugIns;
    plugIns.run = [](MainWindow&) {};
    plugIns.dialogProcedure = [](platform::CommandId, MainWindow& window) -> std::unique_ptr<platform::DialogProcedure> {
        return std::make_unique<EntryWithoutChecks>(window.services().help, window.helpFilePath());
    };
    plugIns.print = [](MainWindow&) {};
    plugIns.graph = [](platform::CommandId, MainWindow&) {};
    plugIns.resetGraphs = [] {};
    return plugIns;
}

}  // namespace lumora::shell

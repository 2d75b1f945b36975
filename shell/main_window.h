#pragma once

#include <memory>
#include <string>

#include "platform/services.h"
#include "shell/menu_state.h"
#include "shell/plug_ins.h"
#include "shell/program_state.h"
#include "shell/report_file.h"
#include "shell/results_view.h"

namespace lumora::shell {

// The program's one top-level window: the menu bar, the results view and the report file.
// The commands themselves live with their families (commands.h); this class holds what they
// share and answers the window system.
class MainWindow final : public platform::WindowHandler {
public:
    // Builds the window, hidden; `report` is the empty report file made for this program.
    MainWindow(platform::Services& services, ProgramState& state, const PlugIns& plugIns,
               std::unique_ptr<ReportFile> report);
    // Removes the window and then the report file.
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    void command(platform::CommandId id) override;
    void paint(platform::Surface& surface, platform::Rect update) override;
    void resized(platform::Size client) override;
    void keyDown(platform::Key key) override;
    bool canClose() override;

    platform::Window& window() { return *window_; }
    platform::WindowHandle handle() const { return window_->handle(); }
    platform::Scroller& scroller() { return *window_->scroller(); }
    platform::Services& services() { return services_; }
    ProgramState& state() { return state_; }
    const PlugIns& plugIns() const { return plugIns_; }

    ReportLines& reportLines() { return view_.lines(); }
    int viewPageLines() const { return view_.viewPageLines(); }
    int lineHeight() const { return view_.lineHeight(); }
    ReportFile& reportFile() { return *report_; }
    // The report holds results of a finished run that were not saved.
    bool dataChanged() const { return dataChanged_; }
    void setDataChanged(bool changed) { dataChanged_ = changed; }
    const std::string& helpFilePath() const { return helpFilePath_; }

    // What the runs have made available; call refreshMenus() after changing it or the run flags.
    MenuOffers& menuOffers() { return offers_; }
    // Shows the menus as the program's state now asks for them.
    void refreshMenus();

private:
    platform::Services& services_;
    ProgramState& state_;
    const PlugIns& plugIns_;
    std::unique_ptr<ReportFile> report_;
    ResultsView view_;
    std::unique_ptr<platform::Window> window_;
    MenuOffers offers_;
    bool dataChanged_ = false;
    std::string helpFilePath_;
};

}  // namespace lumora::shell

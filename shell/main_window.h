#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "driver/program_state.h"
#include "graphs/graphs.h"
#include "platform/services.h"
#include "shell/menu_state.h"
#include "shell/report_file.h"
#include "shell/results_view.h"

namespace lumora::shell {

// The program's one top-level window: the menu bar, the results view and the report file.
// The commands themselves live with their families (commands.h); this class holds what they
// share and answers the window system.
class MainWindow final : public platform::WindowHandler {
public:
    // Builds the window, hidden; `report` is the empty report file made for this program.
    MainWindow(platform::Services& services, ProgramState& state, std::unique_ptr<ReportFileOnDisk> report);
    // Closes the graph windows, removes the window and then the report file (unless it must be
    // kept, see endKeepingReport).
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

    ReportLines& reportLines() { return view_.lines(); }
    // Whole lines the view shows; a run reads it through the reference as the window changes.
    const std::int16_t& viewPageLines() const { return view_.viewPageLines(); }
    int lineHeight() const { return view_.lineHeight(); }
    ReportFileOnDisk& reportFile() { return *report_; }
    Graphs& graphs() { return *graphs_; }
    // The report holds results of a finished run that were not saved.
    bool& dataChanged() { return dataChanged_; }
    const std::string& helpFilePath() const { return helpFilePath_; }

    // What the menus offer; refreshMenus() shows them as the offers and the model ask.
    MenuOffers& menuOffers() { return offers_; }
    void refreshMenus();

    // Ends the program after the report file failed: the window goes, the report file stays on
    // disk with everything written to it, and the program's exit status becomes `status`.
    void endKeepingReport(int status);
    int exitStatus() const { return exitStatus_; }

private:
    platform::Services& services_;
    ProgramState& state_;
    std::unique_ptr<ReportFileOnDisk> report_;
    ResultsView view_;
    std::unique_ptr<platform::Window> window_;
    std::unique_ptr<Graphs> graphs_;  // its windows are pop-ups of window_
    MenuOffers offers_;
    bool dataChanged_ = false;
    std::string helpFilePath_;
    int exitStatus_ = 0;
};

}  // namespace lumora::shell

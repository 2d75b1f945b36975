#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/scripted/scripted_platform.h"
#include "platform/scripted/temporary_folder.h"
#include "resources/catalog.h"
#include "resources/ids.h"
#include "shell/startup.h"

namespace lumora::shell::test {

namespace command = resources::command;
using platform::Answer;
using platform::scripted::ChooseCommand;
using platform::scripted::CloseFrame;
using platform::scripted::DialogScript;
using platform::scripted::PressKey;
using platform::scripted::ResizeClient;
using platform::scripted::ScriptedMenu;
using platform::scripted::ScriptedWindow;

inline std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void writeFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// A calculation as the run driver carries it out, in slices that each let the window system
// dispatch what is waiting: menus grayed while it runs, then the offers of a finished run, or
// those of a stopped one when STOP or Exit was answered Yes.
struct SimulatedRun {
    int slices = 3;
    MenuOffers finishedOffers{true, true, true};  // a range of sizes with angles
    std::string reportText = "results of one run\r\n";
    std::function<void()> eachSlice = [] {};  // after each slice's dispatching
    int runs = 0;
    int stopped = 0;

    void operator()(MainWindow& window) {
        ++runs;
        RunFlags& flags = window.state().flags;
        flags.runInProgress = true;
        window.menuOffers() = MenuOffers{};
        window.refreshMenus();
        window.reportFile().append(reportText);
        for (int slice = 0; slice < slices; ++slice) {
            window.services().pump.dispatchWaiting();
            eachSlice();
            if (flags.stopRequested) {
                flags.runInProgress = false;
                flags.stopRequested = false;
                window.menuOffers().report = true;
                window.refreshMenus();
                ++stopped;
                return;
            }
        }
        flags.runInProgress = false;
        window.menuOffers() = finishedOffers;
        window.setDataChanged(true);
        window.refreshMenus();
    }
};

// The program on the scripted window system, started in a fresh current directory.
struct ShellTest : testing::Test {
    ShellTest() {
        plugIns.run = [this](MainWindow& window) { run(window); };
    }

    void start() {
        main = startLumora(services, state, plugIns, [](Settings&, PrintSettings&) { return false; });
        ASSERT_NE(main, nullptr);
    }
    void choose(platform::CommandId id, int atPumpCall = 0) {
        ui.windows.queue(ChooseCommand{main->handle(), id}, atPumpCall);
    }
    // Chosen once the command before it has ended, not from inside its message dispatching.
    void chooseAfter(platform::CommandId id) { choose(id, std::numeric_limits<int>::max()); }
    void closeFrame(int atPumpCall = 0) { ui.windows.queue(CloseFrame{main->handle()}, atPumpCall); }
    void loop() { ui.windows.runMessageLoop(main->window()); }
    bool open() const { return ui.windows.find(mainHandle()) != nullptr; }
    platform::WindowHandle mainHandle() const { return main->handle(); }
    ScriptedWindow& scripted() { return *ui.windows.find(main->handle()); }
    ScriptedMenu& menu() { return *scripted().scriptedMenu(); }
    std::filesystem::path report() const { return work.path() / "lumora.tmp"; }

    platform::scripted::TemporaryFolder settingsFolder;
    platform::scripted::TemporaryFolder work;
    platform::scripted::CurrentFolderScope inWork{work.path()};
    platform::scripted::ScriptedPlatform ui{resources::catalog(), settingsFolder.path()};
    platform::Services services = ui.services();
    ProgramState state;
    SimulatedRun run;
    PlugIns plugIns = placeholderPlugIns();
    std::unique_ptr<MainWindow> main;
};

}  // namespace lumora::shell::test

#pragma once

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

#include <filesystem>
#include <functional>
#include <limits>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "model/model_data.h"
#include "model/model_table.h"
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

// While it lives, no file of this process grows beyond `bytes`: writes fail as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::size_t bytes) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

// The program on the scripted window system, started in a fresh current directory.
struct ShellTest : testing::Test {
    void start() {
        main = startLumora(services, state);
        ASSERT_NE(main, nullptr);
    }
    // The model of table row `row` made current, as its dialog's OK does, with `sizes` sizes for
    // the ranges. A single size parameter runs in one slice; a range of ten radii takes dozens.
    void chooseModel(int row, int sizes = 0) {
        selectModel(state.model.selection, row);
        if (sizes > 0) state.model.paramTable.storeParam(row, field::count, static_cast<float>(sizes), integerStoredText(sizes));
        main->refreshMenus();
    }
    void choose(platform::CommandId id, int atPumpCall = 0) {
        ui.windows.queue(ChooseCommand{main->handle(), id}, atPumpCall);
    }
    // Chosen once the command before it has ended, not from inside its message dispatching.
    void chooseAfter(platform::CommandId id) { choose(id, std::numeric_limits<int>::max()); }
    void closeFrame(int atPumpCall = 0) { ui.windows.queue(CloseFrame{main->handle()}, atPumpCall); }
    void loop() { ui.windows.runMessageLoop(main->window()); }
    // A whole run of the current model, to its end.
    void finishedRun() {
        choose(command::run);
        loop();
    }
    bool open() const { return ui.windows.find(mainHandle()) != nullptr; }
    platform::WindowHandle mainHandle() const { return main->handle(); }
    ScriptedWindow& scripted() { return *ui.windows.find(main->handle()); }
    ScriptedMenu& menu() { return *scripted().scriptedMenu(); }
    std::filesystem::path report() const { return work.path() / "lumora.tmp"; }

    platform::scripted::TemporaryFolder settingsFolder;
    platform::scripted::TemporaryFolder work;
    platform::scripted::CurrentFolderScope inWork{work.path()};
    platform::scripted::ScriptedPlatform ui{resources::catalog(), settingsFolder.path()};
    // Every message check of a run goes through eachPumpCall first, then to the scripted pump.
    std::function<void()> eachPumpCall = [] {};
    platform::scripted::ActionPump pump{[this](int) {
        eachPumpCall();
        ui.pump.dispatchWaiting();
    }};
    platform::Services services{ui.messageBoxes, pump,       ui.dialogs,     ui.windows, ui.printers,
                                ui.profiles,     ui.fileDialogs, ui.help,    ui.console, ui.system,
                                ui.pictureFiles};
    ProgramState state;
    std::unique_ptr<MainWindow> main;
};

}  // namespace lumora::shell::test

#pragma once

// A program around the Run command, without a display: the scripted window system with a main
// window built from menu "LUMORA_1", the program-wide state from its start-up values, a report
// file in memory and the dialogs' OK with the values in the table.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "driver/report_file.h"
#include "driver/program_state.h"
#include "driver/report_lines.h"
#include "driver/run_command.h"
#include "driver/run_data.h"
#include "model/angle_grid.h"
#include "model/model_data.h"
#include "model/settings.h"
#include "platform/scripted/scripted_platform.h"
#include "platform/scripted/temporary_folder.h"
#include "shell/menu_state.h"
#include "reference.h"

namespace lumora::testing {

// The report file in memory. It can be told to fail from a given append on, as a full disk does.
class MemoryReportFile final : public ReportFile {
public:
    std::optional<std::string> append(std::string_view bytes) override;
    const std::string& path() const override { return path_; }

    std::string bytes;
    int appends = 0;
    std::optional<int> failFromAppend;  // the 1-based append that fails first
    std::string path_ = "/home/user/lumora.tmp";
};

class RunHarness;

// What the main window does with the commands that stay enabled during a run.
class MainWindowStub final : public platform::WindowHandler {
public:
    explicit MainWindowStub(RunHarness& harness) : harness_(harness) {}
    void command(platform::CommandId id) override;
    void paint(platform::Surface&, platform::Rect) override { ++paints; }

    std::vector<platform::CommandId> commands;
    int paints = 0;

private:
    RunHarness& harness_;
};

// The main window's part in a run: its menus as the run holds and releases them, and a Reset
// that clears the view, the counters and the graph flags.
class RunListenerStub final : public RunListener {
public:
    explicit RunListenerStub(RunHarness& harness) : harness_(harness) {}
    void runStarted() override;
    void runDeclined() override;
    void runEnded(GraphOffers graphs) override;
    void showMenus();

    MenuOffers offers;

private:
    RunHarness& harness_;
};

class RunHarness {
public:
    RunHarness();

    RunOutcome run();

    // Dialog OK for the model of table row `row`, with the texts and values the row holds
    // (the defaults unless a test changed them): the single-particle dialogs store their fields
    // in their stored text forms and, for ranges, the number of sizes; the distribution dialogs
    // also prepare their constants and make the range or number density changes they make.
    void choose(int row);
    // Changes a field of the current table, value and stored text, as a dialog's OK does.
    void setField(int row, int field, float value);
    // Options: the number of angles, with its angle grid.
    void setAngles(std::int16_t NANG);

    // The user chooses STOP at the pump's call `pumpCall` (counted from the harness's start) and
    // answers the question with Yes.
    void stopAtPumpCall(int pumpCall);
    int pumpCalls() const { return ui.pump.calls(); }

    // The angle grid of the current NANG: cosines and degrees, as the references take them.
    Reals cosines() const;
    Reals degrees() const;

    std::vector<std::string> viewTexts() const;
    std::vector<std::string> reportLines() const;
    platform::scripted::ScriptedMenu& menu();
    platform::scripted::ScriptedWindow& scriptedWindow();

    platform::scripted::TemporaryFolder folder;
    platform::scripted::ScriptedPlatform ui;
    MainWindowStub handler{*this};
    RunListenerStub listener{*this};
    std::unique_ptr<platform::Window> window;

    ProgramState state;
    ModelData& model = state.model;
    Settings& settings = state.settings;
    PrintSettings& print = state.print;
    AngularArrays& angles = state.angles;
    RunData& data = state.run;
    ReportLines lines;
    MemoryReportFile file;
    bool dataChanged = false;
    std::int16_t viewPageLines = 22;
    int resets = 0;
    ProgressListener* progress = nullptr;
    ProgressMeter::Now clock = ProgressClock::now;
};

}  // namespace lumora::testing

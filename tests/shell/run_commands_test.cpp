#include <chrono>
#include <optional>
#include <thread>

#include "model/model_table.h"
#include "shell/messages.h"

#include "shell_fixture.h"

namespace lumora::shell::test {
namespace {

TEST_F(ShellTest, CanCloseAnswers) {
    struct Case {
        const char* name;
        std::vector<Answer> answers;                     // to the message boxes, in order
        std::vector<std::optional<std::string>> files;  // the file dialog's answers; nullopt cancels
        bool staysOpen;
    };
    const std::vector<Case> cases{
        {"No discards the results", {Answer::No}, {}, false},
        {"Cancel keeps the program", {Answer::Cancel}, {}, true},
        {"Yes, then the file dialog cancelled", {Answer::Yes}, {std::nullopt}, true},
        {"Yes, an existing file, No: the file dialog again", {Answer::Yes, Answer::No}, {"existing.txt", std::nullopt}, true},
        {"Yes, an existing file, Cancel: the file dialog again", {Answer::Yes, Answer::Cancel},
         {"existing.txt", "saved.txt"}, false},
        {"Yes, a new name: saved and closed", {Answer::Yes}, {"saved.txt"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::scripted::TemporaryFolder here;
        platform::scripted::CurrentFolderScope inHere(here.path());
        platform::scripted::ScriptedPlatform ui{resources::catalog(), settingsFolder.path()};
        platform::Services services = ui.services();
        ProgramState state;
        auto window = startLumora(services, state);
        ASSERT_NE(window, nullptr);
        window->reportFile().append("unsaved results\r\n");
        window->dataChanged() = true;
        writeFile(here.path() / "existing.txt", "keep me");

        for (auto answer : c.answers) ui.messageBoxes.answer(answer);
        for (const auto& file : c.files) {
            if (file)
                ui.fileDialogs.choose((here.path() / *file).string());
            else
                ui.fileDialogs.cancel();
        }
        ui.windows.queue(CloseFrame{window->handle()});
        ui.windows.runMessageLoop(window->window());

        EXPECT_EQ(ui.windows.find(window->handle()) != nullptr, c.staysOpen);
        ASSERT_FALSE(ui.messageBoxes.shown().empty());
        EXPECT_EQ(ui.messageBoxes.shown()[0].text, "Do you want to save?");
        EXPECT_EQ(ui.messageBoxes.shown()[0].caption, "Data have changed!");
        EXPECT_EQ(ui.messageBoxes.shown()[0].buttons, platform::MessageButtons::YesNoCancel);
        EXPECT_EQ(ui.messageBoxes.shown()[0].icon, platform::MessageIcon::Question);
        for (const auto& shown : ui.fileDialogs.shown()) {
            EXPECT_EQ(shown.initialName, "");
        }
        EXPECT_EQ(contentsOf(here.path() / "existing.txt"), "keep me");
        if (std::filesystem::exists(here.path() / "saved.txt")) {
            EXPECT_EQ(contentsOf(here.path() / "saved.txt"), "unsaved results\r\n");
        }
        if (c.staysOpen) {
            EXPECT_EQ(contentsOf(window->reportFile().path()), "unsaved results\r\n");
        }
    }
}

TEST_F(ShellTest, ExitWithNothingUnsavedEndsAtOnceAndTheReportFileGoes) {
    start();
    choose(command::fileExit);
    loop();
    EXPECT_FALSE(open());
    EXPECT_TRUE(ui.messageBoxes.shown().empty());
    main.reset();
    EXPECT_FALSE(std::filesystem::exists(report()));
}

TEST_F(ShellTest, ExitDuringARunStopsItAndKeepsTheProgram) {
    start();
    chooseModel(rows::oneSizeParameter);
    finishedRun();  // unsaved results

    chooseModel(rows::radiusRange);
    choose(command::run);
    choose(command::fileExit);  // during the second run
    ui.messageBoxes.expect("Abort calculation loop?", Answer::Yes);
    loop();
    EXPECT_TRUE(open()) << "the user chooses Exit again once the loop has stopped";
    EXPECT_EQ(state.run.counters.runCount, 3) << "the second run never completed";
    EXPECT_FALSE(state.run.flags.stopRequested);
    EXPECT_EQ(ui.messageBoxes.shown().back().caption, "I N T E R R U P T!");
    EXPECT_EQ(ui.messageBoxes.shown().back().buttons, platform::MessageButtons::YesNo);

    // The first run's results are still unsaved, so the second Exit asks.
    choose(command::fileExit);
    ui.messageBoxes.expect("Do you want to save?", Answer::No);
    loop();
    EXPECT_FALSE(open());
}

TEST_F(ShellTest, AStoppedRunLeavesNothingToSaveSoExitDoesNotAsk) {
    start();
    chooseModel(rows::radiusRange);
    choose(command::run);
    choose(command::stop);
    ui.messageBoxes.expect("Abort calculation loop?", Answer::Yes);
    chooseAfter(command::fileExit);
    loop();
    EXPECT_FALSE(open());
    EXPECT_EQ(ui.messageBoxes.shown().size(), 1u);
}

TEST_F(ShellTest, ClosingTheFrameDuringARunStopsTheRunFirst) {
    start();
    chooseModel(rows::radiusRange);
    choose(command::run);
    closeFrame();
    ui.messageBoxes.expect("Abort calculation loop?", Answer::Yes);
    loop();
    EXPECT_TRUE(open());
    EXPECT_FALSE(main->dataChanged()) << "the run was stopped";
    EXPECT_FALSE(state.run.flags.runInProgress);

    closeFrame();
    loop();
    EXPECT_FALSE(open());
}

TEST_F(ShellTest, ClosingTheFrameDuringARunAnsweredNoLetsItFinish) {
    start();
    chooseModel(rows::radiusRange);
    choose(command::run);
    closeFrame();
    ui.messageBoxes.expect("Abort calculation loop?", Answer::No);
    loop();
    EXPECT_TRUE(open());
    EXPECT_EQ(state.run.sizeResults.storedRows, 10);
    EXPECT_TRUE(main->dataChanged());
}

TEST_F(ShellTest, ResetAndNewEmptyTheViewButNotTheReportFile) {
    for (auto clear : {command::reset, command::fileNew}) {
        SCOPED_TRACE(clear);
        start();
        chooseModel(rows::sizeParameterRange, 2);
        finishedRun();
        ASSERT_FALSE(main->reportLines().empty());
        ASSERT_TRUE(state.run.flags.sizeGraphReady && state.run.flags.phaseGraphReady);
        const std::string reportBefore = contentsOf(report());
        main->scroller().scrollTo(3, 4);
        const int paintsBefore = scripted().paints();

        ui.messageBoxes.expect("Do you want to save?", Answer::No);
        choose(clear);
        loop();
        EXPECT_TRUE(main->reportLines().empty());
        const RunCounters& counters = state.run.counters;
        EXPECT_EQ(counters.lastLineNo + counters.lineCount + counters.linesSinceHeading + counters.runCount, 0);
        EXPECT_FALSE(state.run.flags.sizeGraphReady || state.run.flags.phaseGraphReady);
        EXPECT_FALSE(main->dataChanged());
        EXPECT_EQ(main->scroller().position(), (platform::Point{0, 0}));
        EXPECT_GT(scripted().paints(), paintsBefore);
        EXPECT_TRUE(scripted().lastPaintErased());
        EXPECT_TRUE(scripted().lastPaint()->texts().empty());
        EXPECT_EQ(contentsOf(report()), reportBefore);
        main.reset();
    }
}

TEST_F(ShellTest, AReportFileThatCannotBeWrittenEndsTheProgramAndStaysOnDisk) {
    start();
    chooseModel(rows::oneSizeParameter);
    finishedRun();
    const std::string written = contentsOf(report());
    ui.messageBoxes.answer(Answer::Ok);
    {
        FileSizeLimit fullDisk(written.size());  // the report file cannot grow
        finishedRun();
    }

    EXPECT_FALSE(open()) << "the program ends";
    EXPECT_EQ(main->exitStatus(), 74);
    ASSERT_EQ(ui.messageBoxes.shown().size(), 1u);
    EXPECT_NE(ui.messageBoxes.shown()[0].text.find(report().string()), std::string::npos);
    main.reset();
    EXPECT_EQ(contentsOf(report()), written) << "everything written before stays";
}

}  // namespace
}  // namespace lumora::shell::test

namespace lumora::shell::test {
namespace {

// New, Reset and a range run whose option conflict is answered No would each clear the view of
// unsaved results: each asks Exit's question first, and every answer does what it says.
enum class Discard { fileNew, reset, declinedConflict };
enum class Reply { no, cancel, yesSaved, yesGivenUp };

struct DiscardCase {
    Discard trigger;
    Reply reply;
};

std::string nameOf(const testing::TestParamInfo<DiscardCase>& info) {
    const char* triggers[] = {"New", "Reset", "DeclinedConflict"};
    const char* replies[] = {"No", "Cancel", "YesSaved", "YesThenDialogCancelled"};
    return std::string(triggers[static_cast<int>(info.param.trigger)]) + replies[static_cast<int>(info.param.reply)];
}

struct DiscardQuestion : ShellTest, testing::WithParamInterface<DiscardCase> {};

TEST_P(DiscardQuestion, AsksBeforeUnsavedResultsGo) {
    const auto [trigger, reply] = GetParam();
    start();
    chooseModel(rows::oneSizeParameter);
    finishedRun();
    const std::vector<ReportLine> viewBefore = main->reportLines();
    const std::string reportBefore = contentsOf(report());
    const RunCounters countersBefore = state.run.counters;
    ASSERT_TRUE(main->dataChanged());

    if (trigger == Discard::declinedConflict) {
        state.settings.crossSectionOption = true;
        chooseModel(rows::sizeParameterRange);
        ui.messageBoxes.expect(
            "Unable to calculate Cross sections for this mode!\r\nDisable the Cross-section option and continue?",
            Answer::No);
    }
    switch (reply) {
        case Reply::no: ui.messageBoxes.answer(Answer::No); break;
        case Reply::cancel: ui.messageBoxes.answer(Answer::Cancel); break;
        case Reply::yesSaved:
            ui.messageBoxes.answer(Answer::Yes);
            ui.fileDialogs.choose((work.path() / "kept.txt").string());
            break;
        case Reply::yesGivenUp:
            ui.messageBoxes.answer(Answer::Yes);
            ui.fileDialogs.cancel();
            break;
    }
    choose(trigger == Discard::declinedConflict ? command::run
           : trigger == Discard::fileNew         ? command::fileNew
                                                 : command::reset);
    loop();

    const auto& shown = ui.messageBoxes.shown();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().text, "Do you want to save?");
    EXPECT_EQ(shown.back().caption, "Data have changed!");
    EXPECT_EQ(shown.back().buttons, platform::MessageButtons::YesNoCancel);
    EXPECT_EQ(shown.back().icon, platform::MessageIcon::Question);
    EXPECT_EQ(shown.back().owner, mainHandle());

    const bool gone = reply == Reply::no || reply == Reply::yesSaved;
    if (gone) {
        EXPECT_TRUE(main->reportLines().empty());
        EXPECT_FALSE(main->dataChanged());
        EXPECT_EQ(state.run.counters.lineCount, 0);
    } else {
        ASSERT_EQ(main->reportLines().size(), viewBefore.size()) << "the view is as it was";
        for (std::size_t i = 0; i < viewBefore.size(); ++i) EXPECT_EQ(main->reportLines()[i].text, viewBefore[i].text);
        EXPECT_TRUE(main->dataChanged());
        EXPECT_EQ(state.run.counters.runCount, countersBefore.runCount);
        EXPECT_EQ(state.run.counters.lastLineNo, countersBefore.lastLineNo);
        EXPECT_TRUE(state.run.flags.phaseGraphReady);
    }
    // Save and Print are offered exactly when the view has lines to save and print.
    for (auto id : {command::fileSave, command::fileSaveAs, command::filePrint}) EXPECT_EQ(menu().sends(id), !gone) << id;
    EXPECT_EQ(menu().sends(command::graphPhaseFunction), !gone);
    if (reply == Reply::yesSaved) {
        EXPECT_EQ(contentsOf(work.path() / "kept.txt"), reportBefore);
        EXPECT_EQ(contentsOf(report()), "");
    } else {
        EXPECT_EQ(contentsOf(report()), reportBefore) << "nothing written, nothing lost";
    }
    if (trigger == Discard::declinedConflict) {
        EXPECT_TRUE(state.settings.crossSectionOption);
    }
}

std::vector<DiscardCase> everyAnswer() {
    std::vector<DiscardCase> cases;
    for (auto trigger : {Discard::fileNew, Discard::reset, Discard::declinedConflict})
        for (auto reply : {Reply::no, Reply::cancel, Reply::yesSaved, Reply::yesGivenUp})
            cases.push_back({trigger, reply});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryAnswer, DiscardQuestion, testing::ValuesIn(everyAnswer()), nameOf);

}  // namespace
}  // namespace lumora::shell::test

namespace lumora::shell::test {
namespace {

// The status line of the main window: a run long enough to show its progress (each message
// check here waits 5 ms, and 25 radii make some 200 of them), then blank; "Run stopped" after
// STOP, however short the run.
TEST_F(ShellTest, ALongRunShowsItsProgressAndStopLeavesANotice) {
    start();
    EXPECT_TRUE(scripted().attributes().statusLine);
    chooseModel(rows::radiusRange, 25);
    eachPumpCall = [] { std::this_thread::sleep_for(std::chrono::milliseconds(5)); };
    finishedRun();
    eachPumpCall = [] {};

    const auto& lines = scripted().statusLines();
    ASSERT_GE(lines.size(), 2u);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        EXPECT_EQ(lines[i].text.rfind("Run: ", 0), 0u) << lines[i].text;
        EXPECT_NE(lines[i].text.find(" of 25 sizes done   "), std::string::npos) << lines[i].text;
        EXPECT_EQ(lines[i].text.substr(lines[i].text.size() - 2), " s");
        EXPECT_EQ(lines[i].total, 25);
        EXPECT_FALSE(lines[i].brief);
    }
    EXPECT_TRUE(lines.back().text.empty()) << "blank once the run is over";
    EXPECT_EQ(lines.back().total, 0);

    const std::size_t before = lines.size();
    choose(command::run);
    choose(command::stop);
    ui.messageBoxes.expect("Abort calculation loop?", Answer::Yes);
    loop();
    ASSERT_EQ(lines.size(), before + 1) << "too short for progress, but it ends with the notice";
    EXPECT_EQ(lines.back().text, "Run stopped");
    EXPECT_TRUE(lines.back().brief);
}

TEST(RunProgressLine, TextsAndBars) {
    using namespace std::chrono_literals;
    struct Case {
        RunProgress progress;
        std::string text;
        std::int64_t done, total;
    };
    const std::vector<Case> cases{
        {{.sizesDone = 44, .sizeCount = 101, .elapsed = 12340ms}, "Run: 44 of 101 sizes done   12.3 s", 44, 101},
        {{.distribution = true, .level = 0, .levels = 19, .radiiDone = 1, .elapsed = 600ms},
         "Run: level 0 of at most 19, 1 radii done   0.6 s", 1, 2},
        {{.distribution = true, .level = 12, .levels = 19, .radiiDone = 2049 + 1000, .elapsed = 75000ms},
         "Run: level 12 of at most 19, 3049 radii done   75.0 s", 1000, 2048},
        {{.distribution = true, .level = 40, .levels = 32767, .radiiDone = (std::int64_t{1} << 39) + 7, .elapsed = 1h},
         "Run: level 40 of at most 32767, 549755813895 radii done   3600.0 s", 6, std::int64_t{1} << 39},
    };
    for (const Case& c : cases) {
        const platform::StatusLine line = runProgressLine(c.progress);
        EXPECT_EQ(line.text, c.text);
        EXPECT_EQ(line.done, c.done) << c.text;
        EXPECT_EQ(line.total, c.total) << c.text;
        EXPECT_FALSE(line.brief);
    }
}

}  // namespace
}  // namespace lumora::shell::test

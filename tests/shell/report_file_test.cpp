#include "model/model_table.h"
#include "shell_fixture.h"

namespace lumora::shell::test {
namespace {

namespace fs = std::filesystem;

TEST_F(ShellTest, TwoProgramsInOneFolderKeepTheirReportsApart) {
    start();
    platform::scripted::ScriptedPlatform otherUi{resources::catalog(), settingsFolder.path()};
    platform::Services otherServices = otherUi.services();
    ProgramState otherState;
    auto other = startLumora(otherServices, otherState);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->reportFile().path(), (work.path() / "lumora-2.tmp").string());
    EXPECT_TRUE(otherUi.messageBoxes.shown().empty());

    main->reportFile().append("first program\r\n");
    other->reportFile().append("second program\r\n");
    EXPECT_EQ(contentsOf(report()), "first program\r\n");
    EXPECT_EQ(contentsOf(work.path() / "lumora-2.tmp"), "second program\r\n");

    other.reset();
    EXPECT_FALSE(fs::exists(work.path() / "lumora-2.tmp"));
    EXPECT_EQ(contentsOf(report()), "first program\r\n");
}

TEST_F(ShellTest, AReportLeftByAnAbortedProgramIsKeptAside) {
    writeFile(report(), "results of a program that crashed\r\n");
    writeFile(work.path() / "lumora.tmp.recovered", "kept at an earlier start");
    ui.messageBoxes.answer(Answer::Ok);
    start();
    const fs::path kept = work.path() / "lumora.tmp.recovered-2";
    EXPECT_EQ(contentsOf(kept), "results of a program that crashed\r\n");
    EXPECT_EQ(contentsOf(work.path() / "lumora.tmp.recovered"), "kept at an earlier start");
    EXPECT_EQ(contentsOf(report()), "");
    ASSERT_EQ(ui.messageBoxes.shown().size(), 1u);
    const auto& message = ui.messageBoxes.shown()[0];
    EXPECT_NE(message.text.find(kept.string()), std::string::npos);
    EXPECT_EQ(message.owner, mainHandle());
    EXPECT_TRUE(scripted().shown()) << "the message is shown over the main window";

    main.reset();
    EXPECT_TRUE(fs::exists(kept)) << "the kept report outlives the program";
}

TEST_F(ShellTest, AnEmptyLeftOverIsSimplyReused) {
    writeFile(report(), "");
    start();
    EXPECT_TRUE(ui.messageBoxes.shown().empty());
    EXPECT_EQ(main->reportFile().path(), report().string());
}

TEST_F(ShellTest, WithoutAReportFileTheProgramDoesNotStart) {
    const fs::path doomed = work.path() / "doomed";
    fs::create_directory(doomed);
    platform::scripted::CurrentFolderScope inDoomed(doomed);
    fs::remove(doomed);  // the current directory is gone
    ui.messageBoxes.answer(Answer::Ok);
    auto window = startLumora(services, state);
    EXPECT_EQ(window, nullptr);
    ASSERT_EQ(ui.messageBoxes.shown().size(), 1u);
    EXPECT_EQ(ui.messageBoxes.shown()[0].caption, "Report File Error");
    EXPECT_EQ(ui.windows.newest(), nullptr) << "no window was made";
}

// Counts the size-parameter rows of the one-size default run in a report.
std::size_t rowsOf(const std::string& report) {
    std::size_t rows = 0;
    for (std::size_t at = report.find("\r\n 1.000E+00"); at != std::string::npos; at = report.find("\r\n 1.000E+00", at + 1))
        ++rows;
    return rows;
}

TEST_F(ShellTest, AReportFolderRemovedMeanwhileIsMadeAgainWithTheReportSoFar) {
    start();
    chooseModel(rows::oneSizeParameter);
    finishedRun();
    const std::string first = contentsOf(report());
    ASSERT_EQ(rowsOf(first), 1u);
    fs::remove_all(work.path());

    ui.messageBoxes.answer(Answer::Ok);
    finishedRun();
    ASSERT_EQ(ui.messageBoxes.shown().size(), 1u);
    EXPECT_EQ(ui.messageBoxes.shown()[0].caption, "Report File Made Again");
    EXPECT_NE(ui.messageBoxes.shown()[0].text.find(report().string()), std::string::npos);
    const std::string both = contentsOf(report());
    EXPECT_EQ(both.substr(0, first.size()), first) << "the report so far, then the new run";
    EXPECT_EQ(rowsOf(both), 2u);

    finishedRun();
    EXPECT_EQ(ui.messageBoxes.shown().size(), 1u) << "told once";
    EXPECT_EQ(rowsOf(contentsOf(report())), 3u);
    main.reset();
    EXPECT_FALSE(fs::exists(report())) << "the new file goes at the end like the first";
}

TEST_F(ShellTest, AReportThatCannotBeMadeAgainIsToldOnceAndCanStillBeSaved) {
    start();
    chooseModel(rows::oneSizeParameter);
    finishedRun();
    fs::remove_all(work.path());
    writeFile(work.path(), "a file where the folder was");

    ui.messageBoxes.answer(Answer::Ok);
    finishedRun();
    finishedRun();
    ASSERT_EQ(ui.messageBoxes.shown().size(), 1u) << "told once, not at every run";
    EXPECT_EQ(ui.messageBoxes.shown()[0].caption, "Report File Removed");
    EXPECT_NE(ui.messageBoxes.shown()[0].text.find(report().string()), std::string::npos);

    platform::scripted::TemporaryFolder elsewhere;
    ui.fileDialogs.choose((elsewhere.path() / "kept.txt").string());
    choose(command::fileSaveAs);
    loop();
    EXPECT_EQ(rowsOf(contentsOf(elsewhere.path() / "kept.txt")), 3u) << "no run was lost";
    EXPECT_FALSE(main->dataChanged());
}

}  // namespace
}  // namespace lumora::shell::test

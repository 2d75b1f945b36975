// File > Export Results...: the last run's tables as CSV through the batch program's writer,
// offered exactly when Save is, with Save's overwrite question and failure handling.

#include "driver/results_csv.h"
#include "model/model_table.h"
#include "shell_fixture.h"

namespace lumora::shell::test {
namespace {

namespace fs = std::filesystem;

struct ExportTest : ShellTest {
    ExportTest() { start(); }

    void exportTo(const fs::path& target) {
        ui.fileDialogs.choose(target.string());
        choose(command::fileExport);
    }
    bool exportFollowsSave() { return menu().sends(command::fileExport) == menu().sends(command::fileSave); }
};

TEST_F(ExportTest, WritesTheLastRunsTablesAndLeavesTheReportUnsaved) {
    chooseModel(rows::sizeParameterRange, 3);
    finishedRun();
    const std::string report = contentsOf(this->report());
    const fs::path target = work.path() / "range.csv";
    exportTo(target);
    loop();

    const std::string csv = contentsOf(target);
    EXPECT_EQ(csv, resultsCsv(state.run.tables));
    EXPECT_EQ(csv.substr(0, csv.find('\n')), "x,Qext,Qsca,Qabs,Qbak,M,K,IERR");
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + 3 + 1 + 1 + 3 * 37);
    EXPECT_EQ(contentsOf(this->report()), report);
    EXPECT_TRUE(main->dataChanged());
    EXPECT_TRUE(ui.messageBoxes.shown().empty());
}

TEST_F(ExportTest, AnExistingFileIsReplacedOnlyOnYes) {
    chooseModel(rows::oneSizeParameter);
    finishedRun();
    const fs::path target = work.path() / "results.csv";
    writeFile(target, "older\n");

    ui.messageBoxes.expect("Overwrite file: " + target.string() + " ?", Answer::Cancel);
    exportTo(target);
    loop();
    EXPECT_EQ(contentsOf(target), "older\n");

    ui.messageBoxes.expect("Overwrite file: " + target.string() + " ?", Answer::No);
    exportTo(target);
    ui.fileDialogs.cancel();
    loop();
    EXPECT_EQ(contentsOf(target), "older\n") << "No brings the file dialog back";
    EXPECT_EQ(ui.fileDialogs.shown().size(), 3u);

    ui.messageBoxes.expect("Overwrite file: " + target.string() + " ?", Answer::Yes);
    exportTo(target);
    loop();
    EXPECT_EQ(contentsOf(target), resultsCsv(state.run.tables));
}

TEST_F(ExportTest, AFailedWriteNamesTheFileAndLetsTheUserChooseAgain) {
    chooseModel(rows::oneSizeParameter);
    finishedRun();
    const fs::path nowhere = work.path() / "no-such-folder" / "results.csv";
    ui.messageBoxes.answer(Answer::Ok);
    exportTo(nowhere);
    ui.fileDialogs.choose((work.path() / "second.csv").string());
    loop();
    ASSERT_EQ(ui.messageBoxes.shown().size(), 1u);
    EXPECT_EQ(ui.messageBoxes.shown()[0].caption, "Results Not Saved");
    EXPECT_NE(ui.messageBoxes.shown()[0].text.find(nowhere.string()), std::string::npos);
    EXPECT_FALSE(fs::exists(nowhere));
    EXPECT_EQ(contentsOf(work.path() / "second.csv"), resultsCsv(state.run.tables));
}

TEST_F(ExportTest, IsOfferedExactlyWhenSaveIs) {
    EXPECT_FALSE(menu().sends(command::fileExport));
    EXPECT_TRUE(exportFollowsSave());
    chooseModel(rows::radiusRange, 3);
    eachPumpCall = [this] { EXPECT_TRUE(exportFollowsSave()) << "during the run"; };
    finishedRun();
    eachPumpCall = [] {};
    EXPECT_TRUE(menu().sends(command::fileExport));
    EXPECT_TRUE(exportFollowsSave());
    ui.messageBoxes.expect("Do you want to save?", Answer::No);
    choose(command::reset);
    loop();
    EXPECT_FALSE(menu().sends(command::fileExport));
    EXPECT_TRUE(exportFollowsSave());
}

}  // namespace
}  // namespace lumora::shell::test

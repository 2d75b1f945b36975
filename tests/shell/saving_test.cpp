#include <algorithm>
#include <optional>

#include "model/model_table.h"
#include "shell_fixture.h"

namespace lumora::shell::test {
namespace {

namespace fs = std::filesystem;

struct SavingTest : ShellTest {
    SavingTest() { start(); }

    // What a finished run whose report is `text` leaves behind: the report file, unsaved
    // results and the menus offering Save.
    void finishedRun(const std::string& text) {
        ASSERT_EQ(main->reportFile().append(text), std::nullopt);
        main->dataChanged() = true;
        main->menuOffers().report = true;
        main->refreshMenus();
    }
    // Save as, answering the file dialog with `target`; further answers may be queued after it.
    void saveAs(const fs::path& target) {
        ui.fileDialogs.choose(target.string());
        choose(command::fileSaveAs);
    }
    void save(const fs::path& target) {
        saveAs(target);
        loop();
    }

    platform::scripted::TemporaryFolder elsewhere;
};

TEST_F(SavingTest, SavingTwiceWritesTheReportThenAnEmptyFile) {
    chooseModel(rows::oneSizeParameter);
    ShellTest::finishedRun();
    ShellTest::finishedRun();
    const std::string twoRuns = contentsOf(report());
    ASSERT_NE(twoRuns.find(" 1.000E+00"), std::string::npos);
    ASSERT_TRUE(menu().sends(command::fileSave));
    ui.fileDialogs.choose((work.path() / "one.txt").string());
    choose(command::fileSave);
    loop();
    EXPECT_FALSE(main->dataChanged());
    save(work.path() / "two.txt");

    EXPECT_EQ(contentsOf(work.path() / "one.txt"), twoRuns);
    EXPECT_EQ(contentsOf(work.path() / "two.txt"), "");
    EXPECT_EQ(contentsOf(report()), "");
    EXPECT_EQ(ui.fileDialogs.shown().size(), 2u);
    for (const auto& shown : ui.fileDialogs.shown()) {
        EXPECT_EQ(shown.initialName, "");
        EXPECT_EQ(shown.owner, mainHandle());
    }
    finishedRun("third run\r\n");
    EXPECT_EQ(contentsOf(report()), "third run\r\n") << "runs after a save go to the same report file";
}

TEST_F(SavingTest, AfterTheCurrentDirectoryChangedTheReportStaysWhereItWasMade) {
    finishedRun("the whole report\r\n");
    {
        platform::scripted::CurrentFolderScope browsed(elsewhere.path());
        save(elsewhere.path() / "result");
        finishedRun("after the save\r\n");
        EXPECT_FALSE(fs::exists(elsewhere.path() / "lumora.tmp"));
    }
    EXPECT_EQ(contentsOf(elsewhere.path() / "result"), "the whole report\r\n");
    EXPECT_EQ(contentsOf(report()), "after the save\r\n");
}

TEST_F(SavingTest, NamesAreKeptAsTyped) {
    finishedRun("report\r\n");
    saveAs(work.path() / "Results" / "Run_A");  // no such folder yet
    ui.messageBoxes.answer(Answer::Ok);
    ui.fileDialogs.cancel();  // the dialog comes back after the message
    loop();
    EXPECT_TRUE(main->dataChanged());
    ASSERT_EQ(ui.messageBoxes.shown().size(), 1u);

    fs::create_directory(work.path() / "Results");
    save(work.path() / "Results" / "Run_A");
    EXPECT_EQ(contentsOf(work.path() / "Results" / "Run_A"), "report\r\n");
    EXPECT_FALSE(fs::exists(work.path() / "results"));
    EXPECT_FALSE(fs::exists(work.path() / "Results" / "run_a"));
    EXPECT_FALSE(fs::exists(work.path() / "Results" / "Run_A.txt"));
}

TEST_F(SavingTest, AnExistingFileIsReplacedOnlyOnYes) {
    struct Case {
        Answer answer;
        int dialogs;        // how often the file dialog was shown
        bool replaced;
    };
    for (const Case& c : {Case{Answer::Yes, 1, true}, Case{Answer::No, 2, false}, Case{Answer::Cancel, 1, false}}) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        const fs::path existing = work.path() / "existing.dat";
        writeFile(existing, "older data");
        fs::permissions(existing, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        finishedRun("new results\r\n");
        const std::string report = contentsOf(this->report());
        const std::size_t dialogsBefore = ui.fileDialogs.shown().size();
        const std::size_t boxesBefore = ui.messageBoxes.shown().size();

        saveAs(existing);
        ui.messageBoxes.answer(c.answer);
        if (c.answer == Answer::No) ui.fileDialogs.cancel();
        loop();

        ASSERT_EQ(ui.messageBoxes.shown().size(), boxesBefore + 1);
        const auto& question = ui.messageBoxes.shown().back();
        EXPECT_EQ(question.text, "Overwrite file: " + existing.string() + " ?");
        EXPECT_EQ(question.caption, "* File Already Exists! *");
        EXPECT_EQ(question.buttons, platform::MessageButtons::YesNoCancel);
        EXPECT_EQ(question.icon, platform::MessageIcon::Question);
        EXPECT_EQ(question.defaultButton, platform::DefaultButton::Second);
        EXPECT_EQ(ui.fileDialogs.shown().size() - dialogsBefore, static_cast<std::size_t>(c.dialogs));
        EXPECT_EQ(ui.fileDialogs.shown().back().initialName, "");
        EXPECT_EQ(contentsOf(existing), c.replaced ? report : "older data");
        EXPECT_EQ(fs::status(existing).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read)
            << "a replaced file keeps its permissions";
        EXPECT_EQ(contentsOf(this->report()), c.replaced ? "" : report);
        EXPECT_EQ(main->dataChanged(), !c.replaced);
    }
}

TEST_F(SavingTest, AFailedSaveKeepsTheReportAndLetsTheUserChooseAgain) {
    finishedRun("precious results\r\n");
    const fs::path missingFolder = work.path() / "gone" / "out.txt";
    const fs::path notAFolder = work.path() / "plain" / "out.txt";
    writeFile(work.path() / "plain", "a file, not a folder");
    ui.fileDialogs.choose(missingFolder.string());
    ui.fileDialogs.choose(notAFolder.string());
    ui.fileDialogs.choose(report().string());  // the report file itself
    ui.fileDialogs.cancel();
    for (int box = 0; box < 3; ++box) ui.messageBoxes.answer(Answer::Ok);
    choose(command::fileSaveAs);
    loop();

    EXPECT_TRUE(open());
    EXPECT_TRUE(main->dataChanged());
    EXPECT_EQ(contentsOf(report()), "precious results\r\n");
    const auto texts = ui.messageBoxes.shownTexts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_NE(texts[0].find(missingFolder.string()), std::string::npos);
    EXPECT_NE(texts[0].find("No such file or directory"), std::string::npos);
    EXPECT_NE(texts[1].find("Not a directory"), std::string::npos);
    EXPECT_NE(texts[2].find(report().string() + " is the report file"), std::string::npos);
    EXPECT_EQ(ui.messageBoxes.shown()[0].caption, "Results Not Saved");
    EXPECT_TRUE(menu().sends(command::fileSave)) << "the user can try again";
}

TEST_F(SavingTest, AWriteThatFailsHalfWayLeavesNoPartialFile) {
    const std::string big(200000, 'x');
    finishedRun(big);
    ui.fileDialogs.choose((work.path() / "big.txt").string());
    ui.fileDialogs.cancel();
    ui.messageBoxes.answer(Answer::Ok);
    choose(command::fileSaveAs);
    {
        FileSizeLimit fullDisk(65536);
        loop();
    }

    EXPECT_FALSE(fs::exists(work.path() / "big.txt"));
    EXPECT_EQ(contentsOf(report()), big);
    EXPECT_TRUE(main->dataChanged());
    ASSERT_EQ(ui.messageBoxes.shown().size(), 1u);
    EXPECT_NE(ui.messageBoxes.shown()[0].text.find("big.txt"), std::string::npos);
}

TEST_F(SavingTest, AReplacementThatFailsHalfWayKeepsTheOldFile) {
    const fs::path existing = work.path() / "existing.dat";
    writeFile(existing, "older data");
    const std::string big(200000, 'x');
    finishedRun(big);
    saveAs(existing);
    ui.messageBoxes.expect("Overwrite file: " + existing.string() + " ?", Answer::Yes);
    ui.messageBoxes.answer(Answer::Ok);  // the failure
    ui.fileDialogs.cancel();
    {
        FileSizeLimit fullDisk(65536);
        loop();
    }

    EXPECT_EQ(contentsOf(existing), "older data");
    EXPECT_EQ(contentsOf(report()), big);
    EXPECT_TRUE(main->dataChanged());
    ASSERT_EQ(ui.messageBoxes.shown().size(), 2u);
    EXPECT_EQ(ui.messageBoxes.shown()[1].caption, "Results Not Saved");
    EXPECT_NE(ui.messageBoxes.shown()[1].text.find("existing.dat"), std::string::npos);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(work.path())) left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"existing.dat", "lumora.tmp"})) << "no half-written file is left";
}

TEST_F(SavingTest, NewAndResetDoNotLoseTheEarlierRunsText) {
    // Answered No, the question lets the view go; the report file keeps the text all the same.
    finishedRun("before New\r\n");
    ui.messageBoxes.expect("Do you want to save?", Answer::No);
    choose(command::fileNew);
    loop();
    finishedRun("before Reset\r\n");
    ui.messageBoxes.expect("Do you want to save?", Answer::No);
    choose(command::reset);
    loop();
    EXPECT_FALSE(menu().sends(command::fileSave));
    finishedRun("last\r\n");
    save(elsewhere.path() / "all.txt");
    EXPECT_EQ(contentsOf(elsewhere.path() / "all.txt"), "before New\r\nbefore Reset\r\nlast\r\n");
}

}  // namespace
}  // namespace lumora::shell::test

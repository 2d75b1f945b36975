#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "number_dialog.h"
#include "platform/scripted/scripted_platform.h"
#include "platform/scripted/temporary_folder.h"
#include "test_resources.h"

namespace lumora::platform::scripted {
namespace {

struct ScriptedDialog : testing::Test {
    DialogOutcome run() { return ui.dialogs.run("number", WindowHandle{7}, procedure); }

    TemporaryFolder folder;
    ScriptedPlatform ui{test::catalog, folder.path()};
    test::NumberDialog procedure{ui.messageBoxes, ui.help};
};

TEST_F(ScriptedDialog, EndsByOkWithWhatWasTyped) {
    ui.dialogs.queue(DialogScript("NUMBER").type(101, "2.5e3 and more").check(104).press(okId));
    EXPECT_EQ(run().result, okId);
    EXPECT_EQ(procedure.accepted, "2.5e3 ") << "read with a limit of 6 characters";
    EXPECT_TRUE(procedure.twice);
    ASSERT_EQ(ui.dialogs.shown().size(), 1u);
    const DialogRecord& record = ui.dialogs.shown().front();
    EXPECT_EQ(record.name, "NUMBER");
    EXPECT_EQ(record.owner, WindowHandle{7});
    EXPECT_EQ(record.openingTexts.at(101), " 1.0");
    EXPECT_EQ(record.closingTexts.at(101), "2.5e3 and more");
    EXPECT_TRUE(record.closingChecks.at(104));
}

TEST_F(ScriptedDialog, EndsByCancelLeavingEverythingAsItWas) {
    ui.dialogs.queue(DialogScript("Number").type(101, "9").escape());
    EXPECT_EQ(run().result, cancelId);
    ui.dialogs.queue(DialogScript("NUMBER").press(cancelId));
    EXPECT_EQ(run().result, cancelId);
    EXPECT_EQ(procedure.accepted, " 1.0");
}

TEST_F(ScriptedDialog, ARefusedOkKeepsTheDialogOpenForAnotherTry) {
    ui.messageBoxes.expect("Must be > 0!", Answer::Ok);
    ui.dialogs.queue(DialogScript("NUMBER").type(101, "-1").press(okId).press(510).type(101, "4").enter());
    EXPECT_EQ(run().result, okId);
    EXPECT_EQ(procedure.accepted, "4");
    const auto& box = ui.messageBoxes.shown().at(0);
    EXPECT_EQ(box.owner, ui.dialogs.shown().at(0).handle) << "the box belongs to the dialog";
    EXPECT_EQ(box.caption, " Check ");
    ASSERT_EQ(ui.help.shown().size(), 1u);
    EXPECT_EQ(ui.help.shown()[0].file, "lumora.hlp");
}

TEST_F(ScriptedDialog, AMissingResourceShowsNothing) {
    EXPECT_EQ(ui.dialogs.run("ID_4", WindowHandle{}, procedure).status, DialogStatus::NoResource);
    EXPECT_TRUE(ui.dialogs.shown().empty());
}

TEST_F(ScriptedDialog, ScriptsThatDoNotFitTheDialogFailTheTest) {
    ui.dialogs.queue(DialogScript("NUMBER").type(102, "x").press(cancelId));
    EXPECT_NONFATAL_FAILURE(run(), "no edit field 102");
    ui.dialogs.queue(DialogScript("NUMBER").press(104));
    EXPECT_NONFATAL_FAILURE(run(), "no button 104");
    ui.dialogs.queue(DialogScript("NUMBER").type(101, "3"));
    EXPECT_NONFATAL_FAILURE(run(), "still open at the end of its script");
    ui.dialogs.queue(DialogScript("NUMBER").press(cancelId).press(okId));
    EXPECT_NONFATAL_FAILURE(run(), "closed with 1 step(s) of its script left");
    EXPECT_NONFATAL_FAILURE(run(), "the next script is for no dialog");
    ui.dialogs.queue(DialogScript("OTHER").press(cancelId));
    EXPECT_NONFATAL_FAILURE(run(), "the next script is for \"OTHER\"");
}

TEST(ScriptedDialogs, AScriptNeverUsedFailsTheTest) {
    TemporaryFolder folder;
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPlatform ui(test::catalog, folder.path());
            ui.dialogs.queue(DialogScript("NUMBER").press(okId));
        },
        "was scripted but never shown");
}

TEST(InformationDialog, EndsOnOkOrCancel) {
    TemporaryFolder folder;
    ScriptedPlatform ui(test::catalog, folder.path());
    InformationDialog information;
    ui.dialogs.queue(DialogScript("NUMBER").press(510).enter());
    EXPECT_EQ(ui.dialogs.run("NUMBER", {}, information).result, okId);
    ui.dialogs.queue(DialogScript("NUMBER").escape());
    EXPECT_EQ(ui.dialogs.run("NUMBER", {}, information).result, cancelId);
}

}  // namespace
}  // namespace lumora::platform::scripted

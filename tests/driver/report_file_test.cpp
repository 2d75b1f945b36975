// The report writer's check after every line, and a run whose report cannot be written.

#include <gtest/gtest.h>

#include "driver/report_file.h"
#include "driver/run_command.h"
#include "layouts.h"
#include "run_harness.h"

namespace lumora::testing {
namespace {

using platform::Answer;

TEST(ReportWriter, WritesNothingAfterTheFirstFailure)
{
    MemoryReportFile file;
    file.failFromAppend = 2;
    ReportWriter writer(file);
    writer.line("one");
    EXPECT_FALSE(writer.failed());
    writer.line("two");
    writer.line("three");
    EXPECT_TRUE(writer.failed());
    EXPECT_EQ(file.appends, 2) << "no attempt after the failure";
    EXPECT_EQ(file.bytes, "one\r\n");
}

TEST(ReportFileFailure, EndsTheRunAtOnceAndTellsTheCallerToEndTheProgram)
{
    RunHarness h;
    h.setAngles(0);
    h.choose(rows::sizeParameterRange);
    h.file.failFromAppend = 5;  // the range heading's three lines and the first row go through
    h.ui.messageBoxes.answer(Answer::Ok);
    EXPECT_EQ(h.run(), RunOutcome::reportFileFailed);

    ASSERT_EQ(h.ui.messageBoxes.shown().size(), 1u);
    const platform::MessageBoxRequest& box = h.ui.messageBoxes.shown()[0];
    EXPECT_EQ(box.caption, "Report File Error");
    EXPECT_NE(box.text.find("/home/user/lumora.tmp"), std::string::npos);
    EXPECT_NE(box.text.find("No space left on device"), std::string::npos);
    EXPECT_EQ(box.owner, h.window->handle());

    const std::vector<std::string> written = h.reportLines();
    ASSERT_EQ(written.size(), 4u) << "everything before the failure stays";
    EXPECT_EQ(written[3].substr(0, 10), " 1.000E+00");
    EXPECT_EQ(h.file.appends, 5) << "the run stopped writing at the failure";
    EXPECT_EQ(h.pumpCalls(), 4) << "and computed no further size";
    EXPECT_FALSE(h.dataChanged);
    EXPECT_FALSE(h.data.flags.runInProgress);
    EXPECT_NE(reportFileFailureExitStatus, 0);
}

TEST(ReportFileFailure, OnTheSeparatorOfASecondRun)
{
    RunHarness h;
    h.setAngles(0);
    h.choose(rows::oneSizeParameter);
    ASSERT_EQ(h.run(), RunOutcome::completed);
    h.file.failFromAppend = h.file.appends + 1;
    h.ui.messageBoxes.answer(Answer::Ok);
    EXPECT_EQ(h.run(), RunOutcome::reportFileFailed);
    EXPECT_EQ(h.pumpCalls(), 1) << "nothing computed after the failed separator";
}

TEST(ReportFileFailure, InADistributionsHeaderBlock)
{
    RunHarness h;
    h.setAngles(0);
    h.choose(rows::modifiedGammaFog);
    h.file.failFromAppend = 3;
    h.ui.messageBoxes.answer(Answer::Ok);  // the cross sections
    h.ui.messageBoxes.answer(Answer::Ok);  // the failure
    EXPECT_EQ(h.run(), RunOutcome::reportFileFailed);
    ASSERT_EQ(h.ui.messageBoxes.shown().size(), 2u);
    EXPECT_EQ(h.ui.messageBoxes.shown()[1].caption, "Report File Error");
    EXPECT_EQ(h.reportLines(), (std::vector<std::string>{"Modified Gamma Fog Model", ""}));
}

}  // namespace
}  // namespace lumora::testing

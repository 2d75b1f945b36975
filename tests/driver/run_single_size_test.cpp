// The Run command for single sizes, ranges of size parameters and radii: the report file and the
// view byte for byte, the menus, the flags, the graph data, the warnings and STOP.
//
// Expected layouts are written out in layouts.h; expected numbers come from the exact Mie theory
// of tests/scatcal (long double), applied to the same 32-bit inputs the run used.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "driver/run_command.h"
#include "layouts.h"
#include "reference.h"
#include "resources/ids.h"
#include "run_harness.h"

namespace lumora::testing {
namespace {

namespace command = resources::command;
using layout::blanks;
using platform::Answer;

constexpr long double pi = std::numbers::pi_v<long double>;

// The normalised reference of one size parameter at the harness's angles.
SphereReference normalised(const RunHarness& h, float X, float M, float K)
{
    SphereReference s = sphere(X, M, K, h.cosines());
    normalise(s, X);
    return s;
}

layout::Results efficiencies(const SphereReference& s) { return {s.qext, s.qsca, s.qabs, s.qbak}; }

layout::Results crossSections(const SphereReference& s, long double R)
{
    const long double area = pi * R * R;
    return {area * s.qext, area * s.qsca, area * s.qabs, area * s.qbak};
}

ExpectedLine sizeRow(std::string X, const layout::Results& q, std::string_view end)
{
    ExpectedLine line(std::move(X));
    return layout::results(line, q).text(" 1.420E+00 2.000E-03").text(end);
}

// The row's float value, as the computation formed it.
float sizeParameter(int i) { return static_cast<float>(i - 1) * 1.0f + 1.0f; }

std::string valueTextOf(int wholeNumber)
{
    // Whole numbers 1..99 as exponent texts: " 1.000E+00", " 1.000E+01", ...
    char text[32];
    if (wholeNumber < 10)
        std::snprintf(text, sizeof text, " %d.000E+00", wholeNumber);
    else
        std::snprintf(text, sizeof text, " %d.%d00E+01", wholeNumber / 10, wholeNumber % 10);
    return text;
}

void expectMenusAfterRun(platform::scripted::ScriptedMenu& menu, bool sizeGraphs, bool phaseGraph)
{
    for (int position = 0; position <= 7; ++position) EXPECT_TRUE(menu.topLevelEnabled(position)) << position;
    for (auto id : {command::fileNew, command::fileSave, command::fileSaveAs, command::filePrint, command::fileExit,
                    command::stop})
        EXPECT_TRUE(menu.commandEnabled(id)) << id;
    for (auto id : {command::graphExtinction, command::graphScattering, command::graphAbsorption,
                    command::graphBackscatter, command::graphAllFour})
        EXPECT_EQ(menu.commandEnabled(id), sizeGraphs) << id;
    EXPECT_EQ(menu.commandEnabled(command::graphPhaseFunction), phaseGraph);
}

TEST(OneSizeParameter, DefaultRunFromAFreshStart)
{
    RunHarness h;
    h.choose(rows::oneSizeParameter);
    ASSERT_EQ(h.settings.NANG, 37);
    ASSERT_EQ(h.run(), RunOutcome::completed);

    const SphereReference s = normalised(h, 1.0f, 1.42f, 0.002f);
    ExpectedLines file{layout::sizeTitle, layout::sizeUnderline, sizeRow(" 1.000E+00", efficiencies(s), blanks(8))};
    layout::angularTable(file, h.degrees(), s.i1, s.i2, s.pfn);
    expectLines(h.reportLines(), file, "report file");
    ASSERT_EQ(h.reportLines().size(), 3u + 1 + 3 + 37);
    EXPECT_EQ(h.reportLines()[4], layout::angleTitle1);
    EXPECT_EQ(h.reportLines()[7].substr(0, 7), "   0.00");
    EXPECT_EQ(h.reportLines()[8].substr(0, 7), "   5.00");
    EXPECT_EQ(h.reportLines()[43].substr(0, 7), " 180.00");

    expectLines(h.viewTexts(),
                {layout::viewSizeTitle, layout::viewSizeUnderline,
                 sizeRow(" 1.000E+00", efficiencies(s), layout::viewRowEnd), layout::viewEnd},
                "view");
    for (std::size_t i = 0; i < h.lines.size(); ++i) EXPECT_EQ(h.lines[i].lineNumber, static_cast<int>(i));

    EXPECT_TRUE(h.dataChanged);
    EXPECT_TRUE(h.data.flags.phaseGraphReady);
    EXPECT_FALSE(h.data.flags.sizeGraphReady);
    EXPECT_FALSE(h.data.flags.runInProgress);
    EXPECT_EQ(h.data.counters.runCount, 2);
    EXPECT_EQ(h.data.counters.lineCount, 4);
    EXPECT_TRUE(h.ui.messageBoxes.shown().empty());
    expectMenusAfterRun(h.menu(), false, true);
    EXPECT_EQ(h.data.values.mField, h.model.paramTable.paramText(rows::oneSizeParameter, field::m));
}

TEST(OneSizeParameter, WithoutAnglesAndTwice)
{
    RunHarness h;
    h.setAngles(0);
    h.choose(rows::oneSizeParameter);
    ASSERT_EQ(h.run(), RunOutcome::completed);
    ASSERT_EQ(h.run(), RunOutcome::completed);

    const SphereReference s = normalised(h, 1.0f, 1.42f, 0.002f);
    const ExpectedLine row = sizeRow(" 1.000E+00", efficiencies(s), blanks(8));
    expectLines(h.reportLines(),
                {layout::sizeTitle, layout::sizeUnderline, row, layout::separator, layout::sizeTitle,
                 layout::sizeUnderline, row},
                "report file");
    const ExpectedLine viewRow = sizeRow(" 1.000E+00", efficiencies(s), layout::viewRowEnd);
    expectLines(h.viewTexts(),
                {layout::viewSizeTitle, layout::viewSizeUnderline, viewRow, layout::viewEnd, layout::viewBlank,
                 layout::viewSizeTitle, layout::viewSizeUnderline, viewRow, layout::viewEnd},
                "view");
    for (std::size_t i = 0; i < h.lines.size(); ++i) EXPECT_EQ(h.lines[i].lineNumber, static_cast<int>(i));
    EXPECT_FALSE(h.data.flags.phaseGraphReady);
    expectMenusAfterRun(h.menu(), false, true);
}

TEST(SizeParameterRange, DefaultRunWithoutAngles)
{
    RunHarness h;
    h.setAngles(0);
    h.choose(rows::sizeParameterRange);
    ASSERT_EQ(h.run(), RunOutcome::completed);

    ExpectedLines file{blanks(78), layout::sizeTitle, layout::sizeUnderline};
    ExpectedLines view{layout::viewSizeTitle, layout::viewSizeUnderline};
    for (int i = 1; i <= 10; ++i) {
        const SphereReference s = normalised(h, sizeParameter(i), 1.42f, 0.002f);
        file.push_back(sizeRow(valueTextOf(i), efficiencies(s), blanks(8)));
        view.push_back(sizeRow(valueTextOf(i), efficiencies(s), layout::viewRowEnd));

        const SizeResultRow& kept = h.data.sizeResults.rows[static_cast<std::size_t>(i)];
        EXPECT_EQ(kept.size, sizeParameter(i));
        EXPECT_NEAR(kept.ext, static_cast<double>(s.qext), 2e-5 * static_cast<double>(s.qext));
        EXPECT_NEAR(kept.bak, static_cast<double>(s.qbak), 2e-5 * static_cast<double>(s.qbak));
    }
    view.push_back(layout::viewEnd);
    expectLines(h.reportLines(), file, "report file");
    expectLines(h.viewTexts(), view, "view");
    EXPECT_EQ(h.data.sizeResults.sizeCount, 10);
    EXPECT_EQ(h.data.sizeResults.storedRows, 10);
    EXPECT_TRUE(h.data.flags.sizeGraphReady);
    EXPECT_FALSE(h.data.flags.phaseGraphReady);
    expectMenusAfterRun(h.menu(), true, true);
    EXPECT_GE(h.handler.paints, 10) << "the view is repainted after every row";
}

TEST(SizeParameterRange, WithAnglesEachRowHasItsHeadingTableAndSeparator)
{
    RunHarness h;
    h.choose(rows::sizeParameterRange);
    ASSERT_EQ(h.run(), RunOutcome::completed);

    ExpectedLines file;
    for (int i = 1; i <= 10; ++i) {
        const SphereReference s = normalised(h, sizeParameter(i), 1.42f, 0.002f);
        file.insert(file.end(), {blanks(78), layout::sizeTitle, layout::sizeUnderline,
                                 sizeRow(valueTextOf(i), efficiencies(s), blanks(8))});
        layout::angularTable(file, h.degrees(), s.i1, s.i2, s.pfn);
        file.push_back(layout::separator);
    }
    expectLines(h.reportLines(), file, "report file");
    EXPECT_EQ(h.viewTexts().size(), 2u + 10 + 1);
    EXPECT_TRUE(h.data.flags.phaseGraphReady);
}

TEST(Radii, SingleRadiusEnablesNoSizeGraph)
{
    RunHarness h;
    h.choose(rows::oneRadius);
    ASSERT_EQ(h.run(), RunOutcome::completed);

    const float X = static_cast<float>(2.0 * std::numbers::pi * 1.0f / 0.7f);
    const SphereReference s = normalised(h, X, 1.42f, 0.002f);
    ExpectedLine fileRow(" 1.000E+00");
    layout::results(fileRow, efficiencies(s)).text("   0.70 1.420E+00 2.000E-03 ");
    ExpectedLines file{blanks(78), layout::radiusTitle, layout::radiusUnderline, fileRow};
    layout::angularTable(file, h.degrees(), s.i1, s.i2, s.pfn);
    file.push_back(layout::separator);
    expectLines(h.reportLines(), file, "report file");

    ExpectedLine viewRow(" 1.000E+00");
    layout::results(viewRow, efficiencies(s)).text(" 1.420E+00 2.000E-03 7.000E-01").text(layout::viewRowEnd);
    expectLines(h.viewTexts(), {layout::viewRadiusTitle, layout::viewRadiusUnderline, viewRow, layout::viewEnd},
                "view");
    EXPECT_EQ(h.lines[2].text.size(), 83u) << "a radius row fills the view line exactly";

    EXPECT_EQ(h.data.sizeResults.sizeCount, 1);
    EXPECT_FALSE(h.data.flags.sizeGraphReady);
    EXPECT_TRUE(h.data.flags.phaseGraphReady);
    expectMenusAfterRun(h.menu(), false, true);
}

TEST(Radii, RangeWithCrossSections)
{
    RunHarness h;
    h.setAngles(0);
    h.settings.crossSectionOption = true;
    h.choose(rows::radiusRange);
    ASSERT_EQ(h.run(), RunOutcome::completed);

    ExpectedLines file{blanks(78), layout::radiusTitleC, layout::radiusUnderline};
    ExpectedLines view{layout::viewRadiusTitleC, layout::viewRadiusUnderline};
    for (int i = 1; i <= 10; ++i) {
        const float R = static_cast<float>(i - 1) * 1.0f + 1.0f;
        const float X = static_cast<float>(2.0 * std::numbers::pi * R / 0.7f);
        const SphereReference s = normalised(h, X, 1.333f, 0.0f);
        const layout::Results c = crossSections(s, R);
        ExpectedLine fileRow(valueTextOf(i));
        file.push_back(layout::results(fileRow, c).text("   0.70 1.333E+00 0.000E+00 "));
        ExpectedLine viewRow(valueTextOf(i));
        view.push_back(layout::results(viewRow, c).text(" 1.333E+00 0.000E+00 7.000E-01").text(layout::viewRowEnd));

        const SizeResultRow& kept = h.data.sizeResults.rows[static_cast<std::size_t>(i)];
        EXPECT_EQ(kept.size, R);
        EXPECT_NEAR(kept.sca, static_cast<double>(c.qsca), 2e-5 * static_cast<double>(c.qsca));
        EXPECT_EQ(kept.abs, 0.0f) << "a non-absorbing sphere";
    }
    view.push_back(layout::viewEnd);
    expectLines(h.reportLines(), file, "report file");
    expectLines(h.viewTexts(), view, "view");
    EXPECT_TRUE(h.data.flags.sizeGraphReady);
    expectMenusAfterRun(h.menu(), true, true);
}

TEST(RunCommand, RefusesWithoutAModelAndChangesNothing)
{
    RunHarness h;
    h.ui.messageBoxes.expect("You Must select a MODEL before running!", Answer::Ok);
    std::vector<bool> before;
    for (int position = 0; position <= 7; ++position) before.push_back(h.menu().topLevelEnabled(position));
    for (int id = 100; id <= 1000; ++id) before.push_back(h.menu().commandEnabled(id));
    const int redraws = h.menu().redraws();

    EXPECT_EQ(h.run(), RunOutcome::noModel);

    std::vector<bool> after;
    for (int position = 0; position <= 7; ++position) after.push_back(h.menu().topLevelEnabled(position));
    for (int id = 100; id <= 1000; ++id) after.push_back(h.menu().commandEnabled(id));
    EXPECT_EQ(after, before);
    EXPECT_EQ(h.menu().redraws(), redraws);
    ASSERT_EQ(h.ui.messageBoxes.shown().size(), 1u);
    EXPECT_EQ(h.ui.messageBoxes.shown()[0].caption, "Model ID Error");
    EXPECT_EQ(h.ui.messageBoxes.shown()[0].buttons, platform::MessageButtons::Ok);
    EXPECT_EQ(h.ui.messageBoxes.shown()[0].owner, h.window->handle());
    EXPECT_TRUE(h.file.bytes.empty());
    EXPECT_TRUE(h.lines.empty());
    EXPECT_EQ(h.data.counters.runCount, 0);
    EXPECT_EQ(h.data.counters.lastLineNo, 0);
    EXPECT_FALSE(h.dataChanged);
}

TEST(RunCommand, OptionConflictAnsweredNoResetsAndComputesNothing)
{
    RunHarness h;
    h.settings.crossSectionOption = true;
    h.choose(rows::sizeParameterRange);
    h.ui.messageBoxes.expect(
        "Unable to calculate Cross sections for this mode!\r\nDisable the Cross-section option and continue?",
        Answer::No);

    EXPECT_EQ(h.run(), RunOutcome::declined);
    ASSERT_EQ(h.ui.messageBoxes.shown().size(), 1u);
    EXPECT_EQ(h.ui.messageBoxes.shown()[0].caption, "OPTION CONFLICT");
    EXPECT_EQ(h.ui.messageBoxes.shown()[0].buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(h.ui.messageBoxes.shown()[0].icon, platform::MessageIcon::Question);
    EXPECT_EQ(h.resets, 1);
    EXPECT_TRUE(h.settings.crossSectionOption);
    EXPECT_FALSE(h.data.flags.runInProgress);
    EXPECT_EQ(h.pumpCalls(), 0) << "nothing computed";
    EXPECT_TRUE(h.file.bytes.empty());
    EXPECT_TRUE(h.lines.empty());
    for (int position = 0; position <= 7; ++position) EXPECT_TRUE(h.menu().topLevelEnabled(position));
    EXPECT_TRUE(h.menu().commandEnabled(command::fileNew));
}

TEST(RunCommand, OptionConflictAnsweredYesClearsTheOptionAndRuns)
{
    RunHarness h;
    h.setAngles(0);
    h.settings.crossSectionOption = true;
    h.choose(rows::sizeParameterRange);
    h.ui.messageBoxes.answer(Answer::Yes);
    EXPECT_EQ(h.run(), RunOutcome::completed);
    EXPECT_FALSE(h.settings.crossSectionOption);
    EXPECT_EQ(h.resets, 0);
    EXPECT_EQ(h.reportLines().size(), 3u + 10);
}

// (M + K) X + 9 exceeds 600, the term estimate that gives IERR 1, from X = 300 on when M = 2.
struct IerrCase {
    const char* name;
    float X0, X1, dX;
    std::vector<std::string> boxes;  // in order
};

TEST(RunCommand, OneIerrBoxPerRunAndOneSummaryForTheLaterSizes)
{
    const std::string first = "Warning: IERR =   1 from Mie routine";
    const std::vector<IerrCase> cases{
        {"one affected size of three", 280, 300, 10, {first}},
        {"two of three", 290, 310, 10, {first, "Warning: IERR = 1 from Mie routine for 2 of 3 sizes"}},
        {"91 of 91", 300, 390, 1, {first, "Warning: IERR = 1 from Mie routine for 91 of 91 sizes"}},
    };
    for (const IerrCase& c : cases) {
        SCOPED_TRACE(c.name);
        RunHarness h;
        h.setAngles(0);
        h.setField(rows::sizeParameterRange, field::first, c.X0);
        h.setField(rows::sizeParameterRange, field::last, c.X1);
        h.setField(rows::sizeParameterRange, field::step, c.dX);
        h.setField(rows::sizeParameterRange, field::m, 2.0f);
        h.choose(rows::sizeParameterRange);
        for (const auto& text : c.boxes) h.ui.messageBoxes.expect(text, Answer::Ok);

        EXPECT_EQ(h.run(), RunOutcome::completed);
        ASSERT_EQ(h.ui.messageBoxes.shown().size(), c.boxes.size());
        for (const auto& shown : h.ui.messageBoxes.shown()) {
            EXPECT_EQ(shown.caption, "WARNING!");
            EXPECT_EQ(shown.owner, h.window->handle());
        }
        const auto sizes = static_cast<std::size_t>(std::lround((c.X1 - c.X0) / c.dX)) + 1;
        EXPECT_EQ(h.reportLines().size(), 3u + sizes) << "every row is still reported";
    }
}

TEST(RunCommand, StopStaysAnswerableAfterTheFirstIerrBox)
{
    RunHarness h;
    h.setAngles(0);
    h.settings.NCHECK = 32767;  // one slice per size: two pump calls each
    h.setField(rows::sizeParameterRange, field::first, 300.0f);
    h.setField(rows::sizeParameterRange, field::last, 390.0f);
    h.setField(rows::sizeParameterRange, field::step, 1.0f);
    h.setField(rows::sizeParameterRange, field::m, 2.0f);
    h.choose(rows::sizeParameterRange);
    h.ui.messageBoxes.expect("Warning: IERR =   1 from Mie routine", Answer::Ok);
    h.stopAtPumpCall(11);  // the check before the sixth size
    h.ui.messageBoxes.expect("Warning: IERR = 1 from Mie routine for 5 of 5 sizes", Answer::Ok);

    EXPECT_EQ(h.run(), RunOutcome::stopped);
    EXPECT_EQ(h.ui.messageBoxes.shown().size(), 3u);
    EXPECT_EQ(h.reportLines().size(), 3u + 5);
}

// With NCHECK 32767 every Mie computation here is one slice, so each size takes two pump calls:
// the message check before it and the one inside its cycle.
class StopDuringTheThirdSize : public ::testing::TestWithParam<int> {};

TEST_P(StopDuringTheThirdSize, KeepsTwoRows)
{
    RunHarness h;
    h.setAngles(0);
    h.settings.NCHECK = 32767;
    h.choose(rows::sizeParameterRange);
    h.stopAtPumpCall(GetParam());

    EXPECT_EQ(h.run(), RunOutcome::stopped);
    EXPECT_EQ(h.pumpCalls(), GetParam());
    EXPECT_EQ(h.handler.commands, std::vector<platform::CommandId>{command::stop});

    std::vector<std::string> file = h.reportLines();
    ASSERT_EQ(file.size(), 3u + 2);
    EXPECT_EQ(file[3].substr(0, 10), " 1.000E+00");
    EXPECT_EQ(file[4].substr(0, 10), " 2.000E+00");
    std::vector<std::string> view = h.viewTexts();
    ASSERT_EQ(view.size(), 2u + 2) << "no end separator";
    EXPECT_EQ(view[3].substr(0, 10), " 2.000E+00");

    EXPECT_FALSE(h.dataChanged);
    EXPECT_FALSE(h.data.flags.runInProgress);
    EXPECT_FALSE(h.data.flags.stopRequested);
    EXPECT_EQ(h.data.counters.runCount, 1);
    EXPECT_EQ(h.data.sizeResults.rows[1].size, 1.0f);
    EXPECT_EQ(h.data.sizeResults.rows[2].size, 2.0f);
    EXPECT_EQ(h.data.sizeResults.rows[3].size, 0.0f) << "row 3 keeps its older value";
    EXPECT_EQ(h.data.sizeResults.storedRows, 2);
    expectMenusAfterRun(h.menu(), false, false);

    // The next run starts its report with the separator and its view with a blank line.
    EXPECT_EQ(h.run(), RunOutcome::completed);
    EXPECT_EQ(h.reportLines()[5], layout::separator);
    EXPECT_EQ(h.viewTexts()[4], layout::viewBlank);
}

// Call 5 is the message check before the third size, call 6 the one inside its Mie cycle.
INSTANTIATE_TEST_SUITE_P(AtEachCheck, StopDuringTheThirdSize, ::testing::Values(5, 6));

TEST(RunCommand, StopAnsweredNoGoesOn)
{
    RunHarness h;
    h.setAngles(0);
    h.choose(rows::sizeParameterRange);
    h.ui.windows.queue(platform::scripted::ChooseCommand{h.window->handle(), command::stop}, 3);
    h.ui.messageBoxes.expect("Abort calculation loop?", Answer::No);
    EXPECT_EQ(h.run(), RunOutcome::completed);
    EXPECT_EQ(h.reportLines().size(), 3u + 10);
}

TEST(HeadingRepeats, RangeOfSizeParametersInAViewOfTenLines)
{
    RunHarness h;
    h.setAngles(0);
    h.viewPageLines = 10;
    h.choose(rows::sizeParameterRange);
    ASSERT_EQ(h.run(), RunOutcome::completed);

    const std::vector<std::string> view = h.viewTexts();
    ASSERT_EQ(view.size(), 2u + 6 + 3 + 4 + 1);
    EXPECT_EQ(view[7].substr(0, 10), " 6.000E+00");
    EXPECT_EQ(view[8], layout::viewBlank) << "the counter reached 7";
    EXPECT_EQ(view[9], layout::viewSizeTitle);
    EXPECT_EQ(view[10], layout::viewSizeUnderline);
    EXPECT_EQ(view[11].substr(0, 10), " 7.000E+00");
    EXPECT_EQ(h.data.counters.linesSinceHeading, 4);
}

TEST(HeadingRepeats, RadiiInAViewOfTenLinesAndOnASecondRun)
{
    RunHarness h;
    h.setAngles(0);
    h.viewPageLines = 10;
    h.choose(rows::radiusRange);
    ASSERT_EQ(h.run(), RunOutcome::completed);
    std::vector<std::string> view = h.viewTexts();
    ASSERT_EQ(view.size(), 2u + 8 + 3 + 2 + 1);
    EXPECT_EQ(view[9].substr(0, 10), " 8.000E+00");
    EXPECT_EQ(view[10], layout::viewBlank) << "the counter exceeded 8";
    EXPECT_EQ(view[11], layout::viewRadiusTitle);
    EXPECT_EQ(view[13].substr(0, 10), " 9.000E+00");

    // From the second run on the heading brings its own blank line: two before a repeat.
    ASSERT_EQ(h.run(), RunOutcome::completed);
    view = h.viewTexts();
    const std::size_t start = 16;
    EXPECT_EQ(view[start], layout::viewBlank);
    EXPECT_EQ(view[start + 1], layout::viewRadiusTitle);
    EXPECT_EQ(view[start + 3 + 8], layout::viewBlank);
    EXPECT_EQ(view[start + 3 + 9], layout::viewBlank);
    EXPECT_EQ(view[start + 3 + 10], layout::viewRadiusTitle);
}

TEST(RunCommand, ScrollsToTheEndAndRepaints)
{
    RunHarness h;
    h.setAngles(0);
    h.choose(rows::sizeParameterRange);
    for (int run = 0; run < 3; ++run) ASSERT_EQ(h.run(), RunOutcome::completed);
    // 13 + 14 + 14 view lines, a page of 400 / 16 = 25 lines.
    EXPECT_EQ(h.data.counters.lineCount, 41);
    EXPECT_EQ(h.window->scroller()->position().y, 41 - 25) << "the last line at the foot of the page";
    EXPECT_TRUE(h.scriptedWindow().lastPaintErased());
    EXPECT_FALSE(h.scriptedWindow().invalid());
}

TEST(RunCommand, StopAndExitAskOnlyWhileARunIsInProgress)
{
    RunFlags flags;
    platform::scripted::ScriptedMessageBoxes boxes;
    EXPECT_FALSE(askToAbortRun(flags, boxes, platform::WindowHandle{3}));
    EXPECT_TRUE(boxes.shown().empty());

    flags.runInProgress = true;
    boxes.expect("Abort calculation loop?", Answer::Yes);
    EXPECT_TRUE(askToAbortRun(flags, boxes, platform::WindowHandle{3}));
    EXPECT_TRUE(flags.stopRequested);
    EXPECT_EQ(boxes.shown()[0].caption, "I N T E R R U P T!");
    EXPECT_EQ(boxes.shown()[0].icon, platform::MessageIcon::Question);
    boxes.expect("Abort calculation loop?", Answer::No);
    EXPECT_TRUE(askToAbortRun(flags, boxes, platform::WindowHandle{3}));
    EXPECT_FALSE(flags.stopRequested);
}

TEST(RunCommand, MenusKeepTheCurrentModelsCheckMark)
{
    RunHarness h;
    h.choose(rows::radiusRange);
    h.setField(rows::radiusRange, field::count, 2.0f);
    h.run();
    for (int item = 0; item <= 10; ++item) EXPECT_EQ(h.menu().checkedAt(1, item), item == 3) << item;
}

}  // namespace
}  // namespace lumora::testing

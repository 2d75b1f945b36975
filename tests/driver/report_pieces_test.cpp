// The report pieces and message texts, byte for byte, from values whose texts are known by hand.

#include <gtest/gtest.h>

#include "driver/report_pieces.h"
#include "driver/run_messages.h"
#include "model/init_model_data.h"
#include "layouts.h"

namespace lumora::testing {
namespace {

using layout::blanks;
using Lines = std::vector<std::string>;

RunValues valuesOf(float wavelength, float M, float K)
{
    RunValues v;
    v.wavelength = wavelength;
    v.M = M;
    v.K = K;
    prepareRunTexts(v);
    return v;
}

// QEXT 2, QSCA -0.000123456 (a negative value keeps its 10 characters), QBAK 9.9996 (rounds up
// to the next power of ten), QABS 0.
const ScatteringResults q{.ext = 2.0f, .sca = -0.000123456f, .abs = 0.0f, .bak = 9.9996f};
const std::string results = " 2.000E+00-1.235E-04 0.000E+00 1.000E+01";

TEST(ReportPieces, FileRows)
{
    const RunValues v = valuesOf(0.7f, 1.42f, 0.002f);
    EXPECT_EQ(sizeParameterRow(1.5f, q, v), " 1.500E+00" + results + " 1.420E+00 2.000E-03" + blanks(8));
    EXPECT_EQ(sizeParameterRow(1.5f, q, v).size(), 78u);
    EXPECT_EQ(radiusRow(1.5f, q, v), " 1.500E+00" + results + "   0.70 1.420E+00 2.000E-03 ");
    EXPECT_EQ(radiusRow(1.5f, q, v).size(), 78u);
    EXPECT_EQ(distributionRow(q, valuesOf(90.0f, 1.33f, 0.0f)), " 9.000E+01" + results + " 1.330E+00 0.000E+00 ");
    EXPECT_EQ(radiusRow(1.5f, q, valuesOf(90.0f, 1.33f, 0.0f)).substr(50, 7), "  90.00");
    EXPECT_EQ(angularRow(180.0f, 1.0f, 0.5f, 0.75f), " 180.00 1.000E+00 5.000E-01 7.500E-01");
    EXPECT_EQ(angularRow(0.0f, 1.0f, 0.5f, 0.75f).size(), 37u);
}

TEST(ReportPieces, FileHeadings)
{
    EXPECT_EQ(runSeparator(), layout::separator);
    EXPECT_EQ(singleSizeHeading(), (std::vector<std::string>{layout::sizeTitle, layout::sizeUnderline}));
    EXPECT_EQ(rangeHeading(), (std::vector<std::string>{blanks(78), layout::sizeTitle, layout::sizeUnderline}));
    EXPECT_EQ(radiusHeading(false),
              (std::vector<std::string>{blanks(78), layout::radiusTitle, layout::radiusUnderline}));
    EXPECT_EQ(radiusHeading(true),
              (std::vector<std::string>{blanks(78), layout::radiusTitleC, layout::radiusUnderline}));
    EXPECT_EQ(angularTableHeading(), (std::vector<std::string>{blanks(78), layout::angleTitle1, layout::angleTitle2,
                                                               layout::angleUnderline}));
    EXPECT_EQ(distributionHeading(), (std::vector<std::string>{layout::distributionTitle, layout::dashes71}));
}

TEST(ReportPieces, ViewLines)
{
    const RunValues v = valuesOf(0.7f, 1.42f, 0.002f);
    EXPECT_EQ(viewSizeParameterRow(1.5f, q, v), " 1.500E+00" + results + " 1.420E+00 2.000E-03" + layout::viewRowEnd);
    const std::string radius = viewRadiusRow(1.5f, q, v);
    EXPECT_EQ(radius, " 1.500E+00" + results + " 1.420E+00 2.000E-03 7.000E-01" + layout::viewRowEnd);
    EXPECT_EQ(radius.size(), 83u);
    EXPECT_EQ(viewDistributionRow(q, v), " 7.000E-01" + results + " 1.420E+00 2.000E-03" + layout::viewRowEnd);
    EXPECT_EQ(viewEndSeparator(), layout::viewEnd);
    EXPECT_EQ(viewEndSeparator().size(), 83u);
    EXPECT_EQ(viewBlankLine(), layout::viewBlank);

    EXPECT_EQ(viewHeadingLines(ModelKind::oneSizeParameter, false, 1),
              (Lines{layout::viewSizeTitle, layout::viewSizeUnderline}));
    EXPECT_EQ(viewHeadingLines(ModelKind::sizeParameterRange, true, 3),
              (Lines{layout::viewBlank, layout::viewSizeTitle, layout::viewSizeUnderline}));
    EXPECT_EQ(viewHeadingLines(ModelKind::radii, false, 1),
              (Lines{layout::viewRadiusTitle, layout::viewRadiusUnderline}));
    EXPECT_EQ(viewHeadingLines(ModelKind::radii, true, 2),
              (Lines{layout::viewBlank, layout::viewRadiusTitleC, layout::viewRadiusUnderline}));
    EXPECT_EQ(viewHeadingLines(ModelKind::sizeDistribution, false, 3),
              (Lines{layout::distributionTitle, layout::dashes71}))
        << "a distribution's heading follows its header block without a blank line";
}

class DistributionHeaderBlock : public ::testing::Test {
protected:
    DistributionHeaderBlock()
    {
        for (int field = 1; field <= 11; ++field) table.storeParam(row, field, 0.0f, "<" + std::to_string(field) + ">");
    }
    DistributionHeader header(bool converged, bool afterFirstRun, float numberFactor = 0.0f)
    {
        return distributionHeader({.modelRow = row,
                                   .modelName = name,
                                   .table = table,
                                   .radiiUsed = 65,
                                   .convergenceReached = converged,
                                   .numberFactor = numberFactor,
                                   .afterFirstRun = afterFirstRun});
    }
    Lines common(std::string density) const
    {
        return {"RMIN  = <1>,    RMAX  = <2>.   ", "DELTA = <3>,    NHALV = <4>.   ",
                "Particle Number Density = " + density + " per cc.   ", "Number of radii used was     65.     "};
    }

    ParamTable table;
    int row = rows::logNormal;
    std::string name = "Log-Normal Model";
};

TEST_F(DistributionHeaderBlock, LogNormalParametersGoToTheViewOnly)
{
    const DistributionHeader h = header(true, false);
    Lines file{"Log-Normal Model", ""};
    for (auto& line : common("<5>")) file.push_back(line);
    file.push_back(layout::dashes71);
    EXPECT_EQ(h.fileLines, file);

    Lines view{"Log-Normal Model: " + blanks(65)};
    for (auto& line : common("<5>")) view.push_back(line);
    view.push_back("RBAR  = <9>,    SIGMA = <10>.   ");
    view.push_back(layout::dashes71);
    EXPECT_EQ(h.viewLines, view);
    EXPECT_EQ(h.viewLines[0].size(), 83u);
}

TEST_F(DistributionHeaderBlock, FormFeedAfterTheFirstRunAndTheConvergenceLine)
{
    row = rows::powerLaw;
    name = "Power Law Model";
    for (int field = 1; field <= 11; ++field) table.storeParam(row, field, 0.0f, "<" + std::to_string(field) + ">");
    const DistributionHeader h = header(false, true);
    Lines file{"   \f", "Power Law Model", ""};
    for (auto& line : common("<5>")) file.push_back(line);
    file.insert(file.end(), {"Exponent  = <9>.   ", "Specified convergence level was not achieved.   ", layout::dashes71});
    EXPECT_EQ(h.fileLines, file);
    EXPECT_EQ(h.viewLines.size(), 1u + 4 + 3);
}

TEST_F(DistributionHeaderBlock, EveryModelsParameterLine)
{
    const auto parameters = [&](int model) {
        row = model;
        for (int field = 1; field <= 11; ++field) table.storeParam(row, field, 0.0f, "<" + std::to_string(field) + ">");
        const DistributionHeader h = header(true, false, 242.7f);
        return Lines(h.fileLines.begin() + 6, h.fileLines.end() - 1);
    };
    EXPECT_EQ(parameters(rows::doubleExponential), Lines{"Q  = <11>,   A = <9>,   B = <10>.   "});
    EXPECT_EQ(parameters(rows::modifiedGamma), Lines{"Rc  = <9>,  ALPHA = <10>, GAMMA = <11>.   "});
    EXPECT_EQ(parameters(rows::marshallPalmer), Lines{"Rainrate = <9> mm/hr.   "});
    EXPECT_EQ(parameters(rows::hybrid), Lines{});
    EXPECT_EQ(parameters(rows::modifiedGammaFog),
              (Lines{"Rc  = <9>,  ALPHA = <10>, GAMMA = <11>.   ", "Liquid Water Content = <5> g/cubic meter.  "}));
    // The fog model's density line shows the number density derived from its water content.
    EXPECT_EQ(header(true, false, 242.7f).fileLines[4], "Particle Number Density =  2.427E+02 per cc.   ");
}

TEST(RunMessages, TextsAndCaptions)
{
    const platform::WindowHandle owner{7};
    const auto result = distributionResultBox(owner, {.ext = 1.0f, .sca = 0.5f, .abs = 0.5f, .bak = 0.25f}, 17, "Power Law Model");
    EXPECT_EQ(result.text,
              "Cross sections in square cm:\r\n\r\nC(ext) =  1.000E+00\r\n C(sca) =  5.000E-01\r\n"
              " C(abs) =  5.000E-01\r\n C(bak) =  2.500E-01\r\n\r\n    17  radii were used.");
    EXPECT_EQ(result.caption, "Power Law Model");
    EXPECT_EQ(result.owner, owner);
    EXPECT_EQ(ierrWarningBox(owner, 1).text, "Warning: IERR =   1 from Mie routine");
    EXPECT_EQ(ierrWarningBox(owner, 6).caption, "WARNING!");
    EXPECT_EQ(convergenceWarningBox(owner).text, "CONVERGENCE NOT ACHIEVED");
    EXPECT_EQ(convergenceWarningBox(owner).caption, "W A R N I N G");
    EXPECT_EQ(noModelBox(owner).caption, "Model ID Error");
    const auto failure = reportFileFailureBox(owner, "/home/user/lumora.tmp", "No space left on device");
    EXPECT_NE(failure.text.find("/home/user/lumora.tmp"), std::string::npos);
    EXPECT_NE(failure.text.find("No space left on device"), std::string::npos);
    EXPECT_EQ(failure.icon, platform::MessageIcon::Exclamation);
}

}  // namespace
}  // namespace lumora::testing

namespace lumora::testing {
namespace {

// The radii count keeps its 6 characters in the report and the box whatever the level: the
// integration counts in 64 bits, and NHALV may ask for more levels than 32 bits hold.
TEST(ReportPieces, RadiiCountsKeepTheirWidth)
{
    struct Case {
        std::int64_t count;
        const char* text;
    };
    const std::vector<Case> cases{
        {3, "     3"},
        {524289, "524289"},                      // level 19
        {999999, "999999"},
        {1000000, "1.00E6"},
        {1048577, "1.05E6"},                     // level 20
        {(std::int64_t{1} << 31) + 1, "2.15E9"}, // level 31, past a 32-bit int
        {9994999999, "9.99E9"},
        {9995000000, "1.0E10"},                  // the carry takes the next exponent
        {(std::int64_t{1} << 40) + 1, "1.1E12"},
        {INT64_MAX, "9.2E18"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(countText6(c.count), c.text) << c.count;
        const std::vector<std::string> file = distributionHeader({.modelRow = rows::powerLaw,
                                                                  .modelName = "Power Law Model",
                                                                  .table = ParamTable{},
                                                                  .radiiUsed = c.count})
                                                  .fileLines;
        ASSERT_GT(file.size(), 5u);
        EXPECT_EQ(file[5], "Number of radii used was " + std::string(c.text) + ".     ");
        const std::string box = distributionResultBox({}, {}, c.count, "Power Law Model").text;
        const std::string end = std::string(c.text) + "  radii were used.";
        EXPECT_EQ(box.substr(box.size() - end.size() - 4), "\r\n\r\n" + end);
    }
}

}  // namespace
}  // namespace lumora::testing

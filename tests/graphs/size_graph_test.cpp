// The size graph's layout on small fixtures: axes, labels, annotations and curves as the scripted
// surface recorded them.

#include <array>
#include <cmath>
#include <tuple>

#include "graphs/plot.h"
#include "graphs/size_graph.h"
#include "graphs_fixture.h"

namespace lumora::testing {
namespace {

using graphs::GraphQuantity;
using graphs::SizeGraphOutcome;
using Values = std::tuple<float, float, float, float>;

class SizeGraph : public GraphsTest {
protected:
    SizeGraphOutcome draw(GraphQuantity quantity, bool crossSections, ModelKind kind)
    {
        return graphs::drawSizeGraph(surface, {run.sizeResults, crossSections, kind, run.values, quantity, lineHeight});
    }

    RecordingSurface surface{{400, 430}, ui.fonts.system, ui.fonts.fixedPitch};
};

// y of a cross section on decades of `height` pixels that start at 10^bottom.
int decadeY(double value, int bottom, int height)
{
    return static_cast<int>(340.0 - height * std::log10(value / std::pow(10.0, bottom)));
}

TEST_F(SizeGraph, EfficienciesOfXFrom1To9)
{
    storeRange(9, 1.0f, 1.0f, [](int i) { return Values{i == 9 ? 6.0f : 0.5f * i, 1.0f, 0.1f, 0.2f}; });
    storeIndex(1.33f, 0.001f, 0.5f);
    EXPECT_EQ(draw(GraphQuantity::extinction, false, ModelKind::sizeParameterRange), SizeGraphOutcome::drawn);
    const auto texts = surface.texts();
    const auto lines = surface.lines();

    EXPECT_EQ(textAt(texts, {54, 16}), "Q(ext)");
    const std::array<const char*, 6> valueLabels{"  0.0", "  1.0", "  2.0", "  3.0", "  4.0", "  5.0"};
    for (int i = 0; i < 6; ++i) {
        const int y = 340 - 60 * i;
        EXPECT_EQ(textAt(texts, {8, y - 8}), valueLabels[i]) << y;
        EXPECT_TRUE(hasLine(lines, {66, y}, {74, y})) << y;
    }
    const std::array<const char*, 5> sizeLabels{"  1.0", "  3.0", "  5.0", "  7.0", "  9.0"};
    for (int i = 0; i < 5; ++i) {
        const int x = 70 + 70 * i;
        EXPECT_EQ(textAt(texts, {x - 16, 356}), sizeLabels[i]) << x;
        EXPECT_TRUE(hasLine(lines, {x, 338}, {x, 342})) << x;
    }
    EXPECT_EQ(textAt(texts, {130, 372}), "Size parameter (X)");
    for (auto [from, to] : {std::pair<Point, Point>{{70, 340}, {350, 340}}, {{70, 40}, {350, 40}},
                            {{70, 340}, {70, 40}}, {{350, 340}, {350, 40}}})
        EXPECT_TRUE(hasLine(lines, from, to));
    EXPECT_EQ(textAt(texts, {230, 72}), "M = 1.330E+00") << "the sign position of the stored text is dropped";
    EXPECT_EQ(textAt(texts, {230, 88}), "K =  1.000E-03");
    EXPECT_EQ(textAt(texts, {230, 104}), std::nullopt) << "no wavelength for size parameters";
    EXPECT_EQ(textAt(texts, {74, 42}), "values above 5 clipped") << "inside the frame's top-left corner";
    EXPECT_EQ(texts.size(), 1u + 6 + 5 + 1 + 2 + 1);

    // The curve: the last nine lines, pen 1, the first a dot; the value 6 lies above the frame,
    // so the last segment ends where it meets the top line, half way from 2 up to 6.
    ASSERT_GE(lines.size(), 9u);
    Point previous{70, 310};
    for (int i = 1; i <= 9; ++i) {
        const LineOp& segment = lines[lines.size() - 10 + i];
        const Point point = i == 9 ? Point{333, 40} : Point{70 + 35 * (i - 1), 340 - 30 * i};
        EXPECT_EQ(segment.from, previous) << i;
        EXPECT_EQ(segment.to, point) << i;
        EXPECT_EQ(segment.pen, blackSolid);
        previous = point;
    }

    // Without a value above 5 there is nothing to note.
    RecordingSurface within({400, 430}, ui.fonts.system, ui.fonts.fixedPitch);
    run.sizeResults.rows[9].ext = 5.0f;
    graphs::drawSizeGraph(within, {run.sizeResults, false, ModelKind::sizeParameterRange, run.values,
                                   GraphQuantity::extinction, lineHeight});
    EXPECT_EQ(textAt(within.texts(), {74, 42}), std::nullopt);
    EXPECT_EQ(within.lines().back().to, (Point{350, 40}));
}

TEST_F(SizeGraph, CrossSectionsOfRadiiOnFiveDecades)
{
    const std::array<float, 5> ext{2e-9f, 2e-8f, 5e-7f, 1.5e-6f, 3e-6f};
    storeRange(5, 0.125f, 0.125f, [&](int i) { return Values{ext[i - 1], 1e-9f, 1e-9f, 1e-9f}; });
    storeIndex(1.5f, 0.01f, 0.5f);
    EXPECT_EQ(draw(GraphQuantity::extinction, true, ModelKind::radii), SizeGraphOutcome::drawn);
    const auto texts = surface.texts();
    const auto lines = surface.lines();

    EXPECT_EQ(textAt(texts, {54, 16}), "C(ext)");
    const std::array<const char*, 6> valueLabels{" 1.0E-09", " 1.0E-08", " 1.0E-07", " 1.0E-06", " 1.0E-05", " 1.0E-04"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(textAt(texts, {8, 340 - 60 * i - 8}), valueLabels[i]);
        EXPECT_TRUE(hasLine(lines, {66, 340 - 60 * i}, {74, 340 - 60 * i}));
    }
    const std::array<const char*, 5> sizeLabels{"  0.1", "  0.3", "  0.4", "  0.5", "  0.6"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(textAt(texts, {70 + 70 * i - 16, 356}), sizeLabels[i]);
    EXPECT_EQ(textAt(texts, {130, 372}), "Radius (your units)");
    // The annotation stands 14 lines lower with cross sections, and radii add the wavelength.
    EXPECT_EQ(textAt(texts, {230, 280}), "M = 1.500E+00");
    EXPECT_EQ(textAt(texts, {230, 296}), "K =  1.000E-02");
    EXPECT_EQ(textAt(texts, {230, 312}), "Wav = 5.000E-01");

    ASSERT_GE(lines.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(lines[lines.size() - 5 + i].to, (Point{70 + 70 * i, decadeY(ext[i], -9, 60)})) << i;
}

TEST_F(SizeGraph, AllFourCrossSectionsOfANonAbsorbingSphere)
{
    // Extinction alone decides the decades (1.0E-08 to 1.0E-05, 100 pixels each); scattering
    // beyond them is cut at the top line.
    storeRange(5, 1.0f, 1.0f, [](int i) { return Values{2e-8f * i, 5e-6f * i, 0.0f, 3e-8f}; });
    EXPECT_EQ(draw(GraphQuantity::allFour, true, ModelKind::radii), SizeGraphOutcome::drawn);
    const auto texts = surface.texts();
    const auto lines = surface.lines();

    // "C(all)", six characters of 7 pixels from x 15, reaches past x 50: the first entry moves to
    // just after it; the others keep their places.
    EXPECT_EQ(textAt(texts, {15, 16}), "C(all)");
    const std::array<std::pair<int, const char*>, 4> legend{{{61, "EX "}, {130, "SC "}, {210, "AB"}, {290, "BK"}}};
    const std::array<Pen, 4> pens{blackSolid, redDash, magentaDot, blueDashDot};
    for (std::size_t k = 0; k < legend.size(); ++k) {
        const auto [x, text] = legend[k];
        EXPECT_EQ(textAt(texts, {x, 16}), text);
        EXPECT_TRUE(hasLine(linesWith(lines, pens[k]), {x + 25, 25}, {x + 60, 25})) << text;
    }
    EXPECT_EQ(linesWith(lines, magentaDot).size(), 1u) << "absorption: the legend's sample and no curve";
    // The dot, the segment up to 1.0E-05 on the top line, and what is left of the next one there;
    // the segments above the frame are not drawn.
    const auto scattering = linesWith(lines, redDash);
    ASSERT_EQ(scattering.size(), 1u + 3);
    EXPECT_EQ(scattering[2].to, (Point{140, 40}));
    EXPECT_EQ(scattering[3].from, (Point{140, 40}));
    EXPECT_EQ(scattering[3].to, (Point{140, 40}));
    const auto backscatter = linesWith(lines, blueDashDot);
    ASSERT_EQ(backscatter.size(), 1u + 5);
    EXPECT_EQ(backscatter.back().to, (Point{350, decadeY(3e-8, -8, 100)}));
}

TEST_F(SizeGraph, AllFourEfficienciesLeaveOutAbsorptionOnTheBottomLine)
{
    storeRange(3, 1.0f, 1.0f, [](int i) { return Values{2.0f, 1.0f, i == 2 ? 1.0f : 0.0f, 0.5f}; });
    draw(GraphQuantity::allFour, false, ModelKind::sizeParameterRange);
    EXPECT_EQ(textAt(surface.texts(), {15, 16}), "Q's:  ");
    const auto absorption = linesWith(surface.lines(), magentaDot);
    // The legend's sample, then only the segment that rises to row 2 (rows 1 and 3 lie on y 340).
    ASSERT_EQ(absorption.size(), 2u);
    EXPECT_EQ(absorption[1].from, (Point{70, 340}));
    EXPECT_EQ(absorption[1].to, (Point{210, 280}));
}

TEST_F(SizeGraph, NothingIsDrawnWithoutDecadesOrWithoutTwoRows)
{
    storeRange(4, 1.0f, 1.0f, [](int i) { return Values{i == 3 ? 0.0f : 1e-6f, 1e-6f, 0.0f, 1e-6f}; });
    EXPECT_EQ(draw(GraphQuantity::extinction, true, ModelKind::radii), SizeGraphOutcome::minimumNotPositive);
    EXPECT_EQ(draw(GraphQuantity::absorption, true, ModelKind::radii), SizeGraphOutcome::minimumNotPositive);
    EXPECT_TRUE(surface.texts().empty());
    EXPECT_TRUE(surface.lines().empty());
    EXPECT_EQ(draw(GraphQuantity::scattering, true, ModelKind::radii), SizeGraphOutcome::drawn);

    // A run stopped after its first size keeps sizeCount but stores one row.
    RecordingSurface fresh({400, 430}, ui.fonts.system, ui.fonts.fixedPitch);
    run.sizeResults.storedRows = 1;
    EXPECT_EQ(graphs::drawSizeGraph(fresh, {run.sizeResults, false, ModelKind::radii, run.values,
                                            GraphQuantity::extinction, lineHeight}),
              SizeGraphOutcome::tooFewSizes);
    EXPECT_TRUE(fresh.operations().empty());
}

TEST_F(SizeGraph, EachSingleQuantityIsDrawnWithItsOwnPenAndValues)
{
    storeRange(3, 1.0f, 1.0f, [](int i) { return Values{1.0f * i, 0.5f * i, 0.25f * i, 0.125f * i}; });
    struct Case {
        GraphQuantity quantity;
        const char* label;
        Pen pen;
        int lastY;  // of the value at row 3
    };
    const Case cases[] = {
        {GraphQuantity::extinction, "Q(ext)", blackSolid, 340 - 180},
        {GraphQuantity::scattering, "Q(sca)", redDash, 340 - 90},
        {GraphQuantity::absorption, "Q(abs)", magentaDot, 340 - 45},
        {GraphQuantity::backscatter, "Q(bak)", blueDashDot, 317},
    };
    for (const Case& c : cases) {
        surface = RecordingSurface({400, 430}, ui.fonts.system, ui.fonts.fixedPitch);
        draw(c.quantity, false, ModelKind::sizeParameterRange);
        EXPECT_EQ(textAt(surface.texts(), {54, 16}), c.label);
        const auto lines = surface.lines();
        ASSERT_GE(lines.size(), 3u);
        for (std::size_t i = lines.size() - 3; i < lines.size(); ++i) EXPECT_EQ(lines[i].pen, c.pen) << c.label;
        EXPECT_EQ(lines.back().to, (Point{350, c.lastY})) << c.label;
        if (!(c.pen == blackSolid)) {
            EXPECT_EQ(linesWith(lines, c.pen).size(), 3u) << c.label << ": the curve alone";
        }
    }
}

TEST(Decades, TopIsTheLargestValuesDecadePlusOneAndBottomTheDecadeAtOrBelowTheSmallest)
{
    struct Case {
        const char* id;
        double smallest, largest;
        int top, bottom, decadeHeight;
    };
    const Case cases[] = {
        {"cross sections", 2.0e-9, 3.0e-6, -4, -9, 60},
        {"intensities", 2.0e-3, 30.0, 2, -3, 60},
        {"exactly 10", 10.0, 10.0, 1, 0, 300},
        {"exactly 1", 1.0, 1.0, 1, 0, 300},
        {"below 1", 0.5, 0.5, 1, -1, 150},
        {"four decades", 3.0, 7.0e3, 4, 0, 75},
    };
    for (const Case& c : cases) {
        const graphs::DecadeAxis axis = graphs::decadeAxis(c.smallest, c.largest);
        EXPECT_EQ(axis.top, c.top) << c.id;
        EXPECT_EQ(axis.bottom, c.bottom) << c.id;
        EXPECT_EQ(axis.decades, c.top - c.bottom) << c.id;
        EXPECT_EQ(axis.decadeHeight, c.decadeHeight) << c.id;
    }
    EXPECT_EQ(graphs::decadeY(graphs::decadeAxis(10.0, 10.0), 10.0), 40) << "10 lies on the top line";
    EXPECT_EQ(graphs::decadeY(graphs::decadeAxis(1.0, 1.0), 1.0), 340) << "1 lies on the bottom line";
    EXPECT_EQ(graphs::decadeY(graphs::decadeAxis(1.0, 1.0), 0.0), 30000) << "no logarithm: held far off";
}

}  // namespace
}  // namespace lumora::testing

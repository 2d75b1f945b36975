// The phase-function graph's layout: decades over the three series, the fixed angle axis, the
// legend and the annotation lines of each model kind.

#include <array>
#include <cmath>
#include <limits>
#include <tuple>

#include "graphs/phase_graph.h"
#include "graphs_fixture.h"
#include "model/number_text.h"

namespace lumora::testing {
namespace {

using Intensities = std::tuple<float, float, float>;

// The label of the decade 10^exponent: " 1.0E-04", " 1.0E+00".
std::string shortExponentTextOf(int exponent)
{
    return std::string(" 1.0E") + (exponent < 0 ? "-" : "+") + "0" + std::to_string(std::abs(exponent));
}

class PhaseGraph : public GraphsTest {
protected:
    void draw(ModelKind kind)
    {
        graphs::drawPhaseGraph(surface, {settings.NANG, angles, kind, run.values, lineHeight});
    }

    // 37 angles; PFN falls from 30 to 0.002, I1 is 2 and I2 0.05 throughout.
    void storeThirtySevenAngles()
    {
        storeAngles(37, [](int j) { return Intensities{static_cast<float>(30.0 * std::pow(2e-3 / 30.0, j / 36.0)), 2.0f, 0.05f}; });
    }

    RecordingSurface surface{{400, 430}, ui.fonts.system, ui.fonts.fixedPitch};
};

TEST_F(PhaseGraph, ThirtySevenAnglesOnFiveDecades)
{
    storeThirtySevenAngles();
    storeIndex(1.33f, 0.001f, 0.5f);
    draw(ModelKind::oneSizeParameter);
    const auto texts = surface.texts();
    const auto lines = surface.lines();

    const std::array<const char*, 6> valueLabels{" 1.0E-03", " 1.0E-02", " 1.0E-01", " 1.0E+00", " 1.0E+01", " 1.0E+02"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(textAt(texts, {8, 340 - 60 * i - 8}), valueLabels[i]);
        EXPECT_TRUE(hasLine(lines, {66, 340 - 60 * i}, {74, 340 - 60 * i}));
    }
    EXPECT_EQ(textAt(texts, {10, 16}), "Intensities:");
    const std::array<std::pair<int, const char*>, 3> legend{{{100, "Pfn "}, {180, "I1  "}, {260, "I2"}}};
    const std::array<Pen, 3> pens{blackSolid, redDash, azureDot};
    for (std::size_t k = 0; k < legend.size(); ++k) {
        const auto [x, text] = legend[k];
        EXPECT_EQ(textAt(texts, {x, 16}), text);
        EXPECT_TRUE(hasLine(linesWith(lines, pens[k]), {x + 25, 25}, {x + 60, 25})) << text;
    }
    EXPECT_EQ(textAt(texts, {130, 372}), "Scattering Angle (deg)");
    EXPECT_EQ(textAt(texts, {65, 348}), " 0");
    const std::array<std::tuple<int, const char*, int>, 4> ticks{
        {{140, "45", 130}, {210, "90", 200}, {280, "135", 270}, {350, "180", 340}}};
    for (const auto& [x, label, labelX] : ticks) {
        EXPECT_EQ(textAt(texts, {labelX, 348}), label);
        EXPECT_TRUE(hasLine(lines, {x, 338}, {x, 342})) << label;
    }

    // Each series: 37 points, the first a dot at x 70, the last at x 350.
    const auto i1 = linesWith(lines, redDash);
    ASSERT_EQ(i1.size(), 1u + 37);
    EXPECT_EQ(i1[1].from, i1[1].to);
    EXPECT_EQ(i1[1].to, (Point{70, 141})) << "2 is 3.30 decades above 1.0E-03";
    EXPECT_EQ(i1[2].to, (Point{77, 141})) << "5 degrees";
    EXPECT_EQ(i1.back().to, (Point{350, 141}));
    const auto i2 = linesWith(lines, azureDot);
    ASSERT_EQ(i2.size(), 1u + 37);
    EXPECT_EQ(i2.back().to.y, 238);
    const auto pfn = linesWith(lines, blackSolid);
    EXPECT_EQ(pfn.back().to.x, 350);
    EXPECT_EQ(pfn[pfn.size() - 37].from, pfn[pfn.size() - 37].to) << "the phase function's first point";
}

// The intensities, not only the phase function, decide the decades: I1 reaches 3.0E+03 and I2
// falls to 2.0E-04 while PFN stays between 1 and 10.
TEST_F(PhaseGraph, TheDecadesSpanAllThreeSeries)
{
    storeAngles(19, [](int j) {
        return Intensities{1.0f + 0.5f * j, j == 9 ? 3.0e3f : 1.0f, j == 18 ? 2.0e-4f : 1.0f};
    });
    draw(ModelKind::oneSizeParameter);
    const auto texts = surface.texts();
    // top = 4, bottom = -4: eight decades of 37 pixels.
    for (int i = 0; i <= 8; ++i)
        EXPECT_EQ(textAt(texts, {8, 340 - 37 * i - 8}), shortExponentTextOf(i - 4)) << i;
    EXPECT_EQ(textAt(texts, {8, 340 - 37 * 9 - 8}), std::nullopt);
    const auto i2 = linesWith(surface.lines(), azureDot);
    ASSERT_EQ(i2.size(), 1u + 19);
    EXPECT_EQ(i2.back().to.y, 328) << "2.0E-04 lies 0.3 decades of 37.5 pixels above the bottom line";
}

TEST_F(PhaseGraph, AnnotationLinesFollowTheModelKind)
{
    storeThirtySevenAngles();
    storeIndex(1.5f, 0.01f, 0.6328f);
    run.values.X = 2.5f;
    run.values.R = 0.75f;
    struct Case {
        ModelKind kind;
        std::optional<std::string> sizeLine, wavelengthLine;
    };
    const Case cases[] = {
        {ModelKind::oneSizeParameter, "X = 2.500E+00", std::nullopt},
        {ModelKind::sizeParameterRange, "X = 2.500E+00", std::nullopt},
        {ModelKind::radii, "R = 7.500E-01", "Wav = 6.328E-01"},
        {ModelKind::sizeDistribution, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        surface = RecordingSurface({400, 430}, ui.fonts.system, ui.fonts.fixedPitch);
        draw(c.kind);
        const auto texts = surface.texts();
        const auto kind = static_cast<int>(c.kind);
        EXPECT_EQ(textAt(texts, {230, 56}), c.sizeLine) << kind;
        EXPECT_EQ(textAt(texts, {230, 72}), "M = 1.500E+00") << kind;
        EXPECT_EQ(textAt(texts, {230, 88}), "K =  1.000E-02") << kind;
        EXPECT_EQ(textAt(texts, {230, 104}), c.wavelengthLine) << kind;
    }
}

TEST_F(PhaseGraph, OnlyPositiveIntensitiesAtOneAngleOrMoreCanBeDrawn)
{
    EXPECT_FALSE(graphs::phaseGraphDrawable(0, angles)) << "no angles";
    storeThirtySevenAngles();
    EXPECT_TRUE(graphs::phaseGraphDrawable(37, angles));
    EXPECT_TRUE(graphs::phaseGraphDrawable(1, angles));
    angles.I2[36] = 0.0f;
    EXPECT_FALSE(graphs::phaseGraphDrawable(37, angles)) << "a zero has no logarithm";
    EXPECT_TRUE(graphs::phaseGraphDrawable(36, angles)) << "angles beyond NANG do not count";
    angles.I2[36] = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(graphs::phaseGraphDrawable(37, angles));

    draw(ModelKind::oneSizeParameter);
    EXPECT_TRUE(surface.operations().empty());
}

TEST_F(PhaseGraph, OneAngleIsADotAtTheLeftEdge)
{
    storeAngles(2, [](int) { return Intensities{1.5f, 2.0f, 3.0f}; });
    settings.NANG = 1;
    draw(ModelKind::oneSizeParameter);
    const auto pfn = linesWith(surface.lines(), blackSolid);
    ASSERT_FALSE(pfn.empty());
    EXPECT_EQ(pfn.back().from, pfn.back().to);
    EXPECT_EQ(pfn.back().to.x, 70);
}

}  // namespace
}  // namespace lumora::testing

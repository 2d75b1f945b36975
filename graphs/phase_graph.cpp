#include "graphs/phase_graph.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "graphs/plot.h"
#include "model/number_text.h"

namespace lumora::graphs {
namespace {

using platform::Pen;
using platform::PenStyle;

// PFN, I1, I2.
constexpr std::array<Pen, 3> pens{{
    {PenStyle::Solid, {0, 0, 0}, 1},
    {PenStyle::Dash, {255, 0, 0}, 1},
    {PenStyle::Dot, {0, 127, 255}, 1},
}};
constexpr std::array<std::array<float, maxAngles> AngularArrays::*, 3> series{&AngularArrays::PFN, &AngularArrays::I1,
                                                                              &AngularArrays::I2};
constexpr std::array<std::string_view, 3> legendTexts{"Pfn ", "I1  ", "I2"};
constexpr std::array<int, 3> legendX{100, 180, 260};

// The angle axis is fixed: 0 to 180 degrees, a tick every 45.
struct AngleTick {
    int x;
    std::string_view label;
    int labelX;
};
constexpr std::array<AngleTick, 4> angleTicks{
    {{140, "45", 130}, {210, "90", 200}, {280, "135", 270}, {350, "180", 340}}};
constexpr int angleLabelY = 348;
constexpr double halfCircleDegrees = 180.0;

constexpr double scanLargest = 0.0;
constexpr double scanSmallest = 1e37;

int angleCount(std::int16_t NANG) { return std::clamp<int>(NANG, 0, maxAngles); }

void drawLegend(platform::Surface& surface) {
    Legend legend;
    legend.label(surface, 10, "Intensities:");
    for (std::size_t k = 0; k < pens.size(); ++k) legend.entry(surface, pens[k], legendX[k], legendTexts[k]);
    surface.selectPen(pens[0]);
}

void drawAngleTicks(platform::Surface& surface) {
    surface.textOut({65, angleLabelY}, " 0");
    for (const AngleTick& tick : angleTicks) {
        drawHorizontalTick(surface, tick.x);
        surface.textOut({tick.labelX, angleLabelY}, tick.label);
    }
}

// The size line (X or R) stands one line below the top, the index lines from two lines below;
// a size distribution has no size line.
void drawPhaseAnnotations(platform::Surface& surface, const PhaseGraphInput& input) {
    std::vector<std::string> lines;
    int firstLine = 2;
    if (input.modelKind == ModelKind::oneSizeParameter || input.modelKind == ModelKind::sizeParameterRange) {
        lines.push_back(annotation("X = ", valueText10(input.values.X), 13));
        firstLine = 1;
    }
    if (input.modelKind == ModelKind::radii) {
        lines.push_back(annotation("R = ", valueText10(input.values.R), 13));
        firstLine = 1;
    }
    addIndexAnnotations(lines, input.values, input.modelKind == ModelKind::radii);
    drawAnnotations(surface, lines, plotTop + firstLine * input.lineHeight, input.lineHeight);
}

}  // namespace

bool phaseGraphDrawable(std::int16_t NANG, const AngularArrays& angles) {
    const int n = angleCount(NANG);
    if (n < 1) return false;
    for (auto values : series)
        for (int j = 0; j < n; ++j) {
            const float value = (angles.*values)[j];
            if (!(value > 0.0f) || !std::isfinite(value)) return false;
        }
    return true;
}

void drawPhaseGraph(platform::Surface& surface, const PhaseGraphInput& input) {
    if (!phaseGraphDrawable(input.NANG, input.angles)) return;
    const int n = angleCount(input.NANG);
    const AngularArrays& angles = input.angles;
    double largest = scanLargest;
    double smallest = scanSmallest;
    for (auto values : series)
        for (int j = 0; j < n; ++j) {
            largest = std::max<double>(largest, (angles.*values)[j]);
            smallest = std::min<double>(smallest, (angles.*values)[j]);
        }
    const DecadeAxis axis = decadeAxis(smallest, largest);
    const HorizontalScale scale = horizontalScale(angles.thetaDegrees[0], angles.thetaDegrees[n - 1]);

    surface.selectPen(pens[0]);
    drawLegend(surface);
    surface.textOut({axisCaptionX, plotBottom + 2 * input.lineHeight}, "Scattering Angle (deg)");
    drawFrame(surface);
    drawDecadeTicks(surface, axis);
    drawAngleTicks(surface);

    // The grid starts at 0 degrees, so the first angle's own position and the scale's agree.
    const auto angleX = [&](int j) {
        const double theta = angles.thetaDegrees[j];
        return plotLeft + truncated(j == 0 ? plotWidth * theta / halfCircleDegrees : scale.XS * theta);
    };
    for (std::size_t k = 0; k < series.size(); ++k) {
        surface.selectPen(pens[k]);
        Trace trace;
        for (int j = 0; j < n; ++j) trace.to(surface, {angleX(j), decadeY(axis, (angles.*series[k])[j])});
    }
    surface.selectPen(pens[0]);
    // Over the curves, on white, so that they stay readable where a curve passes.
    drawPhaseAnnotations(surface, input);
}

}  // namespace lumora::graphs

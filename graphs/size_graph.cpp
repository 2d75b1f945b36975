#include "graphs/size_graph.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "graphs/plot.h"
#include "model/number_text.h"

namespace lumora::graphs {
namespace {

using platform::Pen;
using platform::PenStyle;
using platform::Point;

// Extinction, scattering, absorption, backscatter.
constexpr std::array<Pen, 4> pens{{
    {PenStyle::Solid, {0, 0, 0}, 1},
    {PenStyle::Dash, {255, 0, 0}, 1},
    {PenStyle::Dot, {255, 0, 255}, 1},
    {PenStyle::DashDot, {0, 0, 255}, 1},
}};
constexpr std::array<GraphQuantity, 4> series{GraphQuantity::extinction, GraphQuantity::scattering,
                                              GraphQuantity::absorption, GraphQuantity::backscatter};
constexpr std::array<std::string_view, 4> legendTexts{"EX ", "SC ", "AB", "BK"};
constexpr std::array<int, 4> legendX{50, 130, 210, 290};

// By quantity, extinction to all four.
constexpr std::array<std::string_view, 5> efficiencyLabels{"Q(ext)", "Q(sca)", "Q(abs)", "Q(bak)", "Q's:  "};
constexpr std::array<std::string_view, 5> crossSectionLabels{"C(ext)", "C(sca)", "C(abs)", "C(bak)", "C(all)"};
constexpr Point quantityLabelAt{54, 16};
constexpr int allFourLabelX = 15;  // on the legend's line

// Efficiencies: 0 to 5 in 5 intervals.
constexpr double efficiencyMax = 5.0;
constexpr int efficiencyIntervals = 5;
constexpr int efficiencyIntervalHeight = plotHeight / efficiencyIntervals;
constexpr double efficiencyYS = plotHeight / (0.0 - efficiencyMax);
constexpr double efficiencyYO = plotBottom;

constexpr int sizeIntervals = 4;
constexpr int sizeIntervalWidth = plotWidth / sizeIntervals;
constexpr int sizeLabelShift = 16;
// The cross sections' annotation stands lower, below the curves' usual top.
constexpr int crossSectionAnnotationLines = 14;
// Efficiencies above the axis are cut at the top line; this note, inside the frame's top-left
// corner, says so.
constexpr std::string_view clippedNote = "values above 5 clipped";
constexpr Point clippedNoteAt{plotLeft + 4, plotTop + 2};

constexpr double scanLargest = 0.0;
constexpr double scanSmallest = 1e37;

int indexOf(GraphQuantity quantity) { return static_cast<int>(quantity) - static_cast<int>(GraphQuantity::extinction); }

float valueOf(const SizeResultRow& row, GraphQuantity quantity) {
    switch (quantity) {
        case GraphQuantity::scattering: return row.sca;
        case GraphQuantity::absorption: return row.abs;
        case GraphQuantity::backscatter: return row.bak;
        case GraphQuantity::extinction:
        case GraphQuantity::allFour: break;
    }
    return row.ext;
}

// Linear from 0 to 5 for efficiencies, decades for cross sections.
class ValueAxis {
public:
    explicit ValueAxis(std::optional<DecadeAxis> decades) : decades_(decades) {}

    int y(double value) const {
        return decades_ ? decadeY(*decades_, value) : truncated(efficiencyYS * value + efficiencyYO);
    }

    void drawTicks(platform::Surface& surface) const {
        if (decades_) {
            drawDecadeTicks(surface, *decades_);
            return;
        }
        for (int i = 0; i <= efficiencyIntervals; ++i)
            drawValueTick(surface, plotBottom - i * efficiencyIntervalHeight,
                          fixedText(i * efficiencyMax / efficiencyIntervals, 5, 1));
    }

private:
    std::optional<DecadeAxis> decades_;
};

// The decades of the quantity (of extinction in all-four mode), or nothing when its smallest
// value is not positive.
std::optional<DecadeAxis> crossSectionDecades(const SizeGraphInput& input, int rows) {
    const GraphQuantity scanned = input.quantity == GraphQuantity::allFour ? GraphQuantity::extinction : input.quantity;
    double largest = scanLargest;
    double smallest = scanSmallest;
    for (int i = 1; i <= rows; ++i) {
        const double value = valueOf(input.sizeResults.rows[i], scanned);
        largest = std::max(largest, value);
        smallest = std::min(smallest, value);
    }
    if (!(smallest > 0.0)) return std::nullopt;
    return decadeAxis(smallest, largest);
}

void drawLabels(platform::Surface& surface, const SizeGraphInput& input) {
    const auto& labels = input.crossSections ? crossSectionLabels : efficiencyLabels;
    const std::string_view label = labels[indexOf(input.quantity)];
    if (input.quantity == GraphQuantity::allFour) {
        Legend legend;
        legend.label(surface, allFourLabelX, label);
        for (std::size_t k = 0; k < pens.size(); ++k) legend.entry(surface, pens[k], legendX[k], legendTexts[k]);
        surface.selectPen(pens[0]);
    } else {
        surface.textOut(quantityLabelAt, label);
    }
    surface.textOut({axisCaptionX, plotBottom + 2 * input.lineHeight},
                    input.modelKind == ModelKind::radii ? "Radius (your units)" : "Size parameter (X)");
}

void drawSizeTicks(platform::Surface& surface, double first, double last, int lineHeight) {
    for (int i = 0; i <= sizeIntervals; ++i) {
        const int x = plotLeft + i * sizeIntervalWidth;
        drawHorizontalTick(surface, x);
        surface.textOut({x - sizeLabelShift, plotBottom + lineHeight},
                        fixedText(first + i * (last - first) / sizeIntervals, 5, 1));
    }
}

// Whether an efficiency of the quantities drawn lies above the axis.
bool efficiencyAboveAxis(const SizeGraphInput& input, int rows) {
    for (int i = 1; i <= rows; ++i)
        for (GraphQuantity quantity : series)
            if ((input.quantity == GraphQuantity::allFour || input.quantity == quantity) &&
                valueOf(input.sizeResults.rows[i], quantity) > efficiencyMax)
                return true;
    return false;
}

// One quantity's curve over the rows. In all-four mode an absorption of 0 (a sphere that does not
// absorb) has no logarithm and is put on the bottom line, and segments ending there are left out.
void drawCurve(platform::Surface& surface, const SizeGraphInput& input, const ValueAxis& axis, int rows,
               GraphQuantity quantity, const HorizontalScale& scale) {
    const bool absorption = quantity == GraphQuantity::absorption;
    const bool skipBottom = absorption && input.quantity == GraphQuantity::allFour;
    surface.selectPen(pens[indexOf(quantity)]);
    Trace trace;
    for (int i = 1; i <= rows; ++i) {
        const SizeResultRow& row = input.sizeResults.rows[i];
        const double value = valueOf(row, quantity);
        const int y = input.crossSections && absorption && value <= 0.0 ? plotBottom : axis.y(value);
        trace.to(surface, {horizontalX(scale, row.size), y}, !(skipBottom && y == plotBottom));
    }
}

}  // namespace

SizeGraphOutcome drawSizeGraph(platform::Surface& surface, const SizeGraphInput& input) {
    const int rows = std::min<int>(input.sizeResults.storedRows, maxSizes);
    if (rows < 2) return SizeGraphOutcome::tooFewSizes;
    surface.selectPen(pens[0]);
    const double first = input.sizeResults.rows[1].size;
    const double last = input.sizeResults.rows[rows].size;

    std::optional<DecadeAxis> decades;
    int annotationOffset = input.lineHeight;
    if (input.crossSections) {
        decades = crossSectionDecades(input, rows);
        if (!decades) return SizeGraphOutcome::minimumNotPositive;
        annotationOffset = crossSectionAnnotationLines * input.lineHeight;
    }
    const ValueAxis axis(decades);

    drawLabels(surface, input);
    drawFrame(surface);
    axis.drawTicks(surface);
    drawSizeTicks(surface, first, last, input.lineHeight);

    const HorizontalScale scale = horizontalScale(first, last);
    if (input.quantity == GraphQuantity::allFour) {
        for (GraphQuantity quantity : series) drawCurve(surface, input, axis, rows, quantity, scale);
    } else {
        drawCurve(surface, input, axis, rows, input.quantity, scale);
    }
    surface.selectPen(pens[0]);

    // Over the curves, on white, so that they stay readable where a curve passes.
    std::vector<std::string> annotations;
    addIndexAnnotations(annotations, input.values, input.modelKind == ModelKind::radii);
    drawAnnotations(surface, annotations, plotTop + annotationOffset + input.lineHeight, input.lineHeight);
    if (!input.crossSections && efficiencyAboveAxis(input, rows)) surface.textOut(clippedNoteAt, clippedNote);
    return SizeGraphOutcome::drawn;
}

}  // namespace lumora::graphs

#include "graphs/plot.h"

#include <cmath>

#include "model/number_text.h"

namespace lumora::graphs {
namespace {

constexpr double coordinateLimit = 30000.0;
constexpr int tickHalf = 4;  // a value tick runs 4 pixels either side of the left edge
constexpr int horizontalTickHalf = 2;
constexpr int valueLabelX = 8;
constexpr int valueLabelRaise = 8;
constexpr int legendY = 16;
constexpr int legendLineY = 25;
constexpr int legendLineStart = 25;  // from the legend text's left edge
constexpr int legendLineEnd = 60;
constexpr int decadeLabelWidth = 8;

}  // namespace

int truncated(double value) {
    if (std::isnan(value)) return 0;
    if (value > coordinateLimit) return static_cast<int>(coordinateLimit);
    if (value < -coordinateLimit) return -static_cast<int>(coordinateLimit);
    return static_cast<int>(value);
}

std::string shortExponentText(double value, int width) { return dropExponentHundreds(exponentText(value, width)); }

DecadeAxis decadeAxis(double smallest, double largest) {
    DecadeAxis axis;
    axis.top = truncated(log10Factor * std::log(largest)) + 1;
    const double lowest = log10Factor * std::log(smallest);
    axis.bottom = truncated(lowest) - (lowest < 0.0 ? 1 : 0);
    axis.decades = axis.top - axis.bottom;
    axis.decadeHeight = plotHeight / axis.decades;
    // YMin = 10^bottom lies on the bottom line and YMax = 10^top on the top line; the factor c
    // inside the logarithms cancels in their difference.
    const double yMin = std::exp(axis.bottom / log10Factor);
    const double yMax = std::exp(axis.top / log10Factor);
    axis.YS = plotHeight / (std::log(log10Factor * yMin) - std::log(log10Factor * yMax));
    axis.YO = plotBottom - axis.YS * std::log(log10Factor * yMin);
    return axis;
}

int decadeY(const DecadeAxis& axis, double value) {
    return truncated(axis.YS * std::log(log10Factor * value) + axis.YO);
}

HorizontalScale horizontalScale(double first, double last) {
    HorizontalScale scale;
    if (last != first) scale.XS = plotWidth / (last - first);
    scale.XO = -scale.XS * first;
    return scale;
}

int horizontalX(const HorizontalScale& scale, double value) {
    return plotLeft + truncated(scale.XS * value + scale.XO);
}

void drawLine(platform::Surface& surface, platform::Point from, platform::Point to) {
    surface.moveTo(from);
    surface.lineTo(to);
}

void drawFrame(platform::Surface& surface) {
    drawLine(surface, {plotLeft, plotBottom}, {plotRight, plotBottom});
    drawLine(surface, {plotLeft, plotTop}, {plotRight, plotTop});
    drawLine(surface, {plotLeft, plotBottom}, {plotLeft, plotTop});
    drawLine(surface, {plotRight, plotBottom}, {plotRight, plotTop});
}

void drawValueTick(platform::Surface& surface, int y, std::string_view label) {
    drawLine(surface, {plotLeft - tickHalf, y}, {plotLeft + tickHalf, y});
    surface.textOut({valueLabelX, y - valueLabelRaise}, label);
}

void drawDecadeTicks(platform::Surface& surface, const DecadeAxis& axis) {
    for (int i = 0; i <= axis.decades; ++i)
        drawValueTick(surface, plotBottom - i * axis.decadeHeight,
                      shortExponentText(std::pow(10.0, axis.bottom + i), decadeLabelWidth));
}

void drawHorizontalTick(platform::Surface& surface, int x) {
    drawLine(surface, {x, plotBottom - horizontalTickHalf}, {x, plotBottom + horizontalTickHalf});
}

void drawLegendEntry(platform::Surface& surface, const platform::Pen& pen, int x, std::string_view text) {
    surface.selectPen(pen);
    surface.textOut({x, legendY}, text);
    drawLine(surface, {x + legendLineStart, legendLineY}, {x + legendLineEnd, legendLineY});
}

std::string annotation(std::string_view label, std::string_view storedText, std::size_t length) {
    std::string line(label);
    if (!storedText.empty()) line += storedText.substr(1);
    return line.substr(0, length);
}

void drawAnnotation(platform::Surface& surface, int y, std::string_view text) {
    surface.textOut({annotationX, y}, text);
}

void drawIndexAnnotations(platform::Surface& surface, const RunValues& values, int firstY, int lineHeight,
                          bool wavelength) {
    drawAnnotation(surface, firstY, annotation("M = ", values.mField, 13));
    drawAnnotation(surface, firstY + lineHeight, annotation("K =  ", values.kField, 14));
    if (wavelength) drawAnnotation(surface, firstY + 2 * lineHeight, annotation("Wav = ", values.wavelengthField, 15));
}

void Trace::to(platform::Surface& surface, platform::Point point, bool drawn) {
    if (drawn) drawLine(surface, last_.value_or(point), point);
    last_ = point;
}

}  // namespace lumora::graphs

#include "graphs/plot.h"

#include <algorithm>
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
constexpr int legendLineLength = 35;
constexpr int legendGap = 4;       // between a legend text's last ink and what follows it
constexpr int frameClearance = 3;  // between the annotations and the frame
constexpr int decadeLabelWidth = 8;

// A text without its trailing blanks: what shows of it.
std::string_view inkOf(std::string_view text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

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

int Legend::place(int left) const { return std::max(left, next_); }

void Legend::label(platform::Surface& surface, int left, std::string_view text) {
    const int x = place(left);
    surface.textOut({x, legendY}, text);
    next_ = x + surface.textWidth(inkOf(text)) + legendGap;
}

void Legend::entry(platform::Surface& surface, const platform::Pen& pen, int left, std::string_view text) {
    const int x = place(left);
    surface.selectPen(pen);
    surface.textOut({x, legendY}, text);
    const int lineStart = std::max(x + legendLineStart, x + surface.textWidth(inkOf(text)) + legendGap);
    drawLine(surface, {lineStart, legendLineY}, {lineStart + legendLineLength, legendLineY});
    next_ = lineStart + legendLineLength + legendGap;
}

std::string annotation(std::string_view label, std::string_view storedText, std::size_t length) {
    std::string line(label);
    if (!storedText.empty()) line += storedText.substr(1);
    return line.substr(0, length);
}

void drawAnnotations(platform::Surface& surface, const std::vector<std::string>& lines, int firstY, int lineHeight) {
    int widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, surface.textWidth(line));
    const int x = std::min(annotationX, plotRight - frameClearance - widest);
    const int count = static_cast<int>(lines.size());
    const int y = std::min(firstY, plotBottom - frameClearance - count * lineHeight);
    for (int i = 0; i < count; ++i) surface.textOut({x, y + i * lineHeight}, lines[i]);
}

void addIndexAnnotations(std::vector<std::string>& lines, const RunValues& values, bool wavelength) {
    lines.push_back(annotation("M = ", values.mField, 13));
    lines.push_back(annotation("K =  ", values.kField, 14));
    if (wavelength) lines.push_back(annotation("Wav = ", values.wavelengthField, 15));
}

// Liang and Barsky (1984): the segment is from + t (to - from) for t in [0, 1]; each side of the
// frame narrows the range of t that lies within it.
std::optional<std::pair<platform::Point, platform::Point>> insideFrame(platform::Point from, platform::Point to) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    double enter = 0.0;
    double leave = 1.0;
    const auto narrow = [&](double towards, double room) {
        if (towards == 0.0) return room >= 0.0;
        const double t = room / towards;
        if (towards < 0.0) {
            if (t > leave) return false;
            enter = std::max(enter, t);
        } else {
            if (t < enter) return false;
            leave = std::min(leave, t);
        }
        return true;
    };
    if (!narrow(-dx, from.x - plotLeft) || !narrow(dx, plotRight - from.x) || !narrow(-dy, from.y - plotTop) ||
        !narrow(dy, plotBottom - from.y))
        return std::nullopt;
    const auto at = [&](double t) {
        return platform::Point{from.x + static_cast<int>(std::lround(t * dx)),
                               from.y + static_cast<int>(std::lround(t * dy))};
    };
    return std::pair{enter == 0.0 ? from : at(enter), leave == 1.0 ? to : at(leave)};
}

void Trace::to(platform::Surface& surface, platform::Point point, bool drawn) {
    if (drawn)
        if (const auto inside = insideFrame(last_.value_or(point), point))
            drawLine(surface, inside->first, inside->second);
    last_ = point;
}

}  // namespace lumora::graphs

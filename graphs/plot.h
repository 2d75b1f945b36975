#pragma once

// The plot area that both graph windows share, in the client coordinates of their window, and
// the pieces they draw alike: the frame, the value axis in decades with its labels, legend
// entries, annotation lines and the traces of the curves.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "driver/run_data.h"
#include "platform/surface.h"

namespace lumora::graphs {

inline constexpr int plotLeft = 70;
inline constexpr int plotRight = 350;
inline constexpr int plotBottom = 340;
inline constexpr int plotHeight = 300;
inline constexpr int plotTop = plotBottom - plotHeight;  // 40
inline constexpr int plotWidth = plotRight - plotLeft;   // 280
inline constexpr int annotationX = 230;                  // left edge of the annotation lines
inline constexpr int axisCaptionX = 130;                 // left edge of the horizontal axis caption

// log10(v) is taken as this factor (1 / ln 10 to nine digits) times ln v, not as std::log10(v),
// which differs in the tenth digit and can move a point lying on a dot boundary: the pictures, on
// screen and printed, stay the same dot for dot.
inline constexpr double log10Factor = 0.434294481;

// A computed coordinate or exponent truncated toward zero. Values beyond +-30000, which no
// surface shows, are held there, and a value that is no number gives 0, so a curve point far off
// the axis range (or the logarithm of a zero) never leaves the integer range.
int truncated(double value);

// The exponent form of `width` (the report's number format) with its four exponent digits cut to
// two: width 12 gives " 1.500E+00", width 8 and below " 1.5E+00".
std::string shortExponentText(double value, int width);

// The value axis in decades: the smallest and largest value span the decades 10^bottom to 10^top.
struct DecadeAxis {
    int top = 0;           // exponent of the top line
    int bottom = 0;        // exponent of the bottom line
    int decades = 0;       // top - bottom, at least 1
    int decadeHeight = 0;  // pixels between two labelled decades
    double YS = 0.0;       // y = trunc(YS ln(c v) + YO), c = log10Factor
    double YO = 0.0;
};

// `smallest` must be positive and `largest` at least as large. top is the whole part of the
// largest value's decade plus one, so a largest value of exactly 10 or 1 still lies below the top
// line; bottom is the decade at or below the smallest value.
DecadeAxis decadeAxis(double smallest, double largest);
int decadeY(const DecadeAxis& axis, double value);

// The horizontal axis from `first` at the left edge to `last` at the right edge: a value s lies at
// plotLeft + trunc(XS s + XO). Equal ends put every value at the left edge.
struct HorizontalScale {
    double XS = 0.0;
    double XO = 0.0;
};
HorizontalScale horizontalScale(double first, double last);
int horizontalX(const HorizontalScale& scale, double value);

// A line from `from` to `to` with the selected pen.
void drawLine(platform::Surface& surface, platform::Point from, platform::Point to);
// The four sides of the plot area with the selected pen.
void drawFrame(platform::Surface& surface);
// A tick across the left edge at `y` and its label at (8, y - 8).
void drawValueTick(platform::Surface& surface, int y, std::string_view label);
// Ticks and labels 1.0E<bottom> up to 1.0E<top>, one per decade from the bottom line up.
void drawDecadeTicks(platform::Surface& surface, const DecadeAxis& axis);
// A tick across the bottom edge at `x`.
void drawHorizontalTick(platform::Surface& surface, int x);

// The legend line above the plot: its entries from left to right, each at its own place or, when
// the texts before it reach further in the surface's font, just after them.
class Legend {
public:
    // Writes `text` at (left, 16) and starts the next entry no further left than its end.
    void label(platform::Surface& surface, int left, std::string_view text);
    // Selects `pen`, writes `text` at (left, 16) and draws a sample line of the pen 35 pixels
    // long at y 25, from left + 25 or from just after the text.
    void entry(platform::Surface& surface, const platform::Pen& pen, int left, std::string_view text);

private:
    int place(int left) const;
    int next_ = 0;  // the first x the next entry may use
};

// `label` followed by a stored parameter text from its second character on (the first is the
// sign position, a blank for the positive M, K and wavelength), the whole cut to `length`.
std::string annotation(std::string_view label, std::string_view storedText, std::size_t length);
// Lines of text, one below the other from `firstY`, left aligned at annotationX, or further left
// when the longest would otherwise come within 3 pixels of the frame's right side; and, when the
// last would come that close to the bottom line, all of them higher.
void drawAnnotations(platform::Surface& surface, const std::vector<std::string>& lines, int firstY, int lineHeight);
// The run's refractive index, "M = " (13 characters) and "K =  " (14) one line below, and with
// `wavelength` "Wav = " (15) one more line below, added to `lines`.
void addIndexAnnotations(std::vector<std::string>& lines, const RunValues& values, bool wavelength);

// One curve, drawn point by point: each point is joined to the one before it; the first point is
// joined to itself, which marks a dot. Every segment is cut at the plot frame: what lies outside
// the frame is not drawn.
class Trace {
public:
    // Moves the curve on to `point`; the segment there is drawn with the selected pen unless
    // `drawn` is false.
    void to(platform::Surface& surface, platform::Point point, bool drawn = true);

private:
    std::optional<platform::Point> last_;
};

// The part of the segment from `from` to `to` that lies within the plot frame (its lines
// included), or nothing when none does.
std::optional<std::pair<platform::Point, platform::Point>> insideFrame(platform::Point from, platform::Point to);

}  // namespace lumora::graphs

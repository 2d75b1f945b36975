#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/geometry.h"

namespace lumora::platform {

enum class Font {
    Default,     // the surface's own font: the screen's system font, or the printer's (fixed-pitch) font
    FixedPitch,  // the system's fixed-pitch font
};

struct FontMetrics {
    int height = 0;            // ascent plus descent, in the surface's pixels
    int externalLeading = 0;   // extra space the font advises between lines
    int averageCharWidth = 0;  // rounded up to whole pixels
    friend bool operator==(const FontMetrics&, const FontMetrics&) = default;
};

enum class PenStyle { Solid, Dash, Dot, DashDot };

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct Pen {
    PenStyle style = PenStyle::Solid;
    Rgb colour;
    int width = 1;
    friend bool operator==(const Pen&, const Pen&) = default;
};

class MemorySurface;

// Something to draw on: a window's client area while it paints, a memory surface, a printer
// page. It starts with Font::Default and a solid black pen of width 1 at (0, 0). Text is placed
// by its left-top corner and drawn on an opaque white cell.
class Surface {
public:
    virtual ~Surface() = default;

    virtual void selectFont(Font font) = 0;
    virtual FontMetrics fontMetrics() const = 0;  // of the selected font
    // How far `text` reaches to the right in the selected font, in the surface's pixels.
    virtual int textWidth(std::string_view text) const = 0;
    virtual void textOut(Point leftTop, std::string_view text) = 0;

    virtual void selectPen(const Pen& pen) = 0;
    virtual void moveTo(Point to) = 0;
    virtual void lineTo(Point to) = 0;  // with the selected pen; the end becomes the current point

    // Copies `source` pixels from `from` unchanged to `to` on this surface.
    virtual void copyFrom(const Surface& from, Rect source, Point to) = 0;

    // A memory surface with a bitmap of `size` pixels, compatible with this surface: what is
    // drawn there can be copied here and back.
    virtual std::unique_ptr<MemorySurface> createMemorySurface(Size size) const = 0;
};

// An off-screen surface with its bitmap; it keeps its picture for as long as it lives.
class MemorySurface : public Surface {
public:
    virtual Size size() const = 0;
    // Makes the whole picture white again, as it was when the surface was made.
    virtual void clear() = 0;
};

// What draws a picture onto a surface it is handed: a graph window's drawing, replayed onto a
// printer page or into a picture file.
using PictureDrawing = std::function<void(Surface&)>;

}  // namespace lumora::platform

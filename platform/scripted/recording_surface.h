#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/surface.h"

// A surface that draws nothing and remembers every call, for tests to assert on.
namespace lumora::platform::scripted {

// The metrics the scripted screen and printers report.
struct ScriptedFonts {
    FontMetrics system{14, 2, 7};      // line height 16
    FontMetrics fixedPitch{13, 3, 8};  // line height 16
};

struct FontOp {
    Font font;
};
struct PenOp {
    Pen pen;
};
struct MoveOp {
    Point to;
};
struct LineOp {
    Point from;
    Point to;
    Pen pen;  // the pen selected when the line was drawn
};
struct TextOp {
    Point at;
    std::string text;
    Font font;  // the font selected when the text was drawn
};
struct CopyOp {
    const Surface* from;
    Rect source;
    Point to;
};
struct ClearOp {};
class RecordingSurface;
// A picture put on a printer page: what was drawn on it, in its own pixels, and where it went.
struct PictureOp {
    Size picture;
    Rect target;
    std::shared_ptr<const RecordingSurface> drawing;
};
using DrawOp = std::variant<FontOp, PenOp, MoveOp, LineOp, TextOp, CopyOp, ClearOp, PictureOp>;

class RecordingSurface final : public MemorySurface {
public:
    // `defaultFont` is what Font::Default measures on this surface.
    RecordingSurface(Size size, FontMetrics defaultFont, FontMetrics fixedPitch);

    const std::vector<DrawOp>& operations() const { return operations_; }
    std::vector<TextOp> texts() const;
    std::vector<LineOp> lines() const;
    std::vector<std::string> textStrings() const;
    std::vector<PictureOp> pictures() const;

    // Records a picture of `picture` pixels at `target`, drawn by `draw` with `fonts`.
    void drawPicture(Size picture, Rect target, FontMetrics defaultFont, FontMetrics fixedPitch,
                     const PictureDrawing& draw);

    void selectFont(Font font) override;
    FontMetrics fontMetrics() const override;
    // The selected font's average character width for every character.
    int textWidth(std::string_view text) const override;
    void textOut(Point leftTop, std::string_view text) override;
    void selectPen(const Pen& pen) override;
    void moveTo(Point to) override;
    void lineTo(Point to) override;
    void copyFrom(const Surface& from, Rect source, Point to) override;
    std::unique_ptr<MemorySurface> createMemorySurface(Size size) const override;
    Size size() const override { return size_; }
    void clear() override { operations_.emplace_back(ClearOp{}); }

private:
    template <typename Op>
    std::vector<Op> only() const;

    Size size_;
    FontMetrics defaultFont_;
    FontMetrics fixedPitch_;
    Font font_ = Font::Default;
    Pen pen_;
    Point current_;
    std::vector<DrawOp> operations_;
};

}  // namespace lumora::platform::scripted

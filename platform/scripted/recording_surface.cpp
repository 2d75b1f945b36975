#include "platform/scripted/recording_surface.h"

namespace lumora::platform::scripted {

RecordingSurface::RecordingSurface(Size size, FontMetrics defaultFont, FontMetrics fixedPitch)
    : size_(size), defaultFont_(defaultFont), fixedPitch_(fixedPitch) {}

template <typename Op>
std::vector<Op> RecordingSurface::only() const {
    std::vector<Op> found;
    for (const auto& op : operations_)
        if (const auto* wanted = std::get_if<Op>(&op)) found.push_back(*wanted);
    return found;
}

std::vector<TextOp> RecordingSurface::texts() const { return only<TextOp>(); }

std::vector<LineOp> RecordingSurface::lines() const { return only<LineOp>(); }

std::vector<PictureOp> RecordingSurface::pictures() const { return only<PictureOp>(); }

void RecordingSurface::drawPicture(Size picture, Rect target, FontMetrics defaultFont, FontMetrics fixedPitch,
                                   const PictureDrawing& draw) {
    auto drawing = std::make_shared<RecordingSurface>(picture, defaultFont, fixedPitch);
    draw(*drawing);
    operations_.emplace_back(PictureOp{picture, target, std::move(drawing)});
}

std::vector<std::string> RecordingSurface::textStrings() const {
    std::vector<std::string> strings;
    for (const auto& text : texts()) strings.push_back(text.text);
    return strings;
}

void RecordingSurface::selectFont(Font font) {
    font_ = font;
    operations_.emplace_back(FontOp{font});
}

FontMetrics RecordingSurface::fontMetrics() const { return font_ == Font::FixedPitch ? fixedPitch_ : defaultFont_; }

int RecordingSurface::textWidth(std::string_view text) const {
    return fontMetrics().averageCharWidth * static_cast<int>(text.size());
}

void RecordingSurface::textOut(Point leftTop, std::string_view text) {
    operations_.emplace_back(TextOp{leftTop, std::string(text), font_});
}

void RecordingSurface::selectPen(const Pen& pen) {
    pen_ = pen;
    operations_.emplace_back(PenOp{pen});
}

void RecordingSurface::moveTo(Point to) {
    current_ = to;
    operations_.emplace_back(MoveOp{to});
}

void RecordingSurface::lineTo(Point to) {
    operations_.emplace_back(LineOp{current_, to, pen_});
    current_ = to;
}

void RecordingSurface::copyFrom(const Surface& from, Rect source, Point to) {
    operations_.emplace_back(CopyOp{&from, source, to});
}

std::unique_ptr<MemorySurface> RecordingSurface::createMemorySurface(Size size) const {
    return std::make_unique<RecordingSurface>(size, defaultFont_, fixedPitch_);
}

}  // namespace lumora::platform::scripted

#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>

#include <functional>
#include <memory>
#include <optional>

#include "platform/printer.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_text.h"
#include "platform/surface.h"

namespace lumora::platform::qt {

class QtImageSurface;

// The picture of a Qt surface that copies read from, or nullptr for surfaces of another kind.
const QtImageSurface* imageSurfaceOf(const Surface& surface);
std::unique_ptr<MemorySurface> makeMemorySurface(Size size);
QPen qtPen(const Pen& pen);

// The drawing operations of every Qt surface, on top of `Base` (MemorySurface or PrinterContext).
// A subclass says where the painter comes from, which device measures fonts and which font is
// the default.
template <typename Base>
class QtDrawing : public Base {
public:
    void selectFont(Font font) override { font_ = font; }
    FontMetrics fontMetrics() const override { return metricsOf(currentFont(), &device()); }

    void textOut(Point leftTop, std::string_view text) override {
        paint([&](QPainter& painter) {
            painter.setFont(currentFont());
            painter.setPen(Qt::black);
            painter.setBackgroundMode(Qt::OpaqueMode);
            painter.setBackground(Qt::white);
            painter.drawText(QPoint(leftTop.x, leftTop.y + painter.fontMetrics().ascent()), toQt(text));
        });
    }

    void selectPen(const Pen& pen) override { pen_ = pen; }
    void moveTo(Point to) override { current_ = to; }
    void lineTo(Point to) override {
        paint([&](QPainter& painter) {
            painter.setPen(qtPen(pen_));
            painter.drawLine(QPoint(current_.x, current_.y), QPoint(to.x, to.y));
        });
        current_ = to;
    }

    void copyFrom(const Surface& from, Rect source, Point to) override {
        stretchFrom(from, source, Rect{to.x, to.y, source.width, source.height});
    }
    void stretchFrom(const Surface& from, Rect source, Rect target) override;

    std::unique_ptr<MemorySurface> createMemorySurface(Size size) const override { return makeMemorySurface(size); }

protected:
    // Runs `draw` with a painter whose coordinates are this surface's; does nothing when the
    // surface cannot be drawn on.
    virtual void paint(const std::function<void(QPainter&)>& draw) = 0;
    virtual const QPaintDevice& device() const = 0;
    virtual QFont defaultFont() const = 0;

private:
    QFont currentFont() const { return font_ == Font::FixedPitch ? screenFont(Font::FixedPitch) : defaultFont(); }

    Font font_ = Font::Default;
    Pen pen_;
    Point current_;
};

// A picture in memory: a memory surface of its own, or a window's client area while it paints
// (then `origin` shifts document coordinates into the picture).
class QtImageSurface final : public QtDrawing<MemorySurface> {
public:
    explicit QtImageSurface(Size size);
    QtImageSurface(QImage& picture, Point origin);
    QtImageSurface(const QtImageSurface&) = delete;
    QtImageSurface& operator=(const QtImageSurface&) = delete;

    Size size() const override { return {image_->width(), image_->height()}; }
    const QImage& image() const { return *image_; }
    Point origin() const { return origin_; }

protected:
    void paint(const std::function<void(QPainter&)>& draw) override;
    const QPaintDevice& device() const override { return *image_; }
    QFont defaultFont() const override { return screenFont(Font::Default); }

private:
    std::optional<QImage> own_;
    QImage* image_;
    Point origin_;
};

template <typename Base>
void QtDrawing<Base>::stretchFrom(const Surface& from, Rect source, Rect target) {
    const QtImageSurface* picture = imageSurfaceOf(from);
    if (!picture) return;
    QRect sourceRect(source.left + picture->origin().x, source.top + picture->origin().y, source.width, source.height);
    paint([&](QPainter& painter) {
        painter.drawImage(QRect(target.left, target.top, target.width, target.height), picture->image(), sourceRect);
    });
}

}  // namespace lumora::platform::qt

#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTransform>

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
// A subclass says where the painter comes from, which device measures fonts and which fonts
// Font::Default and Font::FixedPitch stand for.
template <typename Base>
class QtDrawing : public Base {
public:
    void selectFont(Font font) override { font_ = font; }
    FontMetrics fontMetrics() const override { return metricsOf(currentFont(), &device()); }
    int textWidth(std::string_view text) const override { return widthOf(currentFont(), &device(), text); }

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

    void copyFrom(const Surface& from, Rect source, Point to) override;

    std::unique_ptr<MemorySurface> createMemorySurface(Size size) const override { return makeMemorySurface(size); }

protected:
    // Runs `draw` with a painter whose coordinates are this surface's; does nothing when the
    // surface cannot be drawn on.
    virtual void paint(const std::function<void(QPainter&)>& draw) = 0;
    virtual const QPaintDevice& device() const = 0;
    virtual QFont fontOf(Font font) const = 0;
    QFont currentFont() const { return fontOf(font_); }
    Font selectedFont() const { return font_; }

private:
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
    void clear() override { image_->fill(Qt::white); }
    const QImage& image() const { return *image_; }
    Point origin() const { return origin_; }

protected:
    void paint(const std::function<void(QPainter&)>& draw) override;
    const QPaintDevice& device() const override { return *image_; }
    QFont fontOf(Font font) const override { return screenFont(font); }

private:
    std::optional<QImage> own_;
    QImage* image_;
    Point origin_;
};

// A window's drawing replayed by a painter on another device: a printer page, an SVG or a PNG
// picture. `placement` maps the window's pixels onto the device, nothing is drawn outside the
// picture's `size`, and texts keep the size and the metrics they have on the screen, so the
// layout is the window's at the device's resolution.
class QtPictureSurface final : public QtDrawing<Surface> {
public:
    QtPictureSurface(QPainter& painter, const QTransform& placement, Size size);

    FontMetrics fontMetrics() const override;
    int textWidth(std::string_view text) const override;

protected:
    void paint(const std::function<void(QPainter&)>& draw) override;
    const QPaintDevice& device() const override { return *painter_.device(); }
    QFont fontOf(Font font) const override;

private:
    QPainter& painter_;
    QTransform placement_;
    Size size_;
    QImage screen_;  // measures fonts as a window's picture does
};

template <typename Base>
void QtDrawing<Base>::copyFrom(const Surface& from, Rect source, Point to) {
    const QtImageSurface* picture = imageSurfaceOf(from);
    if (!picture) return;
    QRect sourceRect(source.left + picture->origin().x, source.top + picture->origin().y, source.width, source.height);
    paint([&](QPainter& painter) { painter.drawImage(QPoint(to.x, to.y), picture->image(), sourceRect); });
}

}  // namespace lumora::platform::qt

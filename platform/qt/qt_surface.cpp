#include "platform/qt/qt_surface.h"

#include <algorithm>

namespace lumora::platform::qt {
namespace {

Qt::PenStyle qtStyle(PenStyle style) {
    switch (style) {
        case PenStyle::Solid: return Qt::SolidLine;
        case PenStyle::Dash: return Qt::DashLine;
        case PenStyle::Dot: return Qt::DotLine;
        case PenStyle::DashDot: return Qt::DashDotLine;
    }
    return Qt::SolidLine;
}

QImage whitePicture(Size size) {
    QImage picture(std::max(size.width, 0), std::max(size.height, 0), QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

}  // namespace

const QtImageSurface* imageSurfaceOf(const Surface& surface) { return dynamic_cast<const QtImageSurface*>(&surface); }

std::unique_ptr<MemorySurface> makeMemorySurface(Size size) { return std::make_unique<QtImageSurface>(size); }

QPen qtPen(const Pen& pen) {
    return QPen(QColor(pen.colour.red, pen.colour.green, pen.colour.blue), std::max(pen.width, 1), qtStyle(pen.style));
}

QtImageSurface::QtImageSurface(Size size) : own_(whitePicture(size)), image_(&*own_) {}

QtImageSurface::QtImageSurface(QImage& picture, Point origin) : image_(&picture), origin_(origin) {}

QtPictureSurface::QtPictureSurface(QPainter& painter, const QTransform& placement, Size size)
    : painter_(painter), placement_(placement), size_(size), screen_(1, 1, QImage::Format_RGB32) {}

FontMetrics QtPictureSurface::fontMetrics() const { return metricsOf(screenFont(selectedFont()), &screen_); }

int QtPictureSurface::textWidth(std::string_view text) const {
    return widthOf(screenFont(selectedFont()), &screen_, text);
}

// A size in points grows with the device's resolution; the window's drawing wants the size its
// text has on the screen, in the window's pixels, which the placement then maps.
QFont QtPictureSurface::fontOf(Font font) const {
    QFont scaled = screenFont(font);
    const double screenDpi = screen_.logicalDpiY();
    const double deviceDpi = painter_.device()->logicalDpiY();
    if (scaled.pointSizeF() > 0 && deviceDpi > 0) scaled.setPointSizeF(scaled.pointSizeF() * screenDpi / deviceDpi);
    return scaled;
}

void QtPictureSurface::paint(const std::function<void(QPainter&)>& draw) {
    if (!painter_.isActive()) return;
    painter_.save();
    painter_.setTransform(placement_, true);
    painter_.setClipRect(QRect(0, 0, size_.width, size_.height), Qt::IntersectClip);
    draw(painter_);
    painter_.restore();
}

void QtImageSurface::paint(const std::function<void(QPainter&)>& draw) {
    if (image_->isNull()) return;
    QPainter painter(image_);
    painter.translate(origin_.x, origin_.y);
    draw(painter);
}

}  // namespace lumora::platform::qt

#include "platform/qt/qt_fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>

namespace lumora::platform::qt {

QFont screenFont(Font font) {
    return font == Font::FixedPitch ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QGuiApplication::font();
}

QFont printerFont(const QPaintDevice& device, int pageHeight) {
    constexpr int linesPerPage = 66;
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(10);
    const int lineStep = pageHeight / linesPerPage;
    int height = QFontMetrics(font, &device).height();
    if (lineStep < 1 || height <= lineStep) return font;
    // Some fixed-pitch faces are tall for their size: shrink until a line fits its step.
    int pixels = QFontInfo(font).pixelSize() * lineStep / height;
    for (; pixels > 1; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font, &device).height() <= lineStep) break;
    }
    return font;
}

FontMetrics metricsOf(const QFont& font, const QPaintDevice* device) {
    QFontMetrics metrics(font, device);
    return {metrics.height(), metrics.leading(), metrics.averageCharWidth()};
}

}  // namespace lumora::platform::qt

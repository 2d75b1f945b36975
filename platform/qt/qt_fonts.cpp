#include "platform/qt/qt_fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>

#include <cmath>

#include "platform/qt/qt_text.h"

namespace lumora::platform::qt {

QFont screenFont(Font font) {
    return font == Font::FixedPitch ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QGuiApplication::font();
}

QFont printerFont(const QPaintDevice& device, int pageHeight) {
    constexpr int linesPerPage = 66;
    constexpr double reportPoints = 10;
    constexpr double pointStep = 0.1;
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(reportPoints);
    const int lineStep = pageHeight / linesPerPage;
    const int height = QFontMetrics(font, &device).height();
    if (lineStep < 1 || height <= lineStep) return font;
    // Some fixed-pitch faces are tall for their size: make the face smaller, in points so that
    // the printer's resolution counts, until a line fits its step.
    double points = std::ceil(reportPoints * lineStep / height / pointStep) * pointStep;
    for (; points > pointStep; points -= pointStep) {
        font.setPointSizeF(points);
        if (QFontMetrics(font, &device).height() <= lineStep) break;
    }
    return font;
}

FontMetrics metricsOf(const QFont& font, const QPaintDevice* device) {
    QFontMetrics metrics(font, device);
    // A line of characters is never wider than their count times this width.
    const int charWidth = static_cast<int>(std::ceil(QFontMetricsF(font, device).averageCharWidth()));
    return {metrics.height(), metrics.leading(), charWidth};
}

int widthOf(const QFont& font, const QPaintDevice* device, std::string_view text) {
    return QFontMetrics(font, device).horizontalAdvance(toQt(text));
}

}  // namespace lumora::platform::qt

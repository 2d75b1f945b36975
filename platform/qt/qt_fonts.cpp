#include "platform/qt/qt_fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>

namespace lumora::platform::qt {

QFont screenFont(Font font) {
    return font == Font::FixedPitch ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QGuiApplication::font();
}

QFont printerFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(10);
    return font;
}

FontMetrics metricsOf(const QFont& font, const QPaintDevice* device) {
    QFontMetrics metrics(font, device);
    return {metrics.height(), metrics.leading(), metrics.averageCharWidth()};
}

}  // namespace lumora::platform::qt

#pragma once

#include <QFont>

#include "platform/surface.h"

namespace lumora::platform::qt {

// The font Font::Default or Font::FixedPitch stands for on a screen surface.
QFont screenFont(Font font);
// Printers draw report text in a fixed-pitch font of 10 points, which fits 66 lines on a page.
QFont printerFont();
FontMetrics metricsOf(const QFont& font, const QPaintDevice* device);

}  // namespace lumora::platform::qt

#pragma once

#include <QFont>

#include <string_view>

#include "platform/surface.h"

namespace lumora::platform::qt {

// The font Font::Default or Font::FixedPitch stands for on a screen surface.
QFont screenFont(Font font);
// Printers draw report text in a fixed-pitch font of 10 points, or smaller where that would not
// fit 66 lines on a page of `pageHeight` device pixels.
QFont printerFont(const QPaintDevice& device, int pageHeight);
FontMetrics metricsOf(const QFont& font, const QPaintDevice* device);
int widthOf(const QFont& font, const QPaintDevice* device, std::string_view text);

}  // namespace lumora::platform::qt

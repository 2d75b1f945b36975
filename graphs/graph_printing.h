#pragma once

// Printing a graph window's drawing on the printer the system profile names.

#include "model/settings.h"
#include "platform/geometry.h"
#include "platform/printer.h"
#include "platform/profile.h"
#include "platform/surface.h"

namespace lumora::graphs {

// Whether the picture scaled by the scale factors covers at least one printer dot each way;
// a degenerate one would print a blank page.
bool printableStretch(platform::Size picture, const PrintSettings& print);

// One page of a document "HardCopy" that holds the graph drawn by `draw` for a window picture of
// `picture` pixels, placed with its left-top corner at (trunc(printOffsetX), trunc(printOffsetY))
// printer dots and trunc(width x printScaleX) by trunc(height x printScaleY) dots large. Without
// a usable printer nothing is printed and nothing is shown.
void printGraph(const platform::PictureDrawing& draw, platform::Size picture, const PrintSettings& print,
                const platform::Profiles& profiles, platform::Printers& printers);

}  // namespace lumora::graphs

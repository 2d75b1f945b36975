#pragma once

// Printing a graph window's picture on the printer the system profile names.

#include "model/settings.h"
#include "platform/printer.h"
#include "platform/profile.h"
#include "platform/surface.h"

namespace lumora::graphs {

// Whether the picture stretched by the scale factors covers at least one printer dot each way;
// a degenerate stretch would print a blank page.
bool printableStretch(const platform::MemorySurface& picture, const PrintSettings& print);

// One page of a document "HardCopy": the whole picture stretched to trunc(width x printScaleX) by
// trunc(height x printScaleY) printer dots with its left-top corner at (trunc(printOffsetX),
// trunc(printOffsetY)). Without a usable printer nothing is printed and nothing is shown.
void printPicture(const platform::MemorySurface& picture, const PrintSettings& print,
                  const platform::Profiles& profiles, platform::Printers& printers);

}  // namespace lumora::graphs

#pragma once

// "&Print...": the lines of the results view on the printer the system profile names, in the
// printer's default font, with a short heading on every page.

#include "driver/report_lines.h"
#include "platform/printer.h"
#include "platform/profile.h"

namespace lumora {

// Prints `reportLines` as the document "HardCopy": each page begins with a four-line heading;
// each line is drawn as eight blanks and at most its first 70 characters, without its three end
// characters. A page ends after a line whose fourth stored character is blank once more than 60
// lines are on it, and in any case when its 66 line steps are used up. Without a usable printer
// nothing happens and nothing is shown.
void printResults(const ReportLines& reportLines, const platform::Profiles& profiles, platform::Printers& printers);

}  // namespace lumora

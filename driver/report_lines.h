#pragma once

// The lines of the results view: what the run driver adds and the main window's view paints and
// prints. The view draws each text without its last three characters, so data rows end with CR,
// LF and NUL and the header lines of distributions with three blanks, none of which is drawn.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "driver/run_data.h"

namespace lumora {

inline constexpr std::size_t reportLineLength = 83;

struct ReportLine {
    std::int16_t lineNumber = 0;  // position in the view: consecutive, from lastLineNo
    std::string text;             // at most reportLineLength characters; may hold NUL
};

// In the order the run added them. Owned by the main window; Reset and New empty it.
using ReportLines = std::vector<ReportLine>;

// lastLineNo := lastLineNo + 1, lineCount := lineCount + 1, then the line {lastLineNo, text cut to
// 83 characters} goes to the end of `lines`. Adding a line does not repaint anything.
void appendViewLine(ReportLines& lines, RunCounters& counters, std::string_view text);

}  // namespace lumora

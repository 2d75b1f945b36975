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
#include "platform/scroller.h"

namespace lumora {

inline constexpr std::size_t reportLineLength = 83;

struct ReportLine {
    int lineNumber = 0;  // position in the view: consecutive from 0 after a Reset, from lastLineNo
    std::string text;    // at most reportLineLength characters; may hold NUL
};

// In the order the run added them. Owned by the main window; Reset and New empty it.
using ReportLines = std::vector<ReportLine>;

// lastLineNo := lastLineNo + 1, lineCount := lineCount + 1, then the line {lastLineNo, text cut to
// 83 characters} goes to the end of `lines`. Adding a line does not repaint anything.
void appendViewLine(ReportLines& lines, RunCounters& counters, std::string_view text);

// The results view scrolls by whole lines, as far as the first line that shows the last of
// `lineCount` lines (numbered from 0) at the foot of the page. Sets the vertical range to that
// line; the horizontal range stays.
void fitViewScroller(platform::Scroller& scroller, int lineCount);
// Fits the range and scrolls to its end: the last line is the page's bottom whole line, or, when
// every line fits, the view is at the top.
void scrollToLastLine(platform::Scroller& scroller, int lineCount);

}  // namespace lumora

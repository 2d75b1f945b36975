#include "driver/report_lines.h"

#include <algorithm>

namespace lumora {

void appendViewLine(ReportLines& lines, RunCounters& counters, std::string_view text) {
    ++counters.lastLineNo;
    ++counters.lineCount;
    lines.push_back(ReportLine{counters.lastLineNo, std::string(text.substr(0, reportLineLength))});
}

void fitViewScroller(platform::Scroller& scroller, int lineCount) {
    const int lastTop = std::max(lineCount - scroller.page().height, 0);
    if (scroller.ranges().height != lastTop) scroller.setRanges(scroller.ranges().width, lastTop);
}

void scrollToLastLine(platform::Scroller& scroller, int lineCount) {
    fitViewScroller(scroller, lineCount);
    scroller.scrollTo(0, scroller.ranges().height);
}

}  // namespace lumora

#include "driver/report_lines.h"

namespace lumora {

void appendViewLine(ReportLines& lines, RunCounters& counters, std::string_view text) {
    counters.lastLineNo = static_cast<std::int16_t>(counters.lastLineNo + 1);
    counters.lineCount = static_cast<std::int16_t>(counters.lineCount + 1);
    lines.push_back(ReportLine{counters.lastLineNo, std::string(text.substr(0, reportLineLength))});
}

}  // namespace lumora

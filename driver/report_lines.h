#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace lumora {

// One line of the results view. Data rows end with carriage return, line feed and a zero
// character, which the view does not draw.
struct ReportLine {
    std::int16_t lineNumber = 0;  // position in the view; consecutive from the first line after a Reset
    std::string text;             // at most maxReportLineText characters
};

inline constexpr std::size_t maxReportLineText = 83;

// The lines of the results view in the order they were added; the main window owns them.
using ReportLines = std::vector<ReportLine>;

}  // namespace lumora

#include "shell/results_printing.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace lumora {
namespace {

constexpr int pageLineSteps = 66;              // a page holds 66 line steps, heading included
constexpr int pageBreakAfter = 60;             // lines on a page before a blank line may end it
constexpr std::size_t printBufferLength = 78;  // eight blanks and 70 characters of a line
constexpr std::size_t lineEndLength = 3;       // CR LF NUL, or three blanks, never drawn
constexpr std::string_view indent = "        ";

constexpr std::array<std::string_view, 4> pageHeadingItems{" ", " ", "         Lumora Results:", " "};

struct PrintPage {
    platform::PrinterContext& printer;
    int lineStep = 0;     // printer pixels from one line to the next
    int y = 1;            // where the next line goes
    int linesOnPage = 0;  // line steps used on this page, heading included
};

void printLine(PrintPage& page, std::string_view text) {
    page.printer.textOut({1, page.y}, text);
    page.y += page.lineStep;
}

void pageHeading(PrintPage& page) {
    for (std::string_view item : pageHeadingItems) printLine(page, item);
    page.linesOnPage = static_cast<int>(pageHeadingItems.size());
}

std::string printBuffer(std::string_view text) {
    text.remove_suffix(std::min(lineEndLength, text.size()));
    std::string buffer(indent);
    buffer += text;
    buffer.resize(std::min(buffer.size(), printBufferLength));
    return buffer;
}

// A line too short to have a fourth character prints as an empty line, so it counts as blank.
bool fourthCharacterBlank(std::string_view text) { return text.size() < 4 || text[3] == ' '; }

// Pages end at blank lines near the bottom; a full page ends regardless, so that a long stretch
// without blank lines is not drawn below the paper's edge.
bool endsPage(const PrintPage& page, std::string_view text) {
    return (page.linesOnPage > pageBreakAfter && fourthCharacterBlank(text)) || page.linesOnPage >= pageLineSteps;
}

}  // namespace

void printResults(const ReportLines& reportLines, const platform::Profiles& profiles, platform::Printers& printers) {
    const auto printer = platform::findPrinter(profiles, printers);
    if (!printer) return;
    PrintPage page{*printer, printer->verticalResolution() / pageLineSteps};
    printer->startDocument("HardCopy");
    pageHeading(page);
    for (const ReportLine& line : reportLines) {
        ++page.linesOnPage;
        printLine(page, printBuffer(line.text));
        if (endsPage(page, line.text)) {
            page.y = 1;
            printer->endPage();
            pageHeading(page);
        }
    }
    printer->endPage();
    printer->endDocument();
}

}  // namespace lumora

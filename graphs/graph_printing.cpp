#include "graphs/graph_printing.h"

#include "graphs/plot.h"

namespace lumora::graphs {
namespace {

platform::Rect printTarget(const platform::MemorySurface& picture, const PrintSettings& print) {
    const platform::Size size = picture.size();
    return {truncated(print.printOffsetX), truncated(print.printOffsetY),
            truncated(size.width * static_cast<double>(print.printScaleX)),
            truncated(size.height * static_cast<double>(print.printScaleY))};
}

}  // namespace

bool printableStretch(const platform::MemorySurface& picture, const PrintSettings& print) {
    const platform::Rect target = printTarget(picture, print);
    return target.width >= 1 && target.height >= 1;
}

void printPicture(const platform::MemorySurface& picture, const PrintSettings& print,
                  const platform::Profiles& profiles, platform::Printers& printers) {
    const auto printer = platform::findPrinter(profiles, printers);
    if (!printer) return;
    printer->startDocument("HardCopy");
    const platform::Size size = picture.size();
    const platform::Rect target = printTarget(picture, print);
    printer->stretchFrom(picture, {0, 0, size.width, size.height}, target);
    printer->endPage();
    printer->endDocument();
}

}  // namespace lumora::graphs

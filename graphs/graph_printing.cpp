#include "graphs/graph_printing.h"

#include "graphs/plot.h"

namespace lumora::graphs {
namespace {

platform::Rect printedPlace(platform::Size picture, const PrintSettings& print) {
    return {truncated(print.printOffsetX), truncated(print.printOffsetY),
            truncated(picture.width * static_cast<double>(print.printScaleX)),
            truncated(picture.height * static_cast<double>(print.printScaleY))};
}

}  // namespace

bool printableStretch(platform::Size picture, const PrintSettings& print) {
    const platform::Rect target = printedPlace(picture, print);
    return target.width >= 1 && target.height >= 1;
}

void printGraph(const platform::PictureDrawing& draw, platform::Size picture, const PrintSettings& print,
                const platform::Profiles& profiles, platform::Printers& printers) {
    const auto printer = platform::findPrinter(profiles, printers);
    if (!printer) return;
    printer->startDocument("HardCopy");
    printer->drawPicture(picture, printedPlace(picture, print), draw);
    printer->endPage();
    printer->endDocument();
}

}  // namespace lumora::graphs

#include "shell/results_view.h"

#include <algorithm>

namespace lumora::shell {
namespace {

using platform::Key;

// Carriage return, line feed and the terminating zero at the end of every stored line.
constexpr std::size_t lineEndCharacters = 3;
constexpr int arrowColumns = 5;

}  // namespace

ResultsView::ResultsView(int lineHeight) : lineHeight_(std::max(lineHeight, 1)) { lines_.reserve(initialCapacity); }

void ResultsView::setUpScroller(platform::Scroller& scroller) const {
    scroller.setUnits(horizontalUnit, lineHeight_);
    scroller.setRanges(horizontalRange, 0);
}

void ResultsView::paint(platform::Surface& surface, const platform::Scroller& scroller) const {
    surface.selectFont(platform::Font::FixedPitch);
    const int first = scroller.position().y;
    const int last = first + scroller.page().height + 1;
    // The line numbers rise through the collection, so the band starts where a search finds it.
    const auto from = std::lower_bound(lines_.begin(), lines_.end(), first,
                                       [](const ReportLine& line, int number) { return line.lineNumber < number; });
    for (auto line = from; line != lines_.end() && line->lineNumber <= last; ++line) {
        std::string_view text = line->text;
        text.remove_suffix(std::min(text.size(), lineEndCharacters));
        surface.textOut({0, line->lineNumber * lineHeight_}, text);
    }
}

void ResultsView::resized(platform::Size client) {
    viewPageLines_ = static_cast<std::int16_t>(std::clamp(client.height / lineHeight_, 0, 32767));
}

void ResultsView::scrollForKey(Key key, platform::Scroller& scroller, int lineCount) {
    fitViewScroller(scroller, lineCount);
    const int page = scroller.page().height;
    switch (key) {
        case Key::PageUp: scroller.scrollBy(0, -page); break;
        case Key::PageDown: scroller.scrollBy(0, page); break;
        case Key::End: scrollToLastLine(scroller, lineCount); break;
        case Key::Home: scroller.scrollTo(0, 0); break;
        case Key::Left: scroller.scrollBy(-arrowColumns, 0); break;
        case Key::Up: scroller.scrollBy(0, -1); break;
        case Key::Right: scroller.scrollBy(arrowColumns, 0); break;
        case Key::Down: scroller.scrollBy(0, 1); break;
        case Key::Other: break;
    }
}

}  // namespace lumora::shell

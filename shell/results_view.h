#pragma once

#include <cstdint>

#include "driver/report_lines.h"
#include "platform/geometry.h"
#include "platform/scroller.h"
#include "platform/surface.h"
#include "platform/window.h"

namespace lumora::shell {

// The main window's client area: the report lines as a list that scrolls by whole lines
// vertically, as far as the last line (fitViewScroller, driver/report_lines.h), and by 8 pixels
// horizontally.
class ResultsView {
public:
    static constexpr int horizontalUnit = 8;
    static constexpr int horizontalRange = 80;
    static constexpr std::size_t initialCapacity = 100;

    // `lineHeight` is the height of one line of the fixed-pitch font, in pixels.
    explicit ResultsView(int lineHeight);

    // Units and ranges of the window's scroller, for an empty view.
    void setUpScroller(platform::Scroller& scroller) const;

    // Draws the lines that can be visible at the scroller's position, in document coordinates.
    void paint(platform::Surface& surface, const platform::Scroller& scroller) const;
    // A new client size: recomputes viewPageLines.
    void resized(platform::Size client);
    // Scrolls for a key of the keyboard, within a view of `lineCount` lines; End shows the last
    // line at the foot of the page.
    static void scrollForKey(platform::Key key, platform::Scroller& scroller, int lineCount);

    ReportLines& lines() { return lines_; }
    const ReportLines& lines() const { return lines_; }
    int lineHeight() const { return lineHeight_; }
    // Whole lines that fit in the client area; 0 until the first size change.
    const std::int16_t& viewPageLines() const { return viewPageLines_; }

private:
    ReportLines lines_;
    int lineHeight_;
    std::int16_t viewPageLines_ = 0;
};

}  // namespace lumora::shell

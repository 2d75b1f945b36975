#pragma once

#include <functional>

#include "platform/geometry.h"

namespace lumora::platform {

// The scroll state of a window whose document is larger than its client area. Positions and
// ranges count in units (a unit is `unit` pixels); every target is clamped to 0..range, and the
// page is the number of whole units the client area shows.
class Scroller {
public:
    Scroller() = default;
    Scroller(const Scroller&) = delete;
    Scroller& operator=(const Scroller&) = delete;

    void setUnits(int xUnit, int yUnit);     // pixels per unit; at least 1
    void setRanges(int xRange, int yRange);  // highest position; at least 0
    void setClientSize(Size client);         // recomputes the page sizes

    void scrollTo(int x, int y);
    void scrollBy(int dx, int dy);

    Point position() const { return {x_.position, y_.position}; }
    Size page() const { return {x_.page, y_.page}; }
    Size units() const { return {x_.unit, y_.unit}; }
    Size ranges() const { return {x_.range, y_.range}; }
    // Where the document's origin lies in client pixels: painting in document coordinates
    // shifted by this shows the scrolled view.
    Point origin() const { return {-x_.position * x_.unit, -y_.position * y_.unit}; }

    // Called after every change, so the window can move its scroll bars and repaint.
    void onChange(std::function<void()> changed) { changed_ = std::move(changed); }

private:
    struct Axis {
        int unit = 1;
        int range = 0;
        int position = 0;
        int page = 0;
        int clientPixels = 0;
        void clamp();
        void recomputePage() { page = clientPixels / unit; }
    };
    void changed();

    Axis x_;
    Axis y_;
    std::function<void()> changed_;
};

}  // namespace lumora::platform

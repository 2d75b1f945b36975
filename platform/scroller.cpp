#include "platform/scroller.h"

#include <algorithm>
#include <limits>

namespace lumora::platform {
namespace {

// Scroll targets come from sums such as a line count minus a page; keep them inside int.
int addClamped(int a, int b) {
    long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void Scroller::Axis::clamp() { position = std::clamp(position, 0, range); }

void Scroller::setUnits(int xUnit, int yUnit) {
    x_.unit = std::max(xUnit, 1);
    y_.unit = std::max(yUnit, 1);
    x_.recomputePage();
    y_.recomputePage();
    changed();
}

void Scroller::setRanges(int xRange, int yRange) {
    x_.range = std::max(xRange, 0);
    y_.range = std::max(yRange, 0);
    x_.clamp();
    y_.clamp();
    changed();
}

void Scroller::setClientSize(Size client) {
    x_.clientPixels = std::max(client.width, 0);
    y_.clientPixels = std::max(client.height, 0);
    x_.recomputePage();
    y_.recomputePage();
    changed();
}

void Scroller::scrollTo(int x, int y) {
    x_.position = x;
    y_.position = y;
    x_.clamp();
    y_.clamp();
    changed();
}

void Scroller::scrollBy(int dx, int dy) { scrollTo(addClamped(x_.position, dx), addClamped(y_.position, dy)); }

void Scroller::changed() {
    if (changed_) changed_();
}

}  // namespace lumora::platform

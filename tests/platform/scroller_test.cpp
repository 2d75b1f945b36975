#include "platform/scroller.h"

#include <gtest/gtest.h>

namespace lumora::platform {
namespace {

// A results view: 8-pixel columns up to 80, 16-pixel lines up to 200, 320 pixels of client height.
struct ViewScroller : testing::Test {
    ViewScroller() {
        scroller.setUnits(8, 16);
        scroller.setRanges(80, 200);
        scroller.setClientSize({560, 320});
    }
    Scroller scroller;
};

TEST_F(ViewScroller, PageIsTheWholeUnitsTheClientAreaShows) {
    EXPECT_EQ(scroller.page(), (Size{70, 20}));
    scroller.setClientSize({100, 170});
    EXPECT_EQ(scroller.page(), (Size{12, 10}));
}

TEST_F(ViewScroller, TargetsAreClampedToTheRanges) {
    struct Case {
        Point target;
        Point expected;
    };
    for (auto [target, expected] :
         {Case{{3, 50}, {3, 50}}, Case{{-5, -1}, {0, 0}}, Case{{81, 278}, {80, 200}}, Case{{80, 200}, {80, 200}}}) {
        scroller.scrollTo(target.x, target.y);
        EXPECT_EQ(scroller.position(), expected) << target.x << ", " << target.y;
    }
}

TEST_F(ViewScroller, ScrollingByStepsStopsAtTheEdges) {
    for (int i = 0; i < 16; ++i) scroller.scrollBy(5, 0);
    EXPECT_EQ(scroller.position().x, 80);
    EXPECT_EQ(scroller.origin(), (Point{-640, 0}));
    scroller.scrollBy(0, -20);
    EXPECT_EQ(scroller.position().y, 0);
    scroller.scrollBy(0, 2'000'000'000);
    scroller.scrollBy(0, 2'000'000'000);
    EXPECT_EQ(scroller.position().y, 200);
}

TEST_F(ViewScroller, ShrinkingTheRangePullsThePositionIn) {
    scroller.scrollTo(40, 150);
    scroller.setRanges(10, 100);
    EXPECT_EQ(scroller.position(), (Point{10, 100}));
}

TEST_F(ViewScroller, ReportsEveryChange) {
    int changes = 0;
    scroller.onChange([&] { ++changes; });
    scroller.scrollTo(1, 1);
    scroller.scrollBy(0, 1);
    scroller.setClientSize({10, 10});
    EXPECT_EQ(changes, 3);
}

TEST(Scroller, UnitsBelowOnePixelCountAsOne) {
    Scroller scroller;
    scroller.setUnits(0, -3);
    scroller.setClientSize({7, 9});
    EXPECT_EQ(scroller.units(), (Size{1, 1}));
    EXPECT_EQ(scroller.page(), (Size{7, 9}));
}

}  // namespace
}  // namespace lumora::platform

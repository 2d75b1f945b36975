#include <gtest/gtest.h>

#include "platform/scripted/recording_surface.h"
#include "shell/results_view.h"
#include "shell_fixture.h"

namespace lumora::shell::test {
namespace {

using platform::Key;
using platform::scripted::RecordingSurface;
using platform::scripted::TextOp;

constexpr int lineHeight = 16;

struct ViewTest : testing::Test {
    ViewTest() {
        view.setUpScroller(scroller);
        scroller.setClientSize({560, 20 * lineHeight});  // a page of 20 lines
    }
    void addLines(int count) {
        for (int n = 0; n < count; ++n)
            view.lines().push_back({static_cast<std::int16_t>(n), "row " + std::to_string(n) + "\r\n" + '\0'});
    }
    std::vector<TextOp> paint() {
        RecordingSurface surface({560, 320}, {14, 2, 7}, {13, 3, 8});
        view.paint(surface, scroller);
        return surface.texts();
    }

    ResultsView view{lineHeight};
    platform::Scroller scroller;
};

TEST_F(ViewTest, PaintsTheVisibleBandWithoutTheLineEnds) {
    addLines(50);
    fitViewScroller(scroller, 50);
    scroller.scrollTo(0, 5);
    auto texts = paint();
    ASSERT_EQ(texts.size(), 22u) << "lines 5 to 5 + 20 + 1";
    EXPECT_EQ(texts.front().text, "row 5");
    EXPECT_EQ(texts.front().at, (platform::Point{0, 5 * lineHeight})) << "document coordinates";
    EXPECT_EQ(texts.back().text, "row 26");
    for (const auto& text : texts) EXPECT_EQ(text.font, platform::Font::FixedPitch);
}

TEST_F(ViewTest, EdgeLines) {
    EXPECT_TRUE(paint().empty()) << "an empty collection paints nothing";
    view.lines().push_back({0, std::string("\r\n") + '\0'});
    view.lines().push_back({1, "x"});
    auto texts = paint();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "") << "only the end characters: an empty line";
    EXPECT_EQ(texts[0].at, (platform::Point{0, 0})) << "line 0 at the top edge";
    EXPECT_EQ(texts[1].text, "");
}

TEST_F(ViewTest, KeysScrollWithinTheRanges) {
    struct Case {
        const char* name;
        int lineCount;
        std::vector<Key> keys;
        platform::Point expected;
    };
    const std::vector<Case> cases{
        {"End of 300 lines shows the last at the foot of the page", 300, {Key::End}, {0, 280}},
        {"End of 100 lines", 100, {Key::End}, {0, 80}},
        {"Page Down stops at the last page", 30, {Key::PageDown, Key::PageDown}, {0, 10}},
        {"End of a short report goes to the top", 10, {Key::Down, Key::End}, {0, 0}},
        {"Right 16 times stops at 80 units", 0, std::vector<Key>(16, Key::Right), {80, 0}},
        {"Left from the edge", 0, {Key::Left}, {0, 0}},
        {"Right, Left", 0, {Key::Right, Key::Right, Key::Left}, {5, 0}},
        {"Page Down twice, Page Up", 100, {Key::PageDown, Key::PageDown, Key::PageUp}, {0, 20}},
        {"Down, Down, Up", 100, {Key::Down, Key::Down, Key::Up}, {0, 1}},
        {"Down with all lines on one page", 20, {Key::Down}, {0, 0}},
        {"Up from the top", 0, {Key::Up}, {0, 0}},
        {"Home", 100, {Key::Right, Key::PageDown, Key::Home}, {0, 0}},
        {"End goes to the left edge", 300, {Key::Right, Key::End}, {0, 280}},
        {"Other keys do nothing", 100, {Key::Down, Key::Other}, {0, 1}},
    };
    for (const auto& c : cases) {
        scroller.scrollTo(0, 0);
        for (auto key : c.keys) ResultsView::scrollForKey(key, scroller, c.lineCount);
        EXPECT_EQ(scroller.position(), c.expected) << c.name;
    }
}

TEST_F(ShellTest, TheWindowPaintsScrollsAndMeasuresItsPage) {
    start();
    for (std::int16_t n = 0; n < 300; ++n) main->reportLines().push_back({n, "line " + std::to_string(n) + "\r\n" + '\0'});
    state.run.counters.lineCount = 300;
    ui.windows.queue(ResizeClient{mainHandle(), {400, 160}});
    ui.windows.queue(PressKey{mainHandle(), platform::Key::End});
    loop();
    EXPECT_EQ(main->viewPageLines(), 10);
    EXPECT_EQ(main->scroller().position(), (platform::Point{0, 290}));
    auto texts = scripted().lastPaint()->texts();
    ASSERT_EQ(texts.size(), 10u);
    EXPECT_EQ(texts.front().text, "line 290");
    EXPECT_EQ(texts.front().at.y, 290 * 16);
    EXPECT_EQ(texts.back().text, "line 299");
}

TEST_F(ShellTest, AfterThreeLongRunsTheViewReachesTheNewestLine) {
    start();
    state.settings.NANG = 0;
    chooseModel(rows::sizeParameterRange, 101);
    const std::string endSeparator = " " + std::string(79, '=');  // as drawn: without its last three characters
    for (int run = 0; run < 3; ++run) finishedRun();
    const int lines = state.run.counters.lineCount;
    const int page = main->scroller().page().height;
    ASSERT_GT(lines, 3 * 101);
    ASSERT_EQ(main->reportLines().back().lineNumber, lines - 1);

    // The bottom line the window last painted wholly inside its client area.
    auto bottomOfLastPaint = [&] {
        const int top = main->scroller().position().y;
        const auto texts = scripted().lastPaint()->texts();
        std::vector<std::string> whole;  // lines that lie wholly inside the client area
        for (const auto& t : texts)
            if (t.at.y >= top * 16 && t.at.y + 16 <= (top + page) * 16) whole.push_back(t.text);
        return whole.empty() ? std::string() : whole.back();
    };
    EXPECT_EQ(main->scroller().position().y, lines - page) << "the run scrolled to its end";
    EXPECT_EQ(bottomOfLastPaint(), endSeparator) << "its last line shows in full";

    ui.windows.queue(PressKey{mainHandle(), platform::Key::Home});
    ui.windows.queue(PressKey{mainHandle(), platform::Key::End});
    loop();
    EXPECT_EQ(main->scroller().position().y, lines - page);
    EXPECT_EQ(bottomOfLastPaint(), endSeparator) << "End shows the newest line in full";
    const auto& newestRow = main->reportLines()[static_cast<std::size_t>(lines - 2)].text;
    EXPECT_EQ(newestRow.substr(0, 10), " 1.010E+02");

    ui.windows.queue(PressKey{mainHandle(), platform::Key::PageDown});
    loop();
    EXPECT_EQ(main->scroller().position().y, lines - page) << "nothing lies beyond";
}

}  // namespace
}  // namespace lumora::shell::test

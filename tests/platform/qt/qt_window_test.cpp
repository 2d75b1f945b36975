#include <gtest/gtest.h>

#include <QProgressBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include "../recording_handler.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_surface.h"
#include "resources/catalog.h"

namespace lumora::platform::qt {
namespace {

using platform::test::RecordingHandler;

struct QtWindowTest : testing::Test {
    QtWindowTest() {
        handler.onPaint = [](Surface& surface) { surface.textOut({0, 0}, "line 0"); };
        window->show();
    }
    void SetUp() override { ASSERT_TRUE(QTest::qWaitForWindowExposed(qtWindow().frame())); }
    QtWindow& qtWindow() { return dynamic_cast<QtWindow&>(*window); }
    QScrollBar* scrollBar(Qt::Orientation orientation) {
        for (auto* bar : qtWindow().frame()->findChildren<QScrollBar*>())
            if (bar->orientation() == orientation) return bar;
        return nullptr;
    }

    QtPlatform ui{resources::catalog()};
    RecordingHandler handler;
    std::unique_ptr<Window> window = ui.services().windows.create(
        {"* Lumora 4.2 *", {50, 50}, {560, 400}, "LUMORA_1", "LUMORA_1", {}, true, true}, handler);
};

TEST_F(QtWindowTest, PaintsOnRequestAndReportsItsClientSize) {
    EXPECT_EQ(qtWindow().frame()->windowTitle(), "* Lumora 4.2 *");
    EXPECT_FALSE(qtWindow().frame()->windowIcon().isNull());
    ASSERT_FALSE(handler.sizes.empty());
    EXPECT_EQ(handler.sizes.back(), window->clientSize());
    EXPECT_LT(window->clientSize().height, 400) << "the menu bar and a scroll bar take their share";
    handler.paintedAreas.clear();
    window->invalidate(Erase::Yes);
    window->updateNow();
    ASSERT_EQ(handler.paintedAreas.size(), 1u);
    EXPECT_EQ(handler.paintedAreas[0], (Rect{0, 0, window->clientSize().width, window->clientSize().height}));
}

TEST_F(QtWindowTest, ScrollBarsFollowTheScrollerAndDriveIt) {
    Scroller& scroller = *window->scroller();
    scroller.setUnits(8, 16);
    scroller.setRanges(80, 200);
    scroller.scrollTo(5, 7);
    QScrollBar* vertical = scrollBar(Qt::Vertical);
    ASSERT_NE(vertical, nullptr);
    ASSERT_NE(scrollBar(Qt::Horizontal), nullptr);
    EXPECT_EQ(vertical->maximum(), 200);
    EXPECT_EQ(vertical->value(), 7);
    EXPECT_EQ(scrollBar(Qt::Horizontal)->value(), 5);
    vertical->setValue(250);
    EXPECT_EQ(scroller.position(), (Point{5, 200}));
    handler.paintedAreas.clear();
    window->updateNow();
    ASSERT_EQ(handler.paintedAreas.size(), 1u);
    EXPECT_EQ(handler.paintedAreas[0].top, 200 * 16) << "painting takes document coordinates";
}

TEST_F(QtWindowTest, KeysReachTheHandler) {
    QTest::keyClick(qtWindow().canvas(), Qt::Key_PageDown);
    QTest::keyClick(qtWindow().canvas(), Qt::Key_A);
    EXPECT_EQ(handler.keys, (std::vector<Key>{Key::PageDown, Key::Other}));
}

TEST_F(QtWindowTest, TheFramesCloseCommandAsksAndTheLoopEndsWithTheWindow) {
    handler.allowClose = false;
    qtWindow().frame()->close();
    EXPECT_TRUE(window->exists());
    EXPECT_TRUE(qtWindow().frame()->isVisible());
    handler.allowClose = true;
    QTimer::singleShot(0, [&] { qtWindow().frame()->close(); });
    EXPECT_EQ(ui.services().windows.runMessageLoop(*window), LoopEnd::MainWindowDestroyed);
    EXPECT_FALSE(window->exists());
    EXPECT_EQ(handler.closeQuestions, 2);
    EXPECT_EQ(handler.destroyedCalls, 1);
}

TEST_F(QtWindowTest, PopupsGoWithTheirParent) {
    RecordingHandler graphHandler;
    std::unique_ptr<Window> graph = ui.services().windows.create(
        {"Lumora Graphs", {100, 30}, {400, 430}, "GRAPH", "", window->handle(), false, false}, graphHandler);
    graph->show();
    auto& frame = *dynamic_cast<QtWindow&>(*graph).frame();
    EXPECT_EQ(frame.parentWidget(), qtWindow().frame());
    EXPECT_EQ(frame.size(), QSize(400, 430));
    EXPECT_EQ(frame.minimumSize(), frame.maximumSize()) << "not resizable";
    EXPECT_EQ(graph->scroller(), nullptr);
    ASSERT_NE(graph->menu(), nullptr);
    graphHandler.onDestroyed = [&] { graph.reset(); };
    window->destroy();
    EXPECT_EQ(graph, nullptr);
    EXPECT_EQ(handler.destroyedCalls, 1);
}

TEST_F(QtWindowTest, PaintSurfacesCanBeCopiedFrom) {
    std::unique_ptr<MemorySurface> picture;
    handler.onPaint = [&](Surface& surface) {
        surface.moveTo({0, 3});
        surface.lineTo({20, 3});
        if (!picture) picture = surface.createMemorySurface({30, 30});
        picture->copyFrom(surface, {0, 0, 30, 30}, {0, 0});
    };
    window->invalidate(Erase::Yes);
    window->updateNow();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(dynamic_cast<QtImageSurface&>(*picture).image().pixel(10, 3), qRgb(0, 0, 0));
}

}  // namespace
}  // namespace lumora::platform::qt

namespace lumora::platform::qt {
namespace {

TEST(QtStatusLine, ShowsProgressWithABarAndNoticesWithout) {
    QtPlatform ui{resources::catalog()};
    test::RecordingHandler handler;
    WindowAttributes attributes{"status", {50, 50}, {560, 400}, "", "", {}, true, true};
    attributes.statusLine = true;
    std::unique_ptr<Window> window = ui.services().windows.create(attributes, handler);
    window->show();
    auto& qtWindow = dynamic_cast<QtWindow&>(*window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(qtWindow.frame()));
    QStatusBar* line = qtWindow.frame()->statusBar();
    auto* bar = line->findChild<QProgressBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(line->isVisible()) << "there from the start, so the client area keeps its size";
    const Size client = window->clientSize();

    window->showStatus({"Run: 3 of 4 sizes done   0.6 s", 3, 4});
    EXPECT_EQ(line->currentMessage(), "Run: 3 of 4 sizes done   0.6 s");
    EXPECT_TRUE(bar->isVisibleTo(line));
    EXPECT_EQ(bar->value(), 3 * bar->maximum() / 4);
    EXPECT_EQ(window->clientSize(), client);

    window->showStatus({"Run stopped", 0, 0, true});
    EXPECT_EQ(line->currentMessage(), "Run stopped");
    EXPECT_FALSE(bar->isVisibleTo(line));
    window->showStatus({});
    EXPECT_EQ(line->currentMessage(), "");

    // A window without a status line ignores it.
    std::unique_ptr<Window> plain =
        ui.services().windows.create({"plain", {50, 50}, {300, 200}, "", "", {}, false, true}, handler);
    plain->showStatus({"nothing", 1, 2});
    EXPECT_EQ(dynamic_cast<QtWindow&>(*plain).frame()->findChild<QStatusBar*>(), nullptr);
}

}  // namespace
}  // namespace lumora::platform::qt

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/menu.h"
#include "platform/scripted/scripted_platform.h"
#include "platform/scripted/temporary_folder.h"
#include "recording_handler.h"
#include "test_resources.h"

namespace lumora::platform::scripted {
namespace {

using test::RecordingHandler;

WindowAttributes mainAttributes() { return {"Main", {50, 50}, {560, 400}, "main", "", {}, true, true}; }

struct ScriptedWindowTest : testing::Test {
    ScriptedWindowTest() { window->show(); }
    ScriptedWindow& scripted() { return *ui.windows.find(window->handle()); }
    void choose(CommandId id, int atPumpCall = 0) { ui.windows.queue(ChooseCommand{window->handle(), id}, atPumpCall); }

    TemporaryFolder folder;
    ScriptedPlatform ui{test::catalog, folder.path()};
    RecordingHandler handler;
    std::unique_ptr<Window> window = ui.windows.create(mainAttributes(), handler);
};

TEST_F(ScriptedWindowTest, GrayedItemsSendNoCommand) {
    Menu& menu = *window->menu();
    menu.enableCommand(401, false);
    menu.enableTopLevel(1, false);  // the Model popup
    choose(401);
    choose(110);
    choose(999);
    choose(105);
    ui.pump.dispatchWaiting();
    EXPECT_EQ(handler.commands, (std::vector<CommandId>{999, 105}));
    EXPECT_EQ(scripted().refusedCommands(), 2);
    EXPECT_FALSE(menu.commandEnabled(401));
    EXPECT_FALSE(menu.topLevelEnabled(1));
    EXPECT_TRUE(menu.commandEnabled(110)) << "the item itself stays enabled inside its grayed popup";

    menu.enableCommand(401, true);
    menu.enableTopLevel(1, true);
    choose(401);
    choose(120);
    ui.pump.dispatchWaiting();
    EXPECT_EQ(handler.commands, (std::vector<CommandId>{999, 105, 401, 120}));
}

TEST_F(ScriptedWindowTest, CheckMarksFollowTheirPositions) {
    Menu& menu = *window->menu();
    menu.checkAt(1, 1, true);
    EXPECT_TRUE(menu.checkedAt(1, 1));
    EXPECT_FALSE(menu.checkedAt(1, 0));
    menu.checkAt(1, 1, false);
    menu.checkAt(1, 0, true);
    menu.checkAt(9, 0, true);  // no such popup
    menu.checkAt(1, 5, true);  // no such item
    EXPECT_TRUE(menu.checkedAt(1, 0));
    EXPECT_FALSE(menu.checkedAt(1, 1));
    EXPECT_FALSE(menu.checkedAt(1, 5));
    menu.redraw();
    EXPECT_EQ(scripted().scriptedMenu()->redraws(), 1);
}

TEST_F(ScriptedWindowTest, ACommandTheMenuLacksIsAScriptError) {
    choose(777);
    EXPECT_NONFATAL_FAILURE(ui.pump.dispatchWaiting(), "command 777");
}

TEST_F(ScriptedWindowTest, PaintsAreRecordedInDocumentCoordinates) {
    handler.onPaint = [](Surface& surface) {
        surface.selectFont(Font::FixedPitch);
        surface.textOut({0, 32}, "line 2");
        surface.selectPen({PenStyle::Dash, {255, 0, 0}, 1});
        surface.moveTo({70, 340});
        surface.lineTo({350, 340});
    };
    window->scroller()->setUnits(8, 16);
    window->scroller()->setRanges(80, 200);
    window->scroller()->scrollTo(0, 2);
    window->updateNow();
    const RecordingSurface* paint = scripted().lastPaint();
    ASSERT_NE(paint, nullptr);
    EXPECT_TRUE(scripted().lastPaintErased());
    ASSERT_EQ(paint->texts().size(), 1u);
    EXPECT_EQ(paint->texts()[0].at, (Point{0, 32}));
    EXPECT_EQ(paint->texts()[0].font, Font::FixedPitch);
    ASSERT_EQ(paint->lines().size(), 1u);
    EXPECT_EQ(paint->lines()[0].from, (Point{70, 340}));
    EXPECT_EQ(paint->lines()[0].pen.style, PenStyle::Dash);
    EXPECT_EQ(handler.paintedAreas.back(), (Rect{0, 32, 560, 400})) << "the view's top two lines are scrolled away";

    int paints = scripted().paints();
    window->updateNow();
    EXPECT_EQ(scripted().paints(), paints) << "nothing invalid, nothing painted";
    window->invalidate(Erase::No);
    ui.pump.dispatchWaiting();
    EXPECT_EQ(scripted().paints(), paints + 1);
    EXPECT_FALSE(scripted().lastPaintErased());
}

TEST_F(ScriptedWindowTest, SizeAndKeyEventsReachTheHandlerAndThePage) {
    EXPECT_EQ(handler.sizes, (std::vector<Size>{{560, 400}})) << "once when shown";
    window->scroller()->setUnits(8, 16);
    ui.windows.queue(ResizeClient{window->handle(), {400, 160}});
    ui.windows.queue(PressKey{window->handle(), Key::End});
    ui.pump.dispatchWaiting();
    EXPECT_EQ(handler.sizes.back(), (Size{400, 160}));
    EXPECT_EQ(window->clientSize(), (Size{400, 160}));
    EXPECT_EQ(window->scroller()->page(), (Size{50, 10}));
    EXPECT_EQ(handler.keys, (std::vector<Key>{Key::End}));
}

TEST_F(ScriptedWindowTest, TheMessageLoopEndsWhenTheMainWindowIsDestroyed) {
    handler.onCommand = [&](CommandId id) {
        if (id == 105) window->destroy();
    };
    choose(101);
    choose(105);
    choose(101);
    EXPECT_EQ(ui.windows.runMessageLoop(*window), LoopEnd::MainWindowDestroyed);
    EXPECT_EQ(handler.commands, (std::vector<CommandId>{101, 105}));
    EXPECT_EQ(handler.destroyedCalls, 1);
    EXPECT_EQ(ui.windows.queued(), 1u);
    EXPECT_FALSE(window->exists());
}

TEST_F(ScriptedWindowTest, TheFramesCloseCommandAsksTheWindowFirst) {
    handler.allowClose = false;
    ui.windows.queue(CloseFrame{window->handle()});
    EXPECT_EQ(ui.windows.runMessageLoop(*window), LoopEnd::ScriptExhausted);
    EXPECT_TRUE(window->exists());
    handler.allowClose = true;
    ui.windows.queue(CloseFrame{window->handle()});
    EXPECT_EQ(ui.windows.runMessageLoop(*window), LoopEnd::MainWindowDestroyed);
    EXPECT_EQ(handler.closeQuestions, 2);
}

// A long command handler keeps the window alive through the pump; STOP, chosen by the user at
// the pump's third call, is seen by the loop right after that call.
TEST_F(ScriptedWindowTest, ALongCommandSeesSTOPThroughThePump) {
    bool stopRequested = false;
    int passes = 0;
    handler.onCommand = [&](CommandId id) {
        if (id == 999) stopRequested = true;
        if (id != 401) return;
        window->menu()->enableCommand(401, false);
        for (passes = 1; passes <= 10; ++passes) {
            ui.pump.dispatchWaiting();
            if (stopRequested) break;
        }
        window->menu()->enableCommand(401, true);
    };
    choose(401);
    choose(401, 1);  // a second Run while running: grayed
    choose(999, 3);
    EXPECT_EQ(ui.windows.runMessageLoop(*window), LoopEnd::ScriptExhausted);
    EXPECT_EQ(passes, 3);
    EXPECT_EQ(handler.commands, (std::vector<CommandId>{401, 999}));
    EXPECT_EQ(scripted().refusedCommands(), 1);
}

TEST_F(ScriptedWindowTest, PopupsGoWithTheirParentAndMayBeDeletedWhenTheyHearIt) {
    RecordingHandler graphHandler;
    WindowAttributes graph{"Graphs", {100, 30}, {400, 430}, "MAIN", "", window->handle(), false, false};
    std::unique_ptr<Window> popup = ui.windows.create(graph, graphHandler);
    popup->show();
    EXPECT_EQ(ui.windows.newest(), ui.windows.find(popup->handle()));
    graphHandler.onDestroyed = [&] { popup.reset(); };
    window->destroy();
    EXPECT_EQ(popup, nullptr);
    EXPECT_EQ(graphHandler.destroyedCalls, 1);
    EXPECT_EQ(handler.destroyedCalls, 1);
}

TEST_F(ScriptedWindowTest, DeletingAWindowDestroysItWithoutCallingItsOwnHandler) {
    window.reset();
    EXPECT_EQ(handler.destroyedCalls, 0);
    EXPECT_EQ(ui.windows.newest(), nullptr);
}

TEST_F(ScriptedWindowTest, AWindowWithoutAMenuOrScrollBarsHasNeither) {
    RecordingHandler other;
    auto plain = ui.windows.create({"Plain", {}, {100, 100}, "", "", {}, false, true}, other);
    EXPECT_EQ(plain->menu(), nullptr);
    EXPECT_EQ(plain->scroller(), nullptr);
    auto unknownMenu = ui.windows.create({"Plain", {}, {100, 100}, "NO_SUCH_MENU", "", {}, false, true}, other);
    EXPECT_EQ(unknownMenu->menu(), nullptr);
}

}  // namespace
}  // namespace lumora::platform::scripted

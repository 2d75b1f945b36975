#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>

#include "../recording_handler.h"
#include "platform/qt/qt_platform.h"
#include "resources/catalog.h"
#include "resources/ids.h"

namespace lumora::platform::qt {
namespace {

namespace command = resources::command;
using platform::test::RecordingHandler;

struct QtMainMenu : testing::Test {
    QtMainMenu() { window->show(); }
    QtWindow& qtWindow() { return dynamic_cast<QtWindow&>(*window); }
    QAction* commandAction(CommandId id) {
        for (QAction* action : qtWindow().frame()->findChildren<QAction*>())
            if (!action->menu() && !action->isSeparator() && action->data().toInt() == id) return action;
        return nullptr;
    }

    QtPlatform ui{resources::catalog()};
    RecordingHandler handler;
    std::unique_ptr<Window> window = ui.services().windows.create(
        {"* Lumora 4.2 *", {50, 50}, {560, 400}, "LUMORA_1", "LUMORA_1", {}, true, true}, handler);
};

// Walks the Qt actions next to the resource entries, checking kind, text and id in order.
void expectSameEntries(const QList<QAction*>& actions, std::span<const MenuEntry> entries) {
    ASSERT_EQ(static_cast<std::size_t>(actions.size()), entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const MenuEntry& entry = entries[i];
        QAction* action = actions[static_cast<qsizetype>(i)];
        SCOPED_TRACE(std::string(entry.text));
        EXPECT_EQ(action->isSeparator(), entry.kind == MenuEntryKind::Separator);
        if (entry.kind == MenuEntryKind::Separator) continue;
        EXPECT_EQ(action->text().toStdString(), entry.text);
        ASSERT_EQ(action->menu() != nullptr, entry.kind == MenuEntryKind::Popup);
        if (action->menu())
            expectSameEntries(action->menu()->actions(), entry.entries);
        else
            EXPECT_EQ(action->data().toInt(), entry.id);
    }
}

TEST_F(QtMainMenu, HasEveryPopupAndItemOfTheResourceInOrder) {
    QMenuBar* bar = qtWindow().frame()->menuBar();
    auto* corner = qobject_cast<QMenuBar*>(bar->cornerWidget(Qt::TopRightCorner));
    ASSERT_NE(corner, nullptr) << "Help sits at the right end of the bar";
    QList<QAction*> topLevel = bar->actions() + corner->actions();
    expectSameEntries(topLevel, findMenu(resources::catalog(), "LUMORA_1")->bar);
    EXPECT_EQ(bar->actions().size(), 7);
}

TEST_F(QtMainMenu, GrayedItemsSendNothing) {
    Menu& menu = *window->menu();
    menu.enableCommand(command::run, false);
    menu.enableTopLevel(1, false);
    commandAction(command::run)->trigger();
    EXPECT_TRUE(handler.commands.empty());
    EXPECT_FALSE(menu.commandEnabled(command::run));
    EXPECT_FALSE(qtWindow().frame()->menuBar()->actions()[1]->isEnabled()) << "the Model popup's title";
    EXPECT_FALSE(menu.topLevelEnabled(1));
    menu.enableCommand(command::run, true);
    commandAction(command::run)->trigger();
    commandAction(command::stop)->trigger();
    EXPECT_EQ(handler.commands, (std::vector<CommandId>{command::run, command::stop}));
}

TEST_F(QtMainMenu, CheckMarksAreTheProgramsAloneToSet) {
    Menu& menu = *window->menu();
    menu.checkAt(1, 9, true);
    EXPECT_TRUE(menu.checkedAt(1, 9));
    EXPECT_TRUE(commandAction(command::modelHybrid)->isChecked());
    commandAction(command::modelHybrid)->trigger();
    commandAction(command::modelSingleSize)->trigger();
    EXPECT_TRUE(menu.checkedAt(1, 9)) << "choosing a checked item does not clear its mark";
    EXPECT_FALSE(menu.checkedAt(1, 0)) << "nor does choosing another item set one";
    menu.checkAt(1, 9, false);
    EXPECT_FALSE(commandAction(command::modelHybrid)->isChecked());
    EXPECT_EQ(handler.commands, (std::vector<CommandId>{command::modelHybrid, command::modelSingleSize}));
}

TEST_F(QtMainMenu, ACommandMayDeleteItsWindow) {
    handler.onCommand = [&](CommandId id) {
        if (id == command::fileExit) window->destroy();
    };
    handler.onDestroyed = [&] { window.reset(); };
    commandAction(command::fileExit)->trigger();
    EXPECT_EQ(window, nullptr);
    EXPECT_EQ(handler.destroyedCalls, 1);
}

}  // namespace
}  // namespace lumora::platform::qt

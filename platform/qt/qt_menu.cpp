#include "platform/qt/qt_menu.h"

#include <QMenu>

#include "platform/qt/qt_text.h"

namespace lumora::platform::qt {
namespace {

std::vector<QAction*> actionsOf(const QMenu& menu) {
    const QList<QAction*> actions = menu.actions();
    return {actions.begin(), actions.end()};
}

template <typename Actions>
QAction* at(const Actions& actions, int position) {
    return position >= 0 && static_cast<std::size_t>(position) < actions.size()
               ? actions[static_cast<std::size_t>(position)]
               : nullptr;
}

}  // namespace

QtMenu::QtMenu(const MenuTemplate& menu, QMainWindow& frame, std::function<void(CommandId)> command)
    : frame_(frame), command_(std::move(command)) {
    frame.menuBar()->setNativeMenuBar(false);
    for (const auto& entry : menu.bar) {
        QAction* action = addEntry(entry.rightAligned ? cornerBar() : *frame.menuBar(), entry);
        topLevel_.push_back(action);
        popupEntries_.push_back(action->menu() ? actionsOf(*action->menu()) : std::vector<QAction*>{});
    }
}

QMenuBar& QtMenu::cornerBar() {
    if (!corner_) {
        corner_ = new QMenuBar(frame_.menuBar());
        corner_->setNativeMenuBar(false);
        frame_.menuBar()->setCornerWidget(corner_, Qt::TopRightCorner);
    }
    return *corner_;
}

QAction* QtMenu::addEntry(QWidget& menu, const MenuEntry& entry) {
    QAction* action = nullptr;
    switch (entry.kind) {
        case MenuEntryKind::Separator:
            action = new QAction(&menu);
            action->setSeparator(true);
            break;
        case MenuEntryKind::Popup: {
            auto* popup = new QMenu(toQt(entry.text), &menu);
            for (const auto& inner : entry.entries) addEntry(*popup, inner);
            action = popup->menuAction();
            break;
        }
        case MenuEntryKind::Command: action = commandAction(menu, entry); break;
    }
    menu.addAction(action);
    return action;
}

QAction* QtMenu::commandAction(QWidget& menu, const MenuEntry& entry) {
    auto* action = new QAction(toQt(entry.text), &menu);
    action->setData(entry.id);
    commands_.emplace(entry.id, action);
    QObject::connect(action, &QAction::triggered, connections_.get(), [this, action, id = entry.id] {
        action->setChecked(action->isCheckable());  // check marks are the program's alone to set
        auto command = command_;                    // a copy: the command may delete this menu
        if (action->isEnabled()) command(id);
    });
    return action;
}

QAction* QtMenu::itemAt(int popupPosition, int itemPosition) const {
    if (popupPosition < 0 || static_cast<std::size_t>(popupPosition) >= popupEntries_.size()) return nullptr;
    return at(popupEntries_[static_cast<std::size_t>(popupPosition)], itemPosition);
}

void QtMenu::enableCommand(CommandId id, bool enabled) {
    auto [first, last] = commands_.equal_range(id);
    for (auto it = first; it != last; ++it) it->second->setEnabled(enabled);
}

void QtMenu::enableTopLevel(int position, bool enabled) {
    if (QAction* action = at(topLevel_, position)) action->setEnabled(enabled);
}

// Only a checked item is checkable, so unchecked items show no empty box and a click cannot
// toggle a mark by itself.
void QtMenu::checkAt(int popupPosition, int itemPosition, bool checked) {
    QAction* action = itemAt(popupPosition, itemPosition);
    if (!action || action->isSeparator() || action->menu()) return;
    action->setCheckable(checked);
    action->setChecked(checked);
}

void QtMenu::redraw() {
    frame_.menuBar()->update();
    if (corner_) corner_->update();
}

bool QtMenu::commandEnabled(CommandId id) const {
    auto [first, last] = commands_.equal_range(id);
    for (auto it = first; it != last; ++it)
        if (it->second->isEnabled()) return true;
    return false;
}

bool QtMenu::topLevelEnabled(int position) const {
    QAction* action = at(topLevel_, position);
    return action && action->isEnabled();
}

bool QtMenu::checkedAt(int popupPosition, int itemPosition) const {
    QAction* action = itemAt(popupPosition, itemPosition);
    return action && action->isChecked();
}

}  // namespace lumora::platform::qt

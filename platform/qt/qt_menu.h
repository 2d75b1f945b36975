#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/menu.h"
#include "platform/resource.h"

namespace lumora::platform::qt {

// A frame's menu bar built from a menu resource. Entries the resource places at the right end
// go into a second bar in the frame's top-right corner; positions count across both bars.
// Each command action carries its id in QAction::data().
class QtMenu final : public Menu {
public:
    QtMenu(const MenuTemplate& menu, QMainWindow& frame, std::function<void(CommandId)> command);

    void enableCommand(CommandId id, bool enabled) override;
    void enableTopLevel(int position, bool enabled) override;
    void checkAt(int popupPosition, int itemPosition, bool checked) override;
    void redraw() override;
    bool commandEnabled(CommandId id) const override;
    bool topLevelEnabled(int position) const override;
    bool checkedAt(int popupPosition, int itemPosition) const override;

    // The top-level entries by position: command actions, or the popups' menu actions.
    const std::vector<QAction*>& topLevel() const { return topLevel_; }

private:
    QMenuBar& cornerBar();
    QAction* addEntry(QWidget& menu, const MenuEntry& entry);
    QAction* commandAction(QWidget& menu, const MenuEntry& entry);
    QAction* itemAt(int popupPosition, int itemPosition) const;

    QMainWindow& frame_;
    std::function<void(CommandId)> command_;
    std::unique_ptr<QObject> connections_ = std::make_unique<QObject>();  // ends them with this menu
    QMenuBar* corner_ = nullptr;
    std::vector<QAction*> topLevel_;
    std::vector<std::vector<QAction*>> popupEntries_;  // by top-level position; empty for commands
    std::multimap<CommandId, QAction*> commands_;
};

}  // namespace lumora::platform::qt

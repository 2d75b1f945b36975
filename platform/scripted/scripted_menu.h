#pragma once

#include <string>
#include <vector>

#include "platform/menu.h"
#include "platform/resource.h"

namespace lumora::platform::scripted {

// The state of a menu bar built from a menu resource: what a test reads back.
class ScriptedMenu final : public Menu {
public:
    explicit ScriptedMenu(const MenuTemplate& menu);

    void enableCommand(CommandId id, bool enabled) override;
    void enableTopLevel(int position, bool enabled) override;
    void checkAt(int popupPosition, int itemPosition, bool checked) override;
    void redraw() override { ++redraws_; }
    bool commandEnabled(CommandId id) const override;
    bool topLevelEnabled(int position) const override;
    bool checkedAt(int popupPosition, int itemPosition) const override;

    bool contains(CommandId id) const;
    // Whether choosing `id` reaches the window: the item and every popup above it are enabled.
    bool sends(CommandId id) const;
    int redraws() const { return redraws_; }

private:
    struct Node {
        MenuEntryKind kind;
        std::string text;
        CommandId id;
        bool enabled = true;
        bool checked = false;
        std::vector<Node> entries;
    };
    static std::vector<Node> build(std::span<const MenuEntry> entries);

    std::vector<Node> bar_;
    int redraws_ = 0;
};

}  // namespace lumora::platform::scripted

#include "platform/scripted/scripted_menu.h"

namespace lumora::platform::scripted {
namespace {

template <typename Nodes>
auto* entryAt(Nodes& nodes, int position) {
    return position >= 0 && static_cast<std::size_t>(position) < nodes.size()
               ? &nodes[static_cast<std::size_t>(position)]
               : nullptr;
}

template <typename Nodes>
auto* itemAt(Nodes& bar, int popupPosition, int itemPosition) {
    auto* popup = entryAt(bar, popupPosition);
    return popup ? entryAt(popup->entries, itemPosition) : nullptr;
}

// Calls visit(node, ancestorsEnabled) for every command item with this id, at any depth;
// true when any visit answered true.
template <typename Nodes, typename Visit>
bool anyCommand(Nodes& nodes, CommandId id, bool ancestorsEnabled, Visit visit) {
    bool any = false;
    for (auto& node : nodes) {
        if (node.kind == MenuEntryKind::Popup)
            any = anyCommand(node.entries, id, ancestorsEnabled && node.enabled, visit) || any;
        else if (node.kind == MenuEntryKind::Command && node.id == id)
            any = visit(node, ancestorsEnabled) || any;
    }
    return any;
}

}  // namespace

ScriptedMenu::ScriptedMenu(const MenuTemplate& menu) : bar_(build(menu.bar)) {}

std::vector<ScriptedMenu::Node> ScriptedMenu::build(std::span<const MenuEntry> entries) {
    std::vector<Node> nodes;
    for (const auto& entry : entries)
        nodes.push_back(Node{entry.kind, std::string(entry.text), entry.id, true, false, build(entry.entries)});
    return nodes;
}

void ScriptedMenu::enableCommand(CommandId id, bool enabled) {
    anyCommand(bar_, id, true, [enabled](Node& node, bool) {
        node.enabled = enabled;
        return true;
    });
}

void ScriptedMenu::enableTopLevel(int position, bool enabled) {
    if (auto* node = entryAt(bar_, position)) node->enabled = enabled;
}

void ScriptedMenu::checkAt(int popupPosition, int itemPosition, bool checked) {
    if (auto* node = itemAt(bar_, popupPosition, itemPosition)) node->checked = checked;
}

bool ScriptedMenu::commandEnabled(CommandId id) const {
    return anyCommand(bar_, id, true, [](const Node& node, bool) { return node.enabled; });
}

bool ScriptedMenu::topLevelEnabled(int position) const {
    const auto* node = entryAt(bar_, position);
    return node && node->enabled;
}

bool ScriptedMenu::checkedAt(int popupPosition, int itemPosition) const {
    const auto* node = itemAt(bar_, popupPosition, itemPosition);
    return node && node->checked;
}

bool ScriptedMenu::contains(CommandId id) const {
    return anyCommand(bar_, id, true, [](const Node&, bool) { return true; });
}

bool ScriptedMenu::sends(CommandId id) const {
    return anyCommand(bar_, id, true,
                      [](const Node& node, bool ancestorsEnabled) { return ancestorsEnabled && node.enabled; });
}

}  // namespace lumora::platform::scripted

#include "platform/resource.h"

#include <algorithm>

#include "platform/names.h"

namespace lumora::platform {
namespace {

template <typename T>
const T* findNamed(std::span<const T> items, std::string_view name) {
    auto found = std::ranges::find_if(items, [name](const T& item) { return equalIgnoringCase(item.name, name); });
    return found == items.end() ? nullptr : &*found;
}

}  // namespace

const MenuTemplate* findMenu(const ResourceCatalog& catalog, std::string_view name) {
    return findNamed(catalog.menus, name);
}

const DialogTemplate* findDialog(const ResourceCatalog& catalog, std::string_view name) {
    return findNamed(catalog.dialogs, name);
}

const IconTemplate* findIcon(const ResourceCatalog& catalog, std::string_view name) {
    return findNamed(catalog.icons, name);
}

const ControlTemplate* findControl(const DialogTemplate& dialog, ControlId id) {
    if (id == noControlId) return nullptr;
    auto found = std::ranges::find(dialog.controls, id, &ControlTemplate::id);
    return found == dialog.controls.end() ? nullptr : &*found;
}

bool isButton(ControlKind kind) { return kind == ControlKind::Button || kind == ControlKind::DefaultButton; }

}  // namespace lumora::platform

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/handles.h"

// Menu, dialog and icon resources: plain constant data that both window systems build from.
// Texts stand as the user sees them, "&" marking the mnemonic that follows it.
namespace lumora::platform {

enum class MenuEntryKind {
    Command,    // an item that sends its id to the window
    Separator,  // a dividing line; takes a position like any entry
    Popup,      // a titled list of further entries
};

struct MenuEntry {
    MenuEntryKind kind = MenuEntryKind::Command;
    std::string_view text;
    CommandId id = 0;
    std::span<const MenuEntry> entries{};  // a popup's entries, in order
    bool rightAligned = false;             // a top-level entry placed at the right end of the bar
};

struct MenuTemplate {
    std::string_view name;
    std::span<const MenuEntry> bar;  // the top-level entries, by position from 0
};

enum class ControlKind {
    Edit,           // a one-line text field
    Button,         // a push button; pressing it sends its id to the dialog procedure
    DefaultButton,  // the push button that Enter presses
    CheckBox,       // an automatic check box: a click toggles it, the procedure reads the state
    Text,           // a static label, left-aligned, wrapped within its rectangle
    EtchedLine,     // a sunken dividing line, horizontal or vertical by its longer side
    Icon,           // an icon resource, named by the control's text
};

// Position and size in dialog units: a quarter of the dialog font's average character width
// horizontally, an eighth of its height vertically.
struct DialogRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

inline constexpr ControlId noControlId = -1;  // labels and lines that the procedure never names

struct ControlTemplate {
    ControlKind kind = ControlKind::Text;
    ControlId id = noControlId;
    std::string_view text;
    DialogRect rect;
    std::size_t maxLength = 0;  // an edit field takes at most this many characters; 0: no limit
};

struct DialogTemplate {
    std::string_view name;
    std::string_view caption;
    int width = 0;   // dialog units
    int height = 0;  // dialog units
    std::span<const ControlTemplate> controls;
};

// One colour of an icon's palette; the rows use `key` for every pixel of that colour.
struct IconColour {
    char key = ' ';
    std::uint32_t argb = 0;  // 0xAARRGGBB; alpha 0 is transparent
};

struct IconTemplate {
    std::string_view name;
    std::span<const IconColour> palette;
    std::span<const std::string_view> rows;  // top to bottom, all of the same length
};

struct ResourceCatalog {
    std::span<const MenuTemplate> menus;
    std::span<const DialogTemplate> dialogs;
    std::span<const IconTemplate> icons;
};

// Look-ups ignore the case of the name; nullptr when there is no such resource.
const MenuTemplate* findMenu(const ResourceCatalog& catalog, std::string_view name);
const DialogTemplate* findDialog(const ResourceCatalog& catalog, std::string_view name);
const IconTemplate* findIcon(const ResourceCatalog& catalog, std::string_view name);

// The control `id` of a dialog, or nullptr.
const ControlTemplate* findControl(const DialogTemplate& dialog, ControlId id);
bool isButton(ControlKind kind);

}  // namespace lumora::platform

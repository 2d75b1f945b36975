#pragma once

#include "platform/dialog.h"
#include "platform/resource.h"

// A small menu and dialog for the window-system tests, independent of the program's own.
namespace lumora::platform::test {

inline constexpr MenuEntry fileEntries[] = {
    {MenuEntryKind::Command, "&New", 101},
    {MenuEntryKind::Separator, {}, 0},
    {MenuEntryKind::Command, "E&xit", 105},
};
inline constexpr MenuEntry modelEntries[] = {
    {MenuEntryKind::Command, "&One", 110},
    {MenuEntryKind::Command, "&Two", 120},
};
inline constexpr MenuEntry bar[] = {
    {MenuEntryKind::Popup, "&File", 0, fileEntries},
    {MenuEntryKind::Popup, "&Model", 0, modelEntries},
    {MenuEntryKind::Command, "&Run", 401},
    {MenuEntryKind::Command, "&STOP!", 999},
};
inline constexpr MenuTemplate menus[] = {{"MAIN", bar}};

inline constexpr ControlTemplate numberControls[] = {
    {ControlKind::Text, noControlId, "Number", {4, 6, 40, 8}}, {ControlKind::Edit, 101, "start", {48, 4, 40, 12}},
    {ControlKind::CheckBox, 104, "&Twice", {4, 20, 60, 10}},   {ControlKind::DefaultButton, okId, "&OK", {4, 36, 40, 14}},
    {ControlKind::Button, cancelId, "&Cancel", {48, 36, 40, 14}}, {ControlKind::Button, 510, "&Help!", {92, 36, 40, 14}},
};
inline constexpr DialogTemplate dialogs[] = {{"NUMBER", "Enter a Number", 136, 56, numberControls}};

inline constexpr ResourceCatalog catalog{menus, dialogs, {}};

}  // namespace lumora::platform::test

#pragma once

namespace lumora::platform {

// Names an open window or dialog: the owner of a message box, a dialog or a pop-up window.
// The value 0 names no window (the desktop).
struct WindowHandle {
    int value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(const WindowHandle&, const WindowHandle&) = default;
};

// A menu item number, as a menu command reaches its window.
using CommandId = int;
// A control of a dialog, as the dialog resource numbers it.
using ControlId = int;

}  // namespace lumora::platform

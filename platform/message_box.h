#pragma once

#include <string>

#include "platform/handles.h"

namespace lumora::platform {

enum class MessageButtons {
    Ok,           // one OK button
    YesNo,        // Yes and No
    YesNoCancel,  // Yes, No and Cancel
};

enum class MessageIcon {
    None,         // text only
    Question,     // a question mark: the box asks something
    Exclamation,  // a warning sign
};

// Which of the box's buttons, counted from the left, Enter presses.
enum class DefaultButton { First, Second, Third };

enum class Answer {
    Ok,      // OK was pressed
    Yes,     // Yes was pressed
    No,      // No was pressed
    Cancel,  // Cancel was pressed, or the box was closed without a button of its own
};

struct MessageBoxRequest {
    WindowHandle owner;   // the window the box belongs to; it stays disabled while the box is up
    std::string text;     // may hold line breaks ("\n" or "\r\n")
    std::string caption;  // shown as it stands, blanks included
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
    DefaultButton defaultButton = DefaultButton::First;
};

// Modal message boxes. show() returns when the user has answered.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual Answer show(const MessageBoxRequest& request) = 0;
};

}  // namespace lumora::platform

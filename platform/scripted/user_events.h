#pragma once

#include <variant>

#include "platform/geometry.h"
#include "platform/handles.h"
#include "platform/window.h"

// What a scripted user does to the windows.
namespace lumora::platform::scripted {

struct ChooseCommand {
    WindowHandle window;
    CommandId id;  // reaches the window only when its menu item is enabled
};
struct PressKey {
    WindowHandle window;
    Key key;
};
struct ResizeClient {
    WindowHandle window;
    Size client;
};
struct CloseFrame {
    WindowHandle window;  // the frame's close command: the handler is asked canClose()
};
struct Uncover {
    WindowHandle window;
    Rect area;  // in client coordinates: the part another window no longer covers, painted at once
};
using UserEvent = std::variant<ChooseCommand, PressKey, ResizeClient, CloseFrame, Uncover>;

}  // namespace lumora::platform::scripted

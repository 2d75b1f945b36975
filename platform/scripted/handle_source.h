#pragma once

#include "platform/handles.h"

namespace lumora::platform::scripted {

// Hands out the window and dialog handles of one scripted window system.
class HandleSource {
public:
    WindowHandle take() { return WindowHandle{next_++}; }

private:
    int next_ = 1;
};

}  // namespace lumora::platform::scripted

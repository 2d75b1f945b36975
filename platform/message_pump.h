#pragma once

namespace lumora::platform {

// Keeps the program's windows alive inside a long command handler: each call dispatches the
// window messages waiting at that moment (paints, input, menu commands such as STOP) and returns.
// Command handlers run from inside this call, so state they change is visible after it returns.
class MessagePump {
public:
    virtual ~MessagePump() = default;
    virtual void dispatchWaiting() = 0;
};

}  // namespace lumora::platform

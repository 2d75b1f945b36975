#include "platform/scripted/dialog_script.h"

namespace lumora::platform::scripted {

DialogScript& DialogScript::type(ControlId id, std::string text) {
    steps_.emplace_back(Type{id, std::move(text)});
    return *this;
}

DialogScript& DialogScript::check(ControlId id, bool checked) {
    steps_.emplace_back(Check{id, checked});
    return *this;
}

DialogScript& DialogScript::press(ControlId id) {
    steps_.emplace_back(Press{id});
    return *this;
}

DialogScript& DialogScript::enter() {
    steps_.emplace_back(Enter{});
    return *this;
}

DialogScript& DialogScript::escape() {
    steps_.emplace_back(Escape{});
    return *this;
}

}  // namespace lumora::platform::scripted

#pragma once

#include "platform/message_box.h"
#include "platform/qt/widget_handles.h"

namespace lumora::platform::qt {

class QtMessageBoxes final : public MessageBoxes {
public:
    explicit QtMessageBoxes(const WidgetHandles& owners) : owners_(owners) {}
    Answer show(const MessageBoxRequest& request) override;

private:
    const WidgetHandles& owners_;
};

}  // namespace lumora::platform::qt

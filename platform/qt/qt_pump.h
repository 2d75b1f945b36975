#pragma once

#include <QCoreApplication>

#include "platform/message_pump.h"

namespace lumora::platform::qt {

class QtPump final : public MessagePump {
public:
    void dispatchWaiting() override { QCoreApplication::processEvents(QEventLoop::AllEvents); }
};

}  // namespace lumora::platform::qt

#pragma once

#include <QCoreApplication>

#include <chrono>

#include "platform/message_pump.h"

namespace lumora::platform::qt {

// Qt's event processing costs about a microsecond even when nothing waits, which is as much as
// a slice of a small Mie computation. Calls closer together than `interval` therefore skip it:
// the user still gets an answer within a few milliseconds, and a calculation loop does not pay
// for checks nobody could notice.
class QtPump final : public MessagePump {
public:
    static constexpr std::chrono::microseconds interval{2000};

    void dispatchWaiting() override {
        const auto now = std::chrono::steady_clock::now();
        if (now - lastDispatch_ < interval) return;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        lastDispatch_ = std::chrono::steady_clock::now();
    }

private:
    std::chrono::steady_clock::time_point lastDispatch_{};
};

}  // namespace lumora::platform::qt

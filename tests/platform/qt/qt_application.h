#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace lumora::platform::qt::test {

// Runs `act` on the modal widget of type W once the modal event loop that is about to start
// (a dialog's or a message box's exec) processes its first events.
template <typename W>
void whenModal(std::function<void(W&)> act) {
    QTimer::singleShot(0, [act = std::move(act)] {
        auto* modal = qobject_cast<W*>(QApplication::activeModalWidget());
        if (modal) act(*modal);
    });
}

}  // namespace lumora::platform::qt::test

#pragma once

#include <QImage>
#include <QWidget>

#include "platform/scroller.h"
#include "platform/window.h"

namespace lumora::platform::qt {

// A window's client area. It keeps its own picture between paints, so a paint the program asked
// for without erasing draws over what the window showed; parts the window system uncovers are
// white when the program paints them.
class QtCanvas final : public QWidget {
public:
    QtCanvas(WindowHandler& handler, Scroller* scroller, QWidget* parent);

    // No more events reach the handler (the window was destroyed).
    void detach() { handler_ = nullptr; }
    void invalidate(Erase erase);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    WindowHandler* handler_;
    Scroller* scroller_;
    QImage picture_;
    bool eraseNext_ = true;
    bool keepNext_ = false;  // a repaint without erasing was asked for
};

}  // namespace lumora::platform::qt

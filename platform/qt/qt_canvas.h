#pragma once

#include <QImage>
#include <QWidget>

#include "platform/scroller.h"
#include "platform/window.h"

namespace lumora::platform::qt {

// A window's client area. It keeps its own picture between paints, so a paint that does not
// erase draws over what the window showed, and the program can copy from the paint surface.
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
};

}  // namespace lumora::platform::qt

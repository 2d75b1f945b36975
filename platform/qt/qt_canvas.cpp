#include "platform/qt/qt_canvas.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

#include "platform/qt/qt_surface.h"

namespace lumora::platform::qt {
namespace {

Key keyOf(int qtKey) {
    switch (qtKey) {
        case Qt::Key_PageUp: return Key::PageUp;
        case Qt::Key_PageDown: return Key::PageDown;
        case Qt::Key_Home: return Key::Home;
        case Qt::Key_End: return Key::End;
        case Qt::Key_Left: return Key::Left;
        case Qt::Key_Right: return Key::Right;
        case Qt::Key_Up: return Key::Up;
        case Qt::Key_Down: return Key::Down;
        default: return Key::Other;
    }
}

}  // namespace

QtCanvas::QtCanvas(WindowHandler& handler, Scroller* scroller, QWidget* parent)
    : QWidget(parent), handler_(&handler), scroller_(scroller) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void QtCanvas::invalidate(Erase erase) {
    eraseNext_ = eraseNext_ || erase == Erase::Yes;
    keepNext_ = keepNext_ || erase == Erase::No;
    update();
}

// What the program asked to repaint without erasing keeps its pixels; any other part to paint,
// such as one the window system uncovered, starts white, so nothing stale shows through.
void QtCanvas::paintEvent(QPaintEvent* event) {
    if (picture_.size() != size()) {
        picture_ = QImage(size(), QImage::Format_RGB32);
        eraseNext_ = true;
    }
    if (eraseNext_) {
        picture_.fill(Qt::white);
    } else if (!keepNext_) {
        QPainter(&picture_).fillRect(event->rect(), Qt::white);
    }
    eraseNext_ = false;
    keepNext_ = false;
    if (handler_) {
        Point origin = scroller_ ? scroller_->origin() : Point{};
        QRect dirty = event->rect();
        QtImageSurface surface(picture_, origin);
        handler_->paint(surface, Rect{dirty.x() - origin.x, dirty.y() - origin.y, dirty.width(), dirty.height()});
    }
    QPainter(this).drawImage(event->rect(), picture_, event->rect());
}

void QtCanvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    eraseNext_ = true;
    Size client{width(), height()};
    if (scroller_) scroller_->setClientSize(client);
    if (handler_) handler_->resized(client);
}

void QtCanvas::keyPressEvent(QKeyEvent* event) {
    QWidget::keyPressEvent(event);
    if (handler_) handler_->keyDown(keyOf(event->key()));
}

}  // namespace lumora::platform::qt

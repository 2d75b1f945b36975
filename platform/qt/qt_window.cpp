#include "platform/qt/qt_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QScreen>
#include <QSignalBlocker>

#include "platform/qt/qt_text.h"
#include "platform/qt/qt_windows.h"

namespace lumora::platform::qt {
namespace {

// A pop-up that keeps its size: caption, system menu, minimize and close boxes only.
constexpr Qt::WindowFlags fixedFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                       Qt::WindowCloseButtonHint;

}  // namespace

void QtFrame::closeEvent(QCloseEvent* event) {
    event->ignore();                // the window decides, and hides the frame itself when it goes
    auto request = closeRequested;  // a copy: going, the window clears the original
    if (request) request();
}

QtWindow::QtWindow(QtWindows& windows, WidgetHandles& widgets, const WindowAttributes& attributes,
                   WindowHandler& handler, const MenuTemplate* menu)
    : windows_(windows), parent_(attributes.parent), handler_(handler), resizable_(attributes.resizable) {
    if (attributes.scrollBars) scroller_ = std::make_unique<Scroller>();
    frame_ = new QtFrame(widgets.find(attributes.parent), attributes.resizable ? Qt::Window : fixedFrame);
    handle_ = widgets.add(frame_);
    frame_->setWindowTitle(toQt(attributes.caption));
    frame_->setCentralWidget(clientArea(attributes.scrollBars));
    if (menu)
        menu_ = std::make_unique<QtMenu>(*menu, *frame_, [this](CommandId id) {
            if (exists_) handler_.command(id);
        });
    move(attributes.position);
    resize(attributes.size);
    frame_->closeRequested = [this] {
        if (exists_ && handler_.canClose()) destroy();
    };
    if (scroller_)
        scroller_->onChange([this] {
            syncScrollBars();
            invalidate(Erase::Yes);
        });
}

QtWindow::~QtWindow() {
    tearDown(false);
    if (frame_) frame_->deleteLater();
}

QWidget* QtWindow::clientArea(bool scrollBars) {
    if (!scrollBars) return canvas_ = new QtCanvas(handler_, nullptr, frame_);
    auto* area = new QWidget(frame_);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    canvas_ = new QtCanvas(handler_, scroller_.get(), area);
    horizontal_ = new QScrollBar(Qt::Horizontal, area);
    vertical_ = new QScrollBar(Qt::Vertical, area);
    grid->addWidget(canvas_, 0, 0);
    grid->addWidget(vertical_, 0, 1);
    grid->addWidget(horizontal_, 1, 0);
    auto follow = [this] { scroller_->scrollTo(horizontal_->value(), vertical_->value()); };
    QObject::connect(horizontal_, &QScrollBar::valueChanged, canvas_, follow);
    QObject::connect(vertical_, &QScrollBar::valueChanged, canvas_, follow);
    syncScrollBars();
    return area;
}

void QtWindow::syncScrollBars() {
    if (!horizontal_ || !vertical_) return;
    auto sync = [](QScrollBar& bar, int range, int page, int position) {
        QSignalBlocker quiet(bar);
        bar.setRange(0, range);
        bar.setPageStep(std::max(page, 1));
        bar.setValue(position);
    };
    sync(*horizontal_, scroller_->ranges().width, scroller_->page().width, scroller_->position().x);
    sync(*vertical_, scroller_->ranges().height, scroller_->page().height, scroller_->position().y);
}

void QtWindow::show() {
    if (!exists_ || !frame_) return;
    frame_->show();
    canvas_->setFocus();
}

void QtWindow::setCaption(std::string_view caption) {
    if (frame_) frame_->setWindowTitle(toQt(caption));
}

void QtWindow::move(Point position) {
    if (frame_) frame_->move(position.x, position.y);
}

// A frame never larger than the screen's free area.
void QtWindow::resize(Size size) {
    if (!frame_) return;
    QSize wanted(size.width, size.height);
    if (const QScreen* screen = frame_->screen()) wanted = wanted.boundedTo(screen->availableGeometry().size());
    if (resizable_)
        frame_->resize(wanted);
    else
        frame_->setFixedSize(wanted);
}

Size QtWindow::clientSize() const { return frame_ ? Size{canvas_->width(), canvas_->height()} : Size{}; }

void QtWindow::invalidate(Erase erase) {
    if (exists_ && frame_) canvas_->invalidate(erase);
}

void QtWindow::updateNow() {
    if (exists_ && frame_) canvas_->repaint();
}

void QtWindow::destroy() { tearDown(true); }

void QtWindow::tearDown(bool tellHandler) {
    if (!exists_) return;
    exists_ = false;
    windows_.destroyChildrenOf(handle_);
    if (frame_) {
        frame_->closeRequested = nullptr;
        canvas_->detach();
        frame_->hide();
    }
    windows_.gone(handle_);
    if (tellHandler) handler_.destroyed();  // last: the handler may delete this window
}

}  // namespace lumora::platform::qt

#include "platform/qt/qt_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <algorithm>

#include "platform/qt/qt_text.h"
#include "platform/qt/qt_windows.h"

namespace lumora::platform::qt {
namespace {

// A pop-up that keeps its size: caption, system menu, minimize and close boxes only.
constexpr Qt::WindowFlags fixedFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                       Qt::WindowCloseButtonHint;

constexpr int briefNoticeMs = 4000;
constexpr int barSteps = 1000;  // the bar's own scale, whatever the counts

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
    if (attributes.statusLine) {
        progress_ = new QProgressBar(frame_);
        progress_->setRange(0, barSteps);
        progress_->setMaximumWidth(160);
        progress_->setTextVisible(false);
        progress_->hide();
        frame_->statusBar()->addPermanentWidget(progress_);
    }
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
    frame_->showNormal();  // also out of its minimized state
    frame_->raise();
    frame_->activateWindow();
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

void QtWindow::showStatus(const StatusLine& status) {
    if (!exists_ || !frame_ || !progress_) return;
    QStatusBar* line = frame_->statusBar();
    if (status.text.empty())
        line->clearMessage();
    else
        line->showMessage(toQt(status.text), status.brief ? briefNoticeMs : 0);
    const bool bar = status.total > 0 && !status.brief;
    if (bar) {
        const double filled = static_cast<double>(std::clamp<std::int64_t>(status.done, 0, status.total)) /
                              static_cast<double>(status.total);
        progress_->setValue(static_cast<int>(filled * barSteps));
    }
    progress_->setVisible(bar);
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

#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QProgressBar>
#include <QScrollBar>

#include <memory>

#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_menu.h"
#include "platform/qt/widget_handles.h"
#include "platform/window.h"

namespace lumora::platform::qt {

class QtWindows;

// The frame of a window: title bar, menu bar and the client area with its scroll bars.
class QtFrame final : public QMainWindow {
public:
    using QMainWindow::QMainWindow;
    std::function<void()> closeRequested;  // the frame's close command; empty once the window is gone

protected:
    void closeEvent(QCloseEvent* event) override;
};

class QtWindow final : public Window {
public:
    // Registers its frame in `widgets`, which hands out the window's handle.
    QtWindow(QtWindows& windows, WidgetHandles& widgets, const WindowAttributes& attributes, WindowHandler& handler,
             const MenuTemplate* menu);
    ~QtWindow() override;

    WindowHandle handle() const override { return handle_; }
    void show() override;
    bool exists() const override { return exists_; }
    void setCaption(std::string_view caption) override;
    void move(Point position) override;
    void resize(Size size) override;
    Size clientSize() const override;
    void invalidate(Erase erase) override;
    void updateNow() override;
    void showStatus(const StatusLine& status) override;
    Menu* menu() override { return menu_.get(); }
    Scroller* scroller() override { return scroller_.get(); }
    void destroy() override;

    WindowHandle parent() const { return parent_; }
    QMainWindow* frame() const { return frame_.data(); }
    QtCanvas* canvas() const { return canvas_; }

private:
    QWidget* clientArea(bool scrollBars);
    void syncScrollBars();
    void tearDown(bool tellHandler);

    QtWindows& windows_;
    WindowHandle handle_;  // set once the frame exists
    WindowHandle parent_;
    WindowHandler& handler_;
    bool exists_ = true;
    bool resizable_;
    std::unique_ptr<Scroller> scroller_;
    QPointer<QtFrame> frame_;
    QtCanvas* canvas_ = nullptr;
    QScrollBar* horizontal_ = nullptr;
    QScrollBar* vertical_ = nullptr;
    QProgressBar* progress_ = nullptr;  // on the status bar, when the window has one
    std::unique_ptr<QtMenu> menu_;
};

}  // namespace lumora::platform::qt

#include "platform/qt/qt_windows.h"

#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_icon.h"

namespace lumora::platform::qt {

std::unique_ptr<Window> QtWindows::create(const WindowAttributes& attributes, WindowHandler& handler) {
    const MenuTemplate* menu = attributes.menu.empty() ? nullptr : findMenu(catalog_, attributes.menu);
    auto window = std::make_unique<QtWindow>(*this, widgets_, attributes, handler, menu);
    if (const IconTemplate* icon = attributes.icon.empty() ? nullptr : findIcon(catalog_, attributes.icon))
        window->frame()->setWindowIcon(QIcon(pixmapOf(*icon)));
    registry_.add(*window);
    return window;
}

FontMetrics QtWindows::screenFontMetrics(Font font) const { return metricsOf(screenFont(font), nullptr); }

LoopEnd QtWindows::runMessageLoop(Window& main) {
    if (!registry_.find(main.handle())) return LoopEnd::MainWindowDestroyed;
    QEventLoop loop;
    QEventLoop* outer = loop_;
    WindowHandle outerWindow = loopWindow_;
    loop_ = &loop;
    loopWindow_ = main.handle();
    loop.exec();
    loop_ = outer;
    loopWindow_ = outerWindow;
    return LoopEnd::MainWindowDestroyed;
}

void QtWindows::gone(WindowHandle handle) {
    registry_.remove(handle);
    widgets_.remove(handle);
    if (loop_ && handle == loopWindow_) loop_->quit();
}

}  // namespace lumora::platform::qt

#pragma once

#include <QEventLoop>

#include "platform/qt/qt_window.h"
#include "platform/qt/widget_handles.h"
#include "platform/resource.h"
#include "platform/window_registry.h"

namespace lumora::platform::qt {

class QtWindows final : public Windows {
public:
    QtWindows(const ResourceCatalog& catalog, WidgetHandles& widgets) : catalog_(catalog), widgets_(widgets) {}

    std::unique_ptr<Window> create(const WindowAttributes& attributes, WindowHandler& handler) override;
    FontMetrics screenFontMetrics(Font font) const override;
    // Runs a Qt event loop until `main` is destroyed.
    LoopEnd runMessageLoop(Window& main) override;

    // Kept up to date by QtWindow.
    void destroyChildrenOf(WindowHandle parent) { registry_.destroyChildrenOf(parent); }
    void gone(WindowHandle handle);

private:
    const ResourceCatalog& catalog_;
    WidgetHandles& widgets_;
    WindowRegistry<QtWindow> registry_;
    QEventLoop* loop_ = nullptr;
    WindowHandle loopWindow_;
};

}  // namespace lumora::platform::qt

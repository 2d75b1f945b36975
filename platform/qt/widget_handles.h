#pragma once

#include <QPointer>
#include <QWidget>

#include <map>

#include "platform/handles.h"

namespace lumora::platform::qt {

// The widgets behind the handles that message boxes, dialogs and pop-ups name as their owner.
class WidgetHandles {
public:
    WindowHandle add(QWidget* widget) {
        WindowHandle handle{next_++};
        widgets_[handle.value] = widget;
        return handle;
    }
    void remove(WindowHandle handle) { widgets_.erase(handle.value); }
    // nullptr for no handle, an unknown one, or a widget already gone.
    QWidget* find(WindowHandle handle) const {
        auto found = widgets_.find(handle.value);
        return found == widgets_.end() ? nullptr : found->second.data();
    }

private:
    int next_ = 1;
    std::map<int, QPointer<QWidget>> widgets_;
};

}  // namespace lumora::platform::qt

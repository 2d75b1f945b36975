#pragma once

#include "platform/dialog.h"
#include "platform/qt/widget_handles.h"
#include "platform/resource.h"

namespace lumora::platform::qt {

class QtDialogs final : public Dialogs {
public:
    QtDialogs(const ResourceCatalog& catalog, WidgetHandles& widgets) : catalog_(catalog), widgets_(widgets) {}
    DialogOutcome run(std::string_view name, WindowHandle owner, DialogProcedure& procedure) override;

private:
    const ResourceCatalog& catalog_;
    WidgetHandles& widgets_;
};

}  // namespace lumora::platform::qt

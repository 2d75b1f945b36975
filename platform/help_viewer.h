#pragma once

#include <string_view>

#include "platform/handles.h"

namespace lumora::platform {

// The help viewer: a window of its own that shows our HTML help documents.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    // Opens `file` at its index (its first page). A name without a folder is looked for beside
    // the program file, then in the installed help folder (findHelpFile). A missing file is
    // reported in the viewer's window. Help opened while a modal dialog is open (from its Help!
    // button), or open before it, can be used without closing the dialog.
    virtual void showIndex(std::string_view file, WindowHandle owner) = 0;
};

}  // namespace lumora::platform

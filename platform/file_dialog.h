#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/handles.h"

namespace lumora::platform {

// The "File Save As" dialog.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The full path the user chose, as typed (no extension added, case kept), or nothing when
    // the dialog was cancelled. It does not ask about existing files; the caller does.
    virtual std::optional<std::string> saveAs(WindowHandle owner, std::string_view initialName) = 0;
};

}  // namespace lumora::platform

#pragma once

#include <string>
#include <string_view>

#include "platform/handles.h"

namespace lumora::shell {

class MainWindow;

// The help file "lumora.hlp" beside the program file or in the installed help folder, however
// long that path is.
std::string helpFilePathFor(std::string_view programPath);

// Index (510), Startup info (501), Help on Help (506) and About (504).
void helpCommand(platform::CommandId id, MainWindow& window);

}  // namespace lumora::shell

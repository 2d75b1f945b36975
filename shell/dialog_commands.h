#pragma once

#include <string_view>

#include "platform/handles.h"

namespace lumora::shell {

class MainWindow;

// The dialog resource that the model command or Options opens; empty for other commands.
std::string_view dialogNameFor(platform::CommandId id);

// Shows that dialog with its procedure, then repaints the view. Other commands do nothing.
void dialogCommand(platform::CommandId id, MainWindow& window);

}  // namespace lumora::shell

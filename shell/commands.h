#pragma once

#include "platform/handles.h"

namespace lumora::shell {

class MainWindow;

// Carries out the menu command `id` of the main window.
void dispatchCommand(platform::CommandId id, MainWindow& window);

}  // namespace lumora::shell

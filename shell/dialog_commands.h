#pragma once

#include "platform/handles.h"

namespace lumora::shell {

class MainWindow;

// The table row whose data-entry dialog a command of the Model menu opens; 0 for other commands.
int modelRowFor(platform::CommandId id);

// A command of the Model menu or Options: shows its dialog over the main window, then repaints
// the view. Other commands do nothing.
void dialogCommand(platform::CommandId id, MainWindow& window);

}  // namespace lumora::shell

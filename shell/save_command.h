#pragma once

#include "shell/saving.h"

namespace lumora::shell {

class MainWindow;

// The Save-As procedure on the window's report file; after a save nothing is unsaved any more.
SaveOutcome saveReport(MainWindow& window, OverwriteCancel cancel);

// Save (103) and Save as (104).
void saveCommand(MainWindow& window);

}  // namespace lumora::shell

#pragma once

#include "shell/saving.h"

namespace lumora::shell {

class MainWindow;

// The Save-As procedure on the window's report file; after a save nothing is unsaved any more.
SaveOutcome saveReport(MainWindow& window, OverwriteCancel cancel);

// Save (103) and Save as (104).
void saveCommand(MainWindow& window);

// Export Results (107): the last run's tables as CSV (resultsCsv) into a file the user chooses,
// with the same questions and failure handling as Save. The report stays as it is, unsaved.
void exportCommand(MainWindow& window);

}  // namespace lumora::shell

#pragma once

#include <filesystem>
#include <functional>

#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "shell/report_file.h"

namespace lumora::shell {

// What Cancel to the overwrite question means.
enum class OverwriteCancel {
    endsSaving,    // Save and Save as: the command ends without saving
    choosesAgain,  // saving before the program closes: the file dialog comes back
};

enum class SaveOutcome {
    saved,     // the report is in the chosen file and the report file is empty again
    notSaved,  // the user cancelled the file dialog (or the overwrite question); nothing changed
};

struct SaveContext {
    platform::FileDialogs& fileDialogs;
    platform::MessageBoxes& messageBoxes;
    platform::WindowHandle owner;
    ReportFileOnDisk& report;  // never chosen as the target
    // Writes what is saved into the file at the path given (writeFile).
    std::function<FileResult(const std::filesystem::path&, SaveTarget)> write;
};

// The Save-As procedure: asks for a name until the report is saved or the user cancels. An
// existing file is replaced only when the user says so; a save that fails is reported with the
// system's reason, keeps the report as it was, and lets the user choose another name. The name
// is used exactly as chosen: no extension is added and its case is kept.
SaveOutcome saveResults(SaveContext& context, OverwriteCancel cancel);

}  // namespace lumora::shell

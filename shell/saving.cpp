#include "shell/saving.h"

#include <filesystem>
#include <system_error>

#include "shell/messages.h"

namespace lumora::shell {
namespace {

namespace fs = std::filesystem;
using platform::Answer;

enum class Permission {
    write,        // the name is free
    replace,      // the user agreed to replace the existing file
    chooseAgain,  // back to the file dialog
    stop,         // the command ends without saving
};

// Asks before an existing file is replaced.
Permission overwriteCheck(SaveContext& context, const fs::path& target, OverwriteCancel cancel) {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(target, error))) return Permission::write;
    switch (context.messageBoxes.show(overwriteQuestion(context.owner, target.string()))) {
        case Answer::Yes: return Permission::replace;
        case Answer::No: return Permission::chooseAgain;
        default: return cancel == OverwriteCancel::endsSaving ? Permission::stop : Permission::chooseAgain;
    }
}

}  // namespace

SaveOutcome saveResults(SaveContext& context, OverwriteCancel cancel) {
    for (;;) {
        auto chosen = context.fileDialogs.saveAs(context.owner, "");
        if (!chosen) return SaveOutcome::notSaved;
        std::error_code error;
        const fs::path target = fs::absolute(*chosen, error);
        if (error) {
            context.messageBoxes.show(saveFailed(context.owner, *chosen, error.message()));
            continue;
        }
        if (context.report.isSameFile(target)) {
            context.messageBoxes.show(saveOntoReport(context.owner, target.string()));
            continue;
        }
        Permission permission = overwriteCheck(context, target, cancel);
        if (permission == Permission::stop) return SaveOutcome::notSaved;
        if (permission == Permission::chooseAgain) continue;
        FileResult result = context.write(
            target, permission == Permission::replace ? SaveTarget::replaceExisting : SaveTarget::newFile);
        if (result.status == FileStatus::ok) return SaveOutcome::saved;
        context.messageBoxes.show(saveFailed(context.owner, target.string(), result.reason));
    }
}

}  // namespace lumora::shell

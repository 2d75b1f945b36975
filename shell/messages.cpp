#include "shell/messages.h"

#include <chrono>

#include "model/number_text.h"

namespace lumora::shell {
namespace {

using platform::DefaultButton;
using platform::MessageBoxRequest;
using platform::MessageButtons;
using platform::MessageIcon;
using platform::WindowHandle;

MessageBoxRequest warning(WindowHandle owner, std::string text, std::string caption) {
    return {
        owner, std::move(text), std::move(caption), MessageButtons::Ok, MessageIcon::Exclamation, DefaultButton::First};
}

}  // namespace

platform::StatusLine runProgressLine(const RunProgress& progress) {
    const double seconds = std::chrono::duration<double>(progress.elapsed).count();
    const std::string time = "   " + fixedText(seconds, 0, 1) + " s";
    if (!progress.distribution)
        return {"Run: " + integerText(progress.sizesDone, 0) + " of " + integerText(progress.sizeCount, 0) +
                    " sizes done" + time,
                progress.sizesDone, progress.sizeCount};
    platform::StatusLine line{"Run: level " + integerText(progress.level, 0) + " of at most " +
                              integerText(progress.levels, 0) + ", " + integerText(progress.radiiDone, 0) +
                              " radii done" + time};
    // Level 0 computes the two end points; level j the 2^(j-1) radii after the 2^(j-1) + 1 before.
    if (progress.level == 0) {
        line.done = progress.radiiDone;
        line.total = 2;
    } else if (progress.level < 63) {
        line.total = std::int64_t{1} << (progress.level - 1);
        line.done = progress.radiiDone - line.total - 1;
    }
    return line;
}

platform::StatusLine runStoppedNotice() { return {"Run stopped", 0, 0, true}; }

MessageBoxRequest saveQuestion(WindowHandle owner) {
    return {owner,
            "Do you want to save?",
            "Data have changed!",
            MessageButtons::YesNoCancel,
            MessageIcon::Question,
            DefaultButton::First};
}

MessageBoxRequest saveFailed(WindowHandle owner, std::string_view name, std::string_view reason) {
    return warning(owner,
                   "The results could not be saved as " + std::string(name) + ":\r\n" + std::string(reason) +
                       "\r\n\r\nThey are still in the report file. Please choose another name.",
                   "Results Not Saved");
}

MessageBoxRequest saveOntoReport(WindowHandle owner, std::string_view name) {
    return warning(
        owner,
        std::string(name) + " is the report file that holds the results themselves.\r\n\r\nPlease choose another name.",
        "Results Not Saved");
}

MessageBoxRequest earlierReportKept(WindowHandle owner, const std::filesystem::path& kept) {
    return warning(
        owner, "An earlier Lumora ended without removing its report file. Its results are kept in\r\n" + kept.string(),
        "Earlier Report Kept");
}

MessageBoxRequest reportRecreated(WindowHandle owner, std::string_view path) {
    return warning(owner,
                   "The report file " + std::string(path) +
                       " was removed while Lumora was running.\r\n\r\nIt has been made again and holds every "
                       "result written so far.",
                   "Report File Made Again");
}

MessageBoxRequest reportMissing(WindowHandle owner, std::string_view path, std::string_view reason) {
    return warning(owner,
                   "The report file " + std::string(path) +
                       " was removed while Lumora was running and cannot be "
                       "made again:\r\n" +
                       std::string(reason) +
                       "\r\n\r\nThe results are still held by Lumora: save them with File > Save as before it ends.",
                   "Report File Removed");
}

MessageBoxRequest reportNotCreated(const std::filesystem::path& report, std::string_view reason) {
    return warning(WindowHandle{},
                   "The report file " + report.string() + " cannot be created:\r\n" + std::string(reason) +
                       "\r\n\r\nLumora needs it to keep the results and cannot start.",
                   "Report File Error");
}

}  // namespace lumora::shell

#include "shell/messages.h"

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

MessageBoxRequest reportNotCreated(const std::filesystem::path& report, std::string_view reason) {
    return warning(WindowHandle{},
                   "The report file " + report.string() + " cannot be created:\r\n" + std::string(reason) +
                       "\r\n\r\nLumora needs it to keep the results and cannot start.",
                   "Report File Error");
}

}  // namespace lumora::shell

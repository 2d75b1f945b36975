#include "driver/run_messages.h"

#include <string>

#include "driver/report_pieces.h"
#include "model/number_text.h"

namespace lumora {
namespace {

using platform::MessageBoxRequest;
using platform::MessageButtons;
using platform::MessageIcon;

MessageBoxRequest box(platform::WindowHandle owner, std::string text, std::string caption,
                      MessageButtons buttons = MessageButtons::Ok, MessageIcon icon = MessageIcon::None) {
    return MessageBoxRequest{owner, std::move(text), std::move(caption), buttons, icon};
}

}  // namespace

MessageBoxRequest noModelBox(platform::WindowHandle owner) {
    return box(owner, "You Must select a MODEL before running!", "Model ID Error");
}

MessageBoxRequest optionConflictBox(platform::WindowHandle owner) {
    return box(owner,
               "Unable to calculate Cross sections for this mode!\r\nDisable the Cross-section option and continue?",
               "OPTION CONFLICT", MessageButtons::YesNo, MessageIcon::Question);
}

MessageBoxRequest ierrWarningBox(platform::WindowHandle owner, std::int16_t IERR) {
    return box(owner, "Warning: IERR = " + integerText(IERR, 3) + " from Mie routine", "WARNING!");
}

MessageBoxRequest ierrSummaryBox(platform::WindowHandle owner, std::int16_t IERR, int sizes, int computed) {
    return box(owner,
               "Warning: IERR = " + integerText(IERR, 0) + " from Mie routine for " + integerText(sizes, 0) + " of " +
                   integerText(computed, 0) + " sizes",
               "WARNING!");
}

MessageBoxRequest convergenceWarningBox(platform::WindowHandle owner) {
    return box(owner, "CONVERGENCE NOT ACHIEVED", "W A R N I N G");
}

MessageBoxRequest distributionResultBox(platform::WindowHandle owner, const ScatteringResults& q,
                                        std::int64_t radiiUsed, std::string_view modelName) {
    std::string text = "Cross sections in square cm:\r\n\r\n";
    text += "C(ext) = " + valueText10(q.ext) + "\r\n";
    text += " C(sca) = " + valueText10(q.sca) + "\r\n";
    text += " C(abs) = " + valueText10(q.abs) + "\r\n";
    text += " C(bak) = " + valueText10(q.bak) + "\r\n\r\n";
    text += countText6(radiiUsed) + "  radii were used.";
    return box(owner, std::move(text), std::string(modelName));
}

MessageBoxRequest abortQuestionBox(platform::WindowHandle owner) {
    return box(owner, "Abort calculation loop?", "I N T E R R U P T!", MessageButtons::YesNo, MessageIcon::Question);
}

MessageBoxRequest reportFileFailureBox(platform::WindowHandle owner, std::string_view path, std::string_view reason) {
    std::string text = "Cannot write to the report file\r\n" + std::string(path) + ":\r\n" + std::string(reason) +
                       ".\r\n\r\nLumora ends now. Everything written before this error stays in that file.";
    return box(owner, std::move(text), "Report File Error", MessageButtons::Ok, MessageIcon::Exclamation);
}

}  // namespace lumora

#include "input/messages.h"

namespace lumora {

platform::Answer MessageOwner::show(const Message& message, std::string_view text) const {
    return boxes_.show({window_, std::string(text), std::string(message.caption), message.buttons, message.icon,
                        platform::DefaultButton::First});
}

platform::MessageBoxRequest overwriteQuestion(platform::WindowHandle owner, std::string_view name) {
    return {owner,
            "Overwrite file: " + std::string(name) + " ?",
            "* File Already Exists! *",
            platform::MessageButtons::YesNoCancel,
            platform::MessageIcon::Question,
            platform::DefaultButton::Second};
}

std::string unreadableText(std::string_view typed, std::string_view fieldName, bool wholeNumber, ReadFault fault) {
    std::string text = "Cannot read '" + std::string(typed) + "' as " + (wholeNumber ? "a whole number" : "a number") +
                       " for " + std::string(fieldName);
    if (fault == ReadFault::outOfRange)
        text +=
            wholeNumber ? "\nWhole numbers lie between -32768 and 32767." : "\nNumbers must be below 3.4E+38 in size.";
    else if (typed.find(',') != std::string_view::npos)
        text += "\nUse a decimal point, not a comma.";
    return text;
}

}  // namespace lumora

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

}  // namespace lumora

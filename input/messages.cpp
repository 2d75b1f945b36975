#include "input/messages.h"

namespace lumora {

platform::Answer MessageOwner::show(const Message& message, std::string_view text) const {
    return boxes_.show({window_, std::string(text), std::string(message.caption), message.buttons, message.icon,
                        platform::DefaultButton::First});
}

}  // namespace lumora

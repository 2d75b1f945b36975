#pragma once

#include <cstdio>

#include "platform/message_box.h"

namespace lumora::platform::console {

// Message boxes without a display: each is written to `out` as "caption: text" (CR LF inside
// the text becomes a plain line feed) and answered at once with its default button.
class ConsoleMessageBoxes final : public MessageBoxes {
public:
    explicit ConsoleMessageBoxes(std::FILE* out) : out_(out) {}
    Answer show(const MessageBoxRequest& request) override;

private:
    std::FILE* out_;
};

// The button Enter presses in a box of these buttons.
Answer defaultAnswer(MessageButtons buttons, DefaultButton defaultButton);

}  // namespace lumora::platform::console

#include "platform/console/console_message_boxes.h"

#include <array>
#include <string>

namespace lumora::platform::console {

Answer defaultAnswer(MessageButtons buttons, DefaultButton defaultButton) {
    const auto at = static_cast<std::size_t>(defaultButton);
    switch (buttons) {
        case MessageButtons::Ok: return Answer::Ok;
        case MessageButtons::YesNo: return std::array{Answer::Yes, Answer::No, Answer::No}[at];
        case MessageButtons::YesNoCancel: return std::array{Answer::Yes, Answer::No, Answer::Cancel}[at];
    }
    return Answer::Cancel;
}

Answer ConsoleMessageBoxes::show(const MessageBoxRequest& request) {
    std::string line = request.caption + ": ";
    for (std::size_t i = 0; i < request.text.size(); ++i) {
        const bool lineEnd = request.text[i] == '\r' && i + 1 < request.text.size() && request.text[i + 1] == '\n';
        if (!lineEnd) line += request.text[i];
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), out_);
    std::fflush(out_);
    return defaultAnswer(request.buttons, request.defaultButton);
}

}  // namespace lumora::platform::console

#include "platform/scripted/scripted_message_boxes.h"

#include <gtest/gtest.h>

namespace lumora::platform::scripted {
namespace {

Answer cautious(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::Ok: return Answer::Ok;
        case MessageButtons::YesNo: return Answer::No;
        case MessageButtons::YesNoCancel: return Answer::Cancel;
    }
    return Answer::Cancel;
}

bool offers(MessageButtons buttons, Answer answer) {
    switch (buttons) {
        case MessageButtons::Ok: return answer == Answer::Ok;
        case MessageButtons::YesNo: return answer == Answer::Yes || answer == Answer::No;
        case MessageButtons::YesNoCancel: return answer != Answer::Ok;
    }
    return false;
}

std::string describe(const MessageBoxRequest& request) {
    return "message box \"" + request.caption + "\": \"" + request.text + "\"";
}

}  // namespace

ScriptedMessageBoxes::~ScriptedMessageBoxes() {
    for (const auto& reply : queue_)
        ADD_FAILURE() << "A message box " << (reply.text ? "\"" + *reply.text + "\"" : std::string("answer"))
                      << " was scripted but never shown";
}

std::vector<std::string> ScriptedMessageBoxes::shownTexts() const {
    std::vector<std::string> texts;
    for (const auto& request : shown_) texts.push_back(request.text);
    return texts;
}

Answer ScriptedMessageBoxes::show(const MessageBoxRequest& request) {
    shown_.push_back(request);
    if (whenShown) whenShown(request);
    if (queue_.empty()) {
        ADD_FAILURE() << "Unexpected " << describe(request);
        return cautious(request.buttons);
    }
    Reply reply = queue_.front();
    queue_.pop_front();
    if (reply.text && *reply.text != request.text) {
        ADD_FAILURE() << "Expected the message box \"" << *reply.text << "\", got the " << describe(request);
        return cautious(request.buttons);
    }
    if (!offers(request.buttons, reply.answer)) {
        ADD_FAILURE() << "The scripted answer is not a button of the " << describe(request);
        return cautious(request.buttons);
    }
    return reply.answer;
}

}  // namespace lumora::platform::scripted

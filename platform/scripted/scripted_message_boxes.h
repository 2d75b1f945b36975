#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/message_box.h"

namespace lumora::platform::scripted {

// Message boxes answered from a queue and recorded. A box with no answer queued, a box whose
// text differs from the one expected, an answer the box does not offer, and answers left over
// at the end each fail the running test; the box then gets its most cautious answer (OK, No,
// Cancel).
class ScriptedMessageBoxes final : public MessageBoxes {
public:
    ~ScriptedMessageBoxes() override;

    // The next box, whatever it says, is answered so.
    void answer(Answer answer) { queue_.push_back({std::nullopt, answer}); }
    // The next box must show exactly `text`; it is answered so.
    void expect(std::string text, Answer answer) { queue_.push_back({std::move(text), answer}); }

    // Runs as each box comes up, before it is answered: a test looks at what stands behind it.
    std::function<void(const MessageBoxRequest&)> whenShown;

    std::size_t pending() const { return queue_.size(); }
    const std::vector<MessageBoxRequest>& shown() const { return shown_; }
    std::vector<std::string> shownTexts() const;

    Answer show(const MessageBoxRequest& request) override;

private:
    struct Reply {
        std::optional<std::string> text;
        Answer answer;
    };
    std::deque<Reply> queue_;
    std::vector<MessageBoxRequest> shown_;
};

}  // namespace lumora::platform::scripted

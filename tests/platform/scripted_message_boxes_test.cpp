#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/scripted/scripted_message_boxes.h"

namespace lumora::platform::scripted {
namespace {

MessageBoxRequest abortQuestion() {
    return {WindowHandle{1}, "Abort calculation loop?", "I N T E R R U P T!", MessageButtons::YesNo,
            MessageIcon::Question};
}

TEST(ScriptedMessageBoxes, AnswersFromTheQueueAndRecordsEveryBox) {
    ScriptedMessageBoxes boxes;
    boxes.expect("Abort calculation loop?", Answer::Yes);
    boxes.answer(Answer::No);
    EXPECT_EQ(boxes.show(abortQuestion()), Answer::Yes);
    EXPECT_EQ(boxes.show(abortQuestion()), Answer::No);
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].caption, "I N T E R R U P T!");
    EXPECT_EQ(boxes.shown()[0].icon, MessageIcon::Question);
    EXPECT_EQ(boxes.shown()[0].owner, WindowHandle{1});
}

TEST(ScriptedMessageBoxes, AnUnexpectedBoxFailsWithItsTextAndGetsTheCautiousAnswer) {
    ScriptedMessageBoxes boxes;
    Answer answer = Answer::Yes;
    EXPECT_NONFATAL_FAILURE(answer = boxes.show(abortQuestion()), "\"Abort calculation loop?\"");
    EXPECT_EQ(answer, Answer::No);
    boxes.expect("Save Failed.", Answer::Ok);
    EXPECT_NONFATAL_FAILURE(answer = boxes.show(abortQuestion()), "Expected the message box \"Save Failed.\"");
    boxes.answer(Answer::Ok);
    EXPECT_NONFATAL_FAILURE(answer = boxes.show(abortQuestion()), "not a button");
    EXPECT_EQ(answer, Answer::No);
}

TEST(ScriptedMessageBoxes, AnAnswerNeverUsedFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedMessageBoxes boxes;
            boxes.expect("Do you want to save?", Answer::Cancel);
        },
        "\"Do you want to save?\" was scripted but never shown");
}

}  // namespace
}  // namespace lumora::platform::scripted

// The console window system of the batch program: boxes on a stream answered with their
// default button, dialogs filled from entries, and Ctrl+C reaching the pump.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

#include "platform/console/console_dialogs.h"
#include "platform/console/console_message_boxes.h"
#include "platform/console/console_services.h"
#include "platform/console/interrupt.h"
#include "test_resources.h"

namespace lumora::platform::console {
namespace {

std::string written(std::FILE* file)
{
    std::string text;
    std::rewind(file);
    for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
    return text;
}

TEST(ConsoleMessageBoxes, WriteCaptionAndTextAndAnswerWithTheDefaultButton)
{
    struct Case {
        MessageButtons buttons;
        DefaultButton defaultButton;
        Answer answer;
    };
    const Case cases[] = {
        {MessageButtons::Ok, DefaultButton::First, Answer::Ok},
        {MessageButtons::YesNo, DefaultButton::First, Answer::Yes},
        {MessageButtons::YesNo, DefaultButton::Second, Answer::No},
        {MessageButtons::YesNoCancel, DefaultButton::First, Answer::Yes},
        {MessageButtons::YesNoCancel, DefaultButton::Second, Answer::No},
        {MessageButtons::YesNoCancel, DefaultButton::Third, Answer::Cancel},
    };
    std::FILE* out = std::tmpfile();
    ConsoleMessageBoxes boxes(out);
    for (const Case& c : cases) {
        EXPECT_EQ(boxes.show({{}, "text", "caption", c.buttons, MessageIcon::None, c.defaultButton}), c.answer);
    }
    std::FILE* lines = std::tmpfile();
    ConsoleMessageBoxes shown(lines);
    shown.show({{}, "First line\r\nsecond\nthird", " Sorry !"});
    EXPECT_EQ(written(lines), " Sorry !: First line\nsecond\nthird\n");
    std::fclose(out);
    std::fclose(lines);
}

// Fills field 101 from a value of its own and, on OK, accepts only the text "good".
class PickyProcedure final : public DialogProcedure {
public:
    void initialise(Dialog& dialog) override { dialog.setText(101, "shown"); dialog.setText(999, "no such field"); }
    void command(Dialog& dialog, ControlId id) override
    {
        pressed.push_back(id);
        read = dialog.text(101, 3);
        if (id == cancelId || dialog.text(101, 20) == "good") dialog.end(id);
    }
    std::vector<ControlId> pressed;
    std::string read;
};

TEST(ConsoleDialogs, TypeTheEntriesAndPressOkThenCancelWhenRefused)
{
    const ResourceCatalog& catalog = test::catalog;
    ConsoleDialogs dialogs(catalog);
    PickyProcedure accepted;
    dialogs.enter({{101, "good"}});
    DialogOutcome outcome = dialogs.run("NUMBER", WindowHandle{1}, accepted);
    EXPECT_EQ(outcome.status, DialogStatus::Ended);
    EXPECT_EQ(outcome.result, okId);
    EXPECT_EQ(accepted.pressed, std::vector<ControlId>{okId});
    EXPECT_EQ(accepted.read, "goo") << "texts are cut to the length asked";
    EXPECT_EQ(dialogs.shown(), (Entries{{101, "shown"}})) << "a control the resource lacks takes no text";

    PickyProcedure refused;
    dialogs.enter({{101, "bad"}});
    outcome = dialogs.run("number", WindowHandle{1}, refused);
    EXPECT_EQ(outcome.result, cancelId);
    EXPECT_EQ(refused.pressed, (std::vector<ControlId>{okId, cancelId}));

    PickyProcedure looked;
    dialogs.enter({{101, "good"}}, Press::cancel);
    EXPECT_EQ(dialogs.run("NUMBER", WindowHandle{1}, looked).result, cancelId);
    EXPECT_EQ(looked.pressed, std::vector<ControlId>{cancelId});

    EXPECT_EQ(dialogs.run("NO_SUCH_DIALOG", WindowHandle{1}, looked).status, DialogStatus::NoResource);
}

TEST(ConsolePump, HandsCtrlCToItsCallerOnce)
{
    int interrupts = 0;
    ConsolePump pump([&] { ++interrupts; });
    catchInterrupt();
    pump.dispatchWaiting();
    EXPECT_EQ(interrupts, 0);
    std::raise(SIGINT);
    pump.dispatchWaiting();
    pump.dispatchWaiting();
    EXPECT_EQ(interrupts, 1);
    // The first interrupt put the default action back: a second Ctrl+C would end the program.
    struct sigaction now {};
    sigaction(SIGINT, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
}

}  // namespace
}  // namespace lumora::platform::console

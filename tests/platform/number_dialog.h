#pragma once

#include <optional>
#include <string>

#include "platform/dialog.h"
#include "platform/help_viewer.h"
#include "platform/message_box.h"

namespace lumora::platform::test {

// A dialog procedure of the usual kind for dialog "NUMBER": it shows the last accepted text,
// refuses an empty or negative one with a message box and stays open, and opens the help.
class NumberDialog final : public DialogProcedure {
public:
    NumberDialog(MessageBoxes& boxes, HelpViewer& help) : boxes_(boxes), help_(help) {}

    std::string accepted = " 1.0";
    bool twice = false;

    void initialise(Dialog& dialog) override { dialog.setText(101, accepted); }
    void command(Dialog& dialog, ControlId id) override {
        if (id == cancelId) dialog.end(cancelId);
        if (id == 510) help_.showIndex("lumora.hlp", dialog.handle());
        if (id != okId) return;
        std::string text = dialog.text(101, 6);
        if (text.empty() || text.front() == '-') {
            boxes_.show({dialog.handle(), "Must be > 0!", " Check ", MessageButtons::Ok, MessageIcon::Exclamation});
            return;
        }
        accepted = text;
        twice = dialog.checked(104);
        dialog.end(okId);
    }

private:
    MessageBoxes& boxes_;
    HelpViewer& help_;
};

}  // namespace lumora::platform::test

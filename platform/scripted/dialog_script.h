#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/handles.h"

namespace lumora::platform::scripted {

// What the user does in one dialog, in order:
//   DialogScript("CASE_1").type(101, "0.5").press(1)
// Typing replaces the edit field's whole text; pressing a button hands its id to the dialog's
// procedure, which decides whether the dialog ends. The script must end the dialog, and the
// dialog must not end before the script's last step.
class DialogScript {
public:
    struct Type {
        ControlId id;
        std::string text;
    };
    struct Check {
        ControlId id;
        bool checked;
    };
    struct Press {
        ControlId id;
    };
    struct Enter {};   // presses the default button
    struct Escape {};  // presses Cancel, id 2
    using Step = std::variant<Type, Check, Press, Enter, Escape>;

    explicit DialogScript(std::string dialogName) : name_(std::move(dialogName)) {}

    DialogScript& type(ControlId id, std::string text);
    DialogScript& check(ControlId id, bool checked = true);
    DialogScript& press(ControlId id);
    DialogScript& enter();
    DialogScript& escape();

    const std::string& name() const { return name_; }
    const std::vector<Step>& steps() const { return steps_; }

private:
    std::string name_;
    std::vector<Step> steps_;
};

}  // namespace lumora::platform::scripted

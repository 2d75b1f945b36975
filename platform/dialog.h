#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/handles.h"

namespace lumora::platform {

// An open modal dialog, as its procedure sees it. Controls are named by their resource ids; a
// control the dialog does not have reads as an empty, unchecked field and ignores writes.
class Dialog {
public:
    virtual ~Dialog() = default;

    // Owner handle for the message boxes the procedure shows over the dialog.
    virtual WindowHandle handle() const = 0;

    // Whether the dialog has a control with this id.
    virtual bool has(ControlId id) const = 0;
    // The edit field's text, cut to at most `maxLength` characters. An edit field whose resource
    // sets a length limit never holds more than that many characters, whoever writes it.
    virtual std::string text(ControlId id, std::size_t maxLength) const = 0;
    virtual void setText(ControlId id, std::string_view text) = 0;
    virtual bool checked(ControlId id) const = 0;
    virtual void setChecked(ControlId id, bool checked) = 0;
    // Gives the edit field the keyboard focus with its whole text selected, so that what the
    // user types next replaces it.
    virtual void selectField(ControlId id) = 0;

    // Closes the dialog once the current call of the procedure returns; `result` is handed back
    // to whoever ran the dialog.
    virtual void end(int result) = 0;
};

// The program's side of one dialog.
class DialogProcedure {
public:
    virtual ~DialogProcedure() = default;
    // The dialog exists with its resource texts and is not yet shown.
    virtual void initialise(Dialog& dialog) = 0;
    // A push button was pressed. Enter presses the default button; Escape and the frame's close
    // box press Cancel, id 2, whether or not the dialog shows such a button.
    virtual void command(Dialog& dialog, ControlId id) = 0;
};

inline constexpr ControlId okId = 1;
inline constexpr ControlId cancelId = 2;

// The procedure of a dialog that only informs: OK or Cancel closes it with that id.
class InformationDialog final : public DialogProcedure {
public:
    void initialise(Dialog&) override {}
    void command(Dialog& dialog, ControlId id) override;
};

enum class DialogStatus {
    Ended,       // the dialog ran and its procedure ended it; `result` says how
    NoResource,  // no dialog resource has that name; nothing was shown
};

struct DialogOutcome {
    DialogStatus status = DialogStatus::NoResource;
    int result = 0;  // the value given to Dialog::end
};

// Runs modal dialogs built from dialog resources.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Shows the dialog resource `name` (case ignored) over `owner` and returns when its
    // procedure has ended it.
    virtual DialogOutcome run(std::string_view name, WindowHandle owner, DialogProcedure& procedure) = 0;
};

}  // namespace lumora::platform

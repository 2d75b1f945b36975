#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/dialog.h"
#include "platform/resource.h"

namespace lumora::platform::console {

// A dialog without a display: the texts and check marks of the controls its resource has. A
// control the resource lacks reads as an empty, unchecked field and ignores writes, and an edit
// field keeps no more characters than its resource allows, as on screen.
class TextDialog final : public Dialog {
public:
    // Every edit field and check box of `resource`; without a resource, any control id.
    explicit TextDialog(const DialogTemplate* resource = nullptr, WindowHandle handle = {})
        : resource_(resource), handle_(handle) {}

    WindowHandle handle() const override { return handle_; }
    bool has(ControlId id) const override;
    std::string text(ControlId id, std::size_t maxLength) const override;
    void setText(ControlId id, std::string_view text) override;
    bool checked(ControlId id) const override;
    void setChecked(ControlId id, bool checked) override;
    // Nothing has the keyboard focus without a display.
    void selectField(ControlId) override {}
    void end(int result) override { result_ = result; }

    bool ended() const { return result_.has_value(); }
    const std::map<ControlId, std::string>& texts() const { return texts_; }
    int result() const { return result_.value_or(cancelId); }

private:
    const DialogTemplate* resource_;
    WindowHandle handle_;
    std::map<ControlId, std::string> texts_;
    std::map<ControlId, bool> checks_;
    std::optional<int> result_;
};

// The texts a user types into the edit fields of the next dialog, by control id.
using Entries = std::map<ControlId, std::string>;

// Which button the user presses once the entries are typed.
enum class Press { ok, cancel };

// Dialogs answered from the command line: the procedure fills the dialog, the entries replace
// the texts of their fields, and OK is pressed. When the procedure does not end the dialog on
// OK (it refused a value and showed why), Cancel is pressed, so the dialog ends with Cancel.
class ConsoleDialogs final : public Dialogs {
public:
    explicit ConsoleDialogs(const ResourceCatalog& catalog) : catalog_(catalog) {}

    // What the next dialog gets typed into it, and the button then pressed; used once.
    void enter(Entries entries, Press press = Press::ok) {
        entries_ = std::move(entries);
        press_ = press;
    }
    // The texts the last dialog showed when it opened, by control id.
    const Entries& shown() const { return shown_; }

    DialogOutcome run(std::string_view name, WindowHandle owner, DialogProcedure& procedure) override;

private:
    const ResourceCatalog& catalog_;
    Entries entries_;
    Press press_ = Press::ok;
    Entries shown_;
};

}  // namespace lumora::platform::console

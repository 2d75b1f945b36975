#include "platform/console/console_dialogs.h"

#include <utility>

namespace lumora::platform::console {

bool TextDialog::has(ControlId id) const { return !resource_ || findControl(*resource_, id) != nullptr; }

std::string TextDialog::text(ControlId id, std::size_t maxLength) const {
    const auto found = texts_.find(id);
    return found == texts_.end() ? std::string() : found->second.substr(0, maxLength);
}

void TextDialog::setText(ControlId id, std::string_view text) {
    if (!resource_) {
        texts_[id] = std::string(text);
        return;
    }
    const ControlTemplate* control = findControl(*resource_, id);
    if (!control || control->kind != ControlKind::Edit) return;
    texts_[id] = std::string(control->maxLength == 0 ? text : text.substr(0, control->maxLength));
}

bool TextDialog::checked(ControlId id) const {
    const auto found = checks_.find(id);
    return found != checks_.end() && found->second;
}

void TextDialog::setChecked(ControlId id, bool checked) {
    const ControlTemplate* control = resource_ ? findControl(*resource_, id) : nullptr;
    if (!resource_ || (control && control->kind == ControlKind::CheckBox)) checks_[id] = checked;
}

DialogOutcome ConsoleDialogs::run(std::string_view name, WindowHandle owner, DialogProcedure& procedure) {
    const DialogTemplate* resource = findDialog(catalog_, name);
    Entries entries = std::move(entries_);
    entries_.clear();
    const Press press = std::exchange(press_, Press::ok);
    if (!resource) return {DialogStatus::NoResource, 0};
    // The dialog's own handle: one above its owner's, as no other window is open meanwhile.
    TextDialog dialog(resource, WindowHandle{owner.value + 1});
    procedure.initialise(dialog);
    shown_ = dialog.texts();
    for (const auto& [id, text] : entries) dialog.setText(id, text);
    if (press == Press::ok) procedure.command(dialog, okId);
    if (!dialog.ended()) procedure.command(dialog, cancelId);
    return {DialogStatus::Ended, dialog.result()};
}

}  // namespace lumora::platform::console

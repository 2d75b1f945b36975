#include "platform/qt/qt_dialogs.h"

#include <QCheckBox>
#include <QLineEdit>

#include <optional>

#include "platform/qt/qt_dialog_builder.h"
#include "platform/qt/qt_text.h"

namespace lumora::platform::qt {
namespace {

// The procedure's view of a built dialog.
class QtDialog final : public Dialog {
public:
    QtDialog(BuiltDialog& built, WindowHandle handle) : built_(built), handle_(handle) {}

    WindowHandle handle() const override { return handle_; }

    bool has(ControlId id) const override { return built_.controls.contains(id); }
    std::string text(ControlId id, std::size_t maxLength) const override {
        auto* edit = control<QLineEdit>(id);
        return edit ? fromQt(edit->text()).substr(0, maxLength) : std::string();
    }
    void setText(ControlId id, std::string_view text) override {
        if (auto* edit = control<QLineEdit>(id)) edit->setText(toQt(text));
    }
    bool checked(ControlId id) const override {
        auto* box = control<QCheckBox>(id);
        return box && box->isChecked();
    }
    void setChecked(ControlId id, bool checked) override {
        if (auto* box = control<QCheckBox>(id)) box->setChecked(checked);
    }
    void selectField(ControlId id) override {
        if (auto* edit = control<QLineEdit>(id)) {
            edit->setFocus(Qt::OtherFocusReason);
            edit->selectAll();
        }
    }
    void end(int result) override {
        if (result_) return;
        result_ = result;
        built_.widget->done(result);
    }

    std::optional<int> result() const { return result_; }

private:
    template <typename W>
    W* control(ControlId id) const {
        auto found = built_.controls.find(id);
        return found == built_.controls.end() ? nullptr : qobject_cast<W*>(found->second);
    }

    BuiltDialog& built_;
    WindowHandle handle_;
    std::optional<int> result_;
};

}  // namespace

DialogOutcome QtDialogs::run(std::string_view name, WindowHandle owner, DialogProcedure& procedure) {
    const DialogTemplate* resource = findDialog(catalog_, name);
    if (!resource) return {DialogStatus::NoResource, 0};
    BuiltDialog built = buildDialog(*resource, widgets_.find(owner), catalog_);
    WindowHandle handle = widgets_.add(built.widget.get());
    QtDialog dialog(built, handle);
    built.widget->cancelRequested = [&] { procedure.command(dialog, cancelId); };
    for (const auto& [id, button] : built.buttons)
        QObject::connect(button, &QPushButton::clicked, built.widget.get(),
                         [&procedure, &dialog, id = id] { procedure.command(dialog, id); });
    procedure.initialise(dialog);
    if (!dialog.result()) built.widget->exec();
    widgets_.remove(handle);
    return {DialogStatus::Ended, dialog.result().value_or(cancelId)};
}

}  // namespace lumora::platform::qt

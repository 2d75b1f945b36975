#include "platform/scripted/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/names.h"

namespace lumora::platform::scripted {
namespace {

// The dialog's controls, as the procedure and the script see them.
class ScriptedDialog final : public Dialog {
public:
    ScriptedDialog(const DialogTemplate& resource, WindowHandle handle) : resource_(resource), handle_(handle) {
        for (const auto& control : resource.controls) {
            if (control.id == noControlId) continue;
            texts_[control.id] = std::string(control.text);
            if (control.kind == ControlKind::CheckBox) checks_[control.id] = false;
        }
    }

    WindowHandle handle() const override { return handle_; }

    bool has(ControlId id) const override { return texts_.contains(id); }
    std::string text(ControlId id, std::size_t maxLength) const override {
        auto found = texts_.find(id);
        return found == texts_.end() ? std::string() : found->second.substr(0, maxLength);
    }
    // Like a real edit field, one with a length limit keeps only that many characters, whether
    // the procedure or a script writes it.
    void setText(ControlId id, std::string_view text) override {
        auto found = texts_.find(id);
        if (found == texts_.end()) return;
        const ControlTemplate* control = findControl(resource_, id);
        const std::size_t limit = control ? control->maxLength : 0;
        found->second = limit == 0 ? text : text.substr(0, limit);
    }
    bool checked(ControlId id) const override {
        auto found = checks_.find(id);
        return found != checks_.end() && found->second;
    }
    void setChecked(ControlId id, bool checked) override {
        if (auto found = checks_.find(id); found != checks_.end()) found->second = checked;
    }
    void selectField(ControlId id) override {
        if (texts_.contains(id)) selections_.push_back(id);
    }
    void end(int result) override {
        if (!result_) result_ = result;
    }

    std::optional<int> result() const { return result_; }
    const DialogTemplate& resource() const { return resource_; }

    std::map<ControlId, std::string> editTexts() const {
        std::map<ControlId, std::string> edits;
        for (const auto& control : resource_.controls)
            if (control.kind == ControlKind::Edit) edits[control.id] = texts_.at(control.id);
        return edits;
    }
    const std::map<ControlId, bool>& checks() const { return checks_; }
    const std::vector<ControlId>& selections() const { return selections_; }

private:
    const DialogTemplate& resource_;
    WindowHandle handle_;
    std::map<ControlId, std::string> texts_;
    std::map<ControlId, bool> checks_;
    std::vector<ControlId> selections_;
    std::optional<int> result_;
};

// Carries out one step; false (after failing the test) when the dialog cannot take it.
class StepRunner {
public:
    StepRunner(ScriptedDialog& dialog, DialogProcedure& procedure) : dialog_(dialog), procedure_(procedure) {}

    bool operator()(const DialogScript::Type& step) {
        if (!has(step.id, ControlKind::Edit, "edit field")) return false;
        dialog_.setText(step.id, step.text);
        return true;
    }
    bool operator()(const DialogScript::Check& step) {
        if (!has(step.id, ControlKind::CheckBox, "check box")) return false;
        dialog_.setChecked(step.id, step.checked);
        return true;
    }
    bool operator()(const DialogScript::Press& step) {
        const auto* control = findControl(dialog_.resource(), step.id);
        if (!control || !isButton(control->kind)) return missing(step.id, "button");
        procedure_.command(dialog_, step.id);
        return true;
    }
    bool operator()(const DialogScript::Enter&) {
        const auto& controls = dialog_.resource().controls;
        auto found = std::ranges::find(controls, ControlKind::DefaultButton, &ControlTemplate::kind);
        if (found == controls.end()) return missing(noControlId, "default button");
        procedure_.command(dialog_, found->id);
        return true;
    }
    bool operator()(const DialogScript::Escape&) {
        procedure_.command(dialog_, cancelId);
        return true;
    }

private:
    bool has(ControlId id, ControlKind kind, const char* what) {
        const auto* control = findControl(dialog_.resource(), id);
        return (control && control->kind == kind) || missing(id, what);
    }
    bool missing(ControlId id, const char* what) {
        ADD_FAILURE() << "Dialog \"" << dialog_.resource().name << "\" has no " << what
                      << (id == noControlId ? "" : " " + std::to_string(id));
        return false;
    }

    ScriptedDialog& dialog_;
    DialogProcedure& procedure_;
};

void runSteps(const DialogScript& script, ScriptedDialog& dialog, DialogProcedure& procedure) {
    StepRunner runner(dialog, procedure);
    for (std::size_t i = 0; i < script.steps().size(); ++i) {
        if (dialog.result()) {
            ADD_FAILURE() << "Dialog \"" << script.name() << "\" closed with " << script.steps().size() - i
                          << " step(s) of its script left";
            return;
        }
        if (!std::visit(runner, script.steps()[i])) return;
    }
    if (!dialog.result()) ADD_FAILURE() << "Dialog \"" << script.name() << "\" is still open at the end of its script";
}

}  // namespace

ScriptedDialogs::ScriptedDialogs(const ResourceCatalog& catalog, HandleSource& handles)
    : catalog_(catalog), handles_(handles) {}

ScriptedDialogs::~ScriptedDialogs() {
    for (const auto& script : scripts_)
        ADD_FAILURE() << "Dialog \"" << script.name() << "\" was scripted but never shown";
}

DialogOutcome ScriptedDialogs::run(std::string_view name, WindowHandle owner, DialogProcedure& procedure) {
    const DialogTemplate* resource = findDialog(catalog_, name);
    if (!resource) return {DialogStatus::NoResource, 0};
    if (scripts_.empty()) {
        ADD_FAILURE() << "Dialog \"" << resource->name << "\" opened, but the next script is for no dialog";
        return {DialogStatus::Ended, cancelId};
    }
    DialogScript script = std::move(scripts_.front());
    scripts_.pop_front();
    if (!equalIgnoringCase(script.name(), resource->name)) {
        ADD_FAILURE() << "Dialog \"" << resource->name << "\" opened, but the next script is for \"" << script.name()
                      << "\"";
        return {DialogStatus::Ended, cancelId};
    }

    ScriptedDialog dialog(*resource, handles_.take());
    DialogRecord record{std::string(resource->name), owner, dialog.handle(), {}, {}, {}, {}, {}, 0};
    procedure.initialise(dialog);
    record.openingTexts = dialog.editTexts();
    record.openingChecks = dialog.checks();
    runSteps(script, dialog, procedure);
    record.closingTexts = dialog.editTexts();
    record.closingChecks = dialog.checks();
    record.selections = dialog.selections();
    record.result = dialog.result().value_or(cancelId);
    shown_.push_back(record);
    return {DialogStatus::Ended, record.result};
}

}  // namespace lumora::platform::scripted

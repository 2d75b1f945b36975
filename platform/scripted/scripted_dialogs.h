#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/resource.h"
#include "platform/scripted/dialog_script.h"
#include "platform/scripted/handle_source.h"

namespace lumora::platform::scripted {

// One dialog as it was run: what its fields showed when it opened and when it closed.
struct DialogRecord {
    std::string name;  // the resource's own name
    WindowHandle owner;
    WindowHandle handle;
    std::map<ControlId, std::string> openingTexts;  // edit fields, after the procedure's initialisation
    std::map<ControlId, bool> openingChecks;        // check boxes, likewise
    std::map<ControlId, std::string> closingTexts;
    std::map<ControlId, bool> closingChecks;
    std::vector<ControlId> selections;  // the edit fields the procedure selected, in order
    int result = 0;
};

// Runs each dialog the program opens with the next queued script, the dialog's own procedure
// doing the work. A dialog with no script, a script for another dialog, a step the dialog's
// resource cannot take, and scripts left over at the end each fail the running test.
class ScriptedDialogs final : public Dialogs {
public:
    ScriptedDialogs(const ResourceCatalog& catalog, HandleSource& handles);
    ~ScriptedDialogs() override;

    void queue(DialogScript script) { scripts_.push_back(std::move(script)); }
    std::size_t pending() const { return scripts_.size(); }
    const std::vector<DialogRecord>& shown() const { return shown_; }

    DialogOutcome run(std::string_view name, WindowHandle owner, DialogProcedure& procedure) override;

private:
    const ResourceCatalog& catalog_;
    HandleSource& handles_;
    std::deque<DialogScript> scripts_;
    std::vector<DialogRecord> shown_;
};

}  // namespace lumora::platform::scripted

#pragma once

// What every dialog of the input side shares: the window-system services it uses and the
// handling of its three buttons.

#include <string>
#include <string_view>

#include "input/messages.h"
#include "platform/console.h"
#include "platform/dialog.h"
#include "platform/help_viewer.h"
#include "platform/services.h"

namespace lumora {

struct DialogServices {
    platform::Dialogs& dialogs;
    platform::MessageBoxes& messageBoxes;
    platform::HelpViewer& help;
    platform::Console& console;         // the gamma function's message (modified gamma dialogs)
    platform::WindowHandle mainWindow;  // owner of every dialog and of the help viewer
    std::string helpFilePath;           // the program's help file, opened at its index by "&Help!"
};

DialogServices dialogServices(const platform::Services& services, platform::WindowHandle mainWindow,
                              std::string helpFilePath);

// "&Help!" opens the help index and leaves the dialog as it is; Cancel closes it; OK closes it
// only when accept() says so, and otherwise leaves the fields as the user typed them.
class DataEntryProcedure : public platform::DialogProcedure {
public:
    void command(platform::Dialog& dialog, platform::ControlId id) final;

    // Shows the dialog resource `name` modally over the main window with this procedure.
    platform::DialogOutcome run(std::string_view name);

protected:
    explicit DataEntryProcedure(const DialogServices& services) : services_(services) {}

    // OK: reads and checks the fields and, when everything is accepted, stores them.
    virtual bool accept(platform::Dialog& dialog) = 0;
    // Cancel, before the dialog closes.
    virtual void cancel() {}

    MessageOwner ownerOf(const platform::Dialog& dialog) const { return {services_.messageBoxes, dialog.handle()}; }
    const DialogServices& services() const { return services_; }

private:
    const DialogServices& services_;
};

}  // namespace lumora

#include "input/data_entry_dialog.h"

#include "resources/ids.h"

namespace lumora {

DialogServices dialogServices(const platform::Services& services, platform::WindowHandle mainWindow,
                              std::string helpFilePath) {
    return {services.dialogs, services.messageBoxes,  services.help, services.console,
            mainWindow,       std::move(helpFilePath)};
}

void DataEntryProcedure::command(platform::Dialog& dialog, platform::ControlId id) {
    switch (id) {
        case resources::control::help: services_.help.showIndex(services_.helpFilePath, services_.mainWindow); break;
        case resources::control::cancel:
            cancel();
            dialog.end(resources::control::cancel);
            break;
        case resources::control::ok:
            if (accept(dialog)) dialog.end(resources::control::ok);
            break;
        default: break;
    }
}

platform::DialogOutcome DataEntryProcedure::run(std::string_view name) {
    return services_.dialogs.run(name, services_.mainWindow, *this);
}

}  // namespace lumora

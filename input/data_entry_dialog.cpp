#include "input/data_entry_dialog.h"

namespace lumora {

DialogServices dialogServices(const platform::Services& services, platform::WindowHandle mainWindow,
                              std::string helpFilePath)
{
    return {services.dialogs, services.messageBoxes, services.help, services.console, mainWindow,
            std::move(helpFilePath)};
}

void DataEntryProcedure::command(platform::Dialog& dialog, platform::ControlId id)
{
    switch (id) {
        case helpButtonId:
            services_.help.showIndex(services_.helpFilePath, services_.mainWindow);
            break;
        case platform::cancelId:
            cancel();
            dialog.end(platform::cancelId);
            break;
        case platform::okId:
            if (accept(dialog)) dialog.end(platform::okId);
            break;
        default:
            break;
    }
}

platform::DialogOutcome DataEntryProcedure::run(std::string_view name)
{
    return services_.dialogs.run(name, services_.mainWindow, *this);
}

}  // namespace lumora

#include "shell/help_commands.h"

#include "platform/system_info.h"
#include "resources/ids.h"
#include "shell/main_window.h"
#include "shell/messages.h"

namespace lumora::shell {
namespace {

void showInformation(MainWindow& window, std::string_view dialog) {
    platform::InformationDialog procedure;
    window.services().dialogs.run(dialog, window.handle(), procedure);
}

}  // namespace

std::string helpFilePathFor(std::string_view programPath) {
    return platform::findHelpFile(programPath, helpFileName).string();
}

void helpCommand(platform::CommandId id, MainWindow& window) {
    namespace command = resources::command;
    platform::HelpViewer& help = window.services().help;
    switch (id) {
        case command::helpIndex: help.showIndex(window.helpFilePath(), window.handle()); return;
        case command::helpOnHelp: help.showIndex(helpOnHelpFileName, window.handle()); return;
        case command::helpStartup: showInformation(window, startupDialog); return;
        case command::helpAbout: showInformation(window, aboutDialog); return;
        default: return;
    }
}

}  // namespace lumora::shell

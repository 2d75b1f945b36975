#include "shell/commands.h"

#include "resources/ids.h"
#include "shell/dialog_commands.h"
#include "shell/help_commands.h"
#include "shell/main_window.h"
#include "shell/results_printing.h"
#include "shell/run_commands.h"
#include "shell/save_command.h"

namespace lumora::shell {

void dispatchCommand(platform::CommandId id, MainWindow& window) {
    namespace command = resources::command;
    switch (id) {
        case command::fileNew:
        case command::reset: resetCommand(window); return;
        case command::fileSave:
        case command::fileSaveAs: saveCommand(window); return;
        case command::fileExport: exportCommand(window); return;
        case command::filePrint:
            printResults(window.reportLines(), window.services().profiles, window.services().printers);
            return;
        case command::fileExit: exitCommand(window); return;
        case command::run: runModelCommand(window); return;
        case command::stop: stopCommand(window); return;
        case command::graphExtinction:
        case command::graphScattering:
        case command::graphAbsorption:
        case command::graphBackscatter:
        case command::graphAllFour:
        case command::graphPhaseFunction: window.graphs().command(id); return;
        case command::helpIndex:
        case command::helpStartup:
        case command::helpOnHelp:
        case command::helpAbout: helpCommand(id, window); return;
        default: dialogCommand(id, window); return;
    }
}

}  // namespace lumora::shell

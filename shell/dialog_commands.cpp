#include "shell/dialog_commands.h"

#include <array>

#include "input/model_dialogs.h"
#include "input/options_dialog.h"
#include "model/model_table.h"
#include "resources/ids.h"
#include "shell/main_window.h"

namespace lumora::shell {
namespace {

namespace command = resources::command;

struct ModelCommand {
    platform::CommandId id;
    int row;  // the table row whose dialog the command opens
};

constexpr std::array modelCommands{
    ModelCommand{command::modelSingleSize, rows::oneSizeParameter},
    ModelCommand{command::modelSizeRange, rows::sizeParameterRange},
    ModelCommand{command::modelSingleRadius, rows::oneRadius},
    ModelCommand{command::modelRadiusRange, rows::radiusRange},
    ModelCommand{command::modelModifiedGamma, rows::modifiedGamma},
    ModelCommand{command::modelGammaFog, rows::modifiedGammaFog},
    ModelCommand{command::modelLogNormal, rows::logNormal},
    ModelCommand{command::modelPowerLaw, rows::powerLaw},
    ModelCommand{command::modelRain, rows::marshallPalmer},
    ModelCommand{command::modelHybrid, rows::hybrid},
    ModelCommand{command::modelDoubleExponential, rows::doubleExponential},
};

}  // namespace

int modelRowFor(platform::CommandId id) {
    for (const auto& entry : modelCommands)
        if (entry.id == id) return entry.row;
    return 0;
}

void dialogCommand(platform::CommandId id, MainWindow& window) {
    ProgramState& state = window.state();
    platform::Services& services = window.services();
    const DialogServices dialogs = dialogServices(services, window.handle(), window.helpFilePath());
    if (id == command::options)
        runOptionsDialog(state.settings, state.print, state.angles, services.profiles, dialogs);
    else if (const int row = modelRowFor(id))
        runModelDialog(row, state.model, state.run.sizeResults.sizeCount, dialogs);
    else
        return;
    window.window().invalidate(platform::Erase::Yes);
}

}  // namespace lumora::shell

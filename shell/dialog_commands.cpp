#include "shell/dialog_commands.h"

#include <array>

#include "resources/ids.h"
#include "shell/main_window.h"

namespace lumora::shell {
namespace {

namespace command = resources::command;

struct DialogCommand {
    platform::CommandId id;
    std::string_view dialog;
};

constexpr std::array dialogCommands{
    DialogCommand{command::modelSingleSize, "case_1"},     DialogCommand{command::modelSizeRange, "Case_3"},
    DialogCommand{command::modelSingleRadius, "Case_2"},   DialogCommand{command::modelRadiusRange, "Case_4"},
    DialogCommand{command::modelModifiedGamma, "id_5"},    DialogCommand{command::modelGammaFog, "id_6"},
    DialogCommand{command::modelLogNormal, "id_1"},        DialogCommand{command::modelPowerLaw, "id_3"},
    DialogCommand{command::modelRain, "id_8"},             DialogCommand{command::modelHybrid, "id_9"},
    DialogCommand{command::modelDoubleExponential, "id_2"}, DialogCommand{command::options, "Options_1"},
};

}  // namespace

std::string_view dialogNameFor(platform::CommandId id) {
    for (const auto& entry : dialogCommands)
        if (entry.id == id) return entry.dialog;
    return {};
}

void dialogCommand(platform::CommandId id, MainWindow& window) {
    std::string_view dialog = dialogNameFor(id);
    if (dialog.empty()) return;
    auto procedure = window.plugIns().dialogProcedure(id, window);
    window.services().dialogs.run(dialog, window.handle(), *procedure);
    window.window().invalidate(platform::Erase::Yes);
}

}  // namespace lumora::shell

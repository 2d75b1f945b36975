#include "shell/menu_state.h"

#include <array>

#include "resources/ids.h"

namespace lumora {
namespace {

namespace command = resources::command;
namespace position = resources::position;

constexpr int modelItems = 11;

constexpr std::array reportCommands{command::fileSave, command::fileSaveAs, command::filePrint};
constexpr std::array sizeGraphCommands{command::graphExtinction, command::graphScattering, command::graphAbsorption,
                                       command::graphBackscatter, command::graphAllFour};
constexpr std::array setUpAndRunPositions{position::model, position::options, position::graph, position::reset,
                                          position::run};

}  // namespace

MenuState menuStateFor(const MenuOffers& offers, int modelMenuPosition) {
    MenuState state;
    state.checkedModel = modelMenuPosition;
    if (offers.runActive) {
        state.fileNew = false;
        state.setUpAndRun = false;
        return state;
    }
    state.report = offers.report;
    state.sizeGraphs = offers.sizeGraphs;
    state.phaseGraph = offers.phaseGraph;
    return state;
}

void applyMenuState(platform::Menu& menu, const MenuState& state) {
    menu.enableCommand(command::fileNew, state.fileNew);
    for (auto id : reportCommands) menu.enableCommand(id, state.report);
    // Export Results writes the run that Save would save, so it is offered exactly with Save.
    menu.enableCommand(command::fileExport, state.report);
    for (auto at : setUpAndRunPositions) menu.enableTopLevel(at, state.setUpAndRun);
    for (auto id : sizeGraphCommands) menu.enableCommand(id, state.sizeGraphs);
    menu.enableCommand(command::graphPhaseFunction, state.phaseGraph);
    for (int item = 0; item < modelItems; ++item) menu.checkAt(position::model, item, item == state.checkedModel);
    menu.redraw();
}

}  // namespace lumora

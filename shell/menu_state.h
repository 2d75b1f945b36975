#pragma once

#include "platform/menu.h"

namespace lumora::shell {

// Which commands the runs have made available since start-up or the last Reset. The run driver
// clears them when a run starts and sets them as the finished (or stopped) run allows.
struct MenuOffers {
    bool report = false;      // Save, Save as and Print: a run has ended
    bool sizeGraphs = false;  // the four size graphs and All Four: the last run finished a series
    bool phaseGraph = false;  // the phase-function graph: the last run finished with angular results
};

// The enabled state of every command whose state ever changes, and the model check mark.
struct MenuState {
    bool fileNew = true;
    bool report = false;         // Save, Save as, Print
    bool setUpAndRun = true;     // the top-level entries Model, Options, Graph, Reset and Run
    bool sizeGraphs = false;
    bool phaseGraph = false;
    int checkedModel = 0;        // position of the one checked item of the Model popup
};

// The menus as the program's state asks for them: everything that could interfere with a
// calculation is grayed while it runs; otherwise the offers decide.
MenuState menuStateFor(bool runInProgress, const MenuOffers& offers, int modelMenuPosition);

// Puts the state on the menu bar and redraws it.
void applyMenuState(platform::Menu& menu, const MenuState& state);

}  // namespace lumora::shell

#pragma once

// The main window's menus as one function of the program's state: the runs change the offers,
// Reset and New clear them, and whoever changes them shows the menus again from here.

#include "platform/menu.h"

namespace lumora {

// What the main window's menus offer. A run clears the graph offers and holds the menus when it
// starts, and offers what it leaves behind when it ends; Reset and New clear everything.
struct MenuOffers {
    bool runActive = false;   // a run holds the menus, from its start to its end
    bool report = false;      // Save, Save as and Print: a run has ended
    bool sizeGraphs = false;  // the four size graphs and All Four
    bool phaseGraph = false;  // the phase-function graph
};

// The enabled state of every command whose state ever changes, and the model check mark.
struct MenuState {
    bool fileNew = true;
    bool report = false;      // Save, Save as, Print, and Export Results with Save
    bool setUpAndRun = true;  // the top-level entries Model, Options, Graph, Reset and Run
    bool sizeGraphs = false;
    bool phaseGraph = false;
    int checkedModel = 0;  // position of the one checked item of the Model popup
};

// Everything that could interfere with a calculation is grayed while a run holds the menus;
// otherwise the offers decide.
MenuState menuStateFor(const MenuOffers& offers, int modelMenuPosition);

// Puts the state on the menu bar and redraws it.
void applyMenuState(platform::Menu& menu, const MenuState& state);

}  // namespace lumora

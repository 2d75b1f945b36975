#pragma once

#include "driver/run_data.h"
#include "model/angle_grid.h"
#include "model/model_data.h"
#include "model/settings.h"

namespace lumora {

// Everything the program keeps for as long as it runs, besides what the main window owns.
// One instance is made at start-up and handed by reference to whoever needs a part of it; the
// test harnesses and the run benchmark hold one too.
struct ProgramState {
    ModelData model;
    Settings settings;
    PrintSettings print;
    AngularArrays angles;
    RunData run;
};

}  // namespace lumora

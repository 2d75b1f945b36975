#pragma once

// The program state the graphs read and write, handed over by the main window.

#include "driver/run_data.h"
#include "model/angle_grid.h"
#include "model/model_data.h"
#include "model/settings.h"
#include "platform/services.h"

namespace lumora {

struct GraphsContext {
    platform::Services services;
    platform::WindowHandle mainWindow;  // parent of the graph windows, owner of the commands' boxes
    RunData& run;                       // sizeResults, the run's values, the graph-ready flags
    const ModelData& model;             // modelKind
    const Settings& settings;           // crossSectionOption, NANG; written with the print settings
    PrintSettings& print;               // set by the graph windows' print-setting dialogs
    const AngularArrays& angles;        // angles, PFN, I1 and I2
    int lineHeight;                     // of the main window's results view, in pixels
};

}  // namespace lumora

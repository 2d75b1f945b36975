#pragma once

#include "model/angle_grid.h"
#include "model/model_data.h"
#include "model/settings.h"

namespace lumora {

// The start-up initialisation of the input side, once, after the main window exists (which has
// set NANG 37, crossSectionOption false and modelKind 0) and before the message loop, in this
// order:
//   1. NCHECK := 20, text "20".
//   2. sizeLimitLow := 0.0001, sizeLimitHigh := 400.
//   3. The constant 360 and the factor pi/180: constants of angle_grid.h, nothing to set.
//   4., 5. lastLineNo := 0, the graph flags false, sizeCount := 10: values of the run driver and
//      the graphs, which this layer does not reach; their structs start with these values.
//   6. All eight distConstants := -999.99.
//   7. modelMenuPosition := 0.
//   8. loadDefaultTable.
//   9. The model names of the distribution rows (1, 2, 3, 5, 6, 8, 9); the others empty.
//  10. readSettingsFile; if it reports failure, the print offsets := 0 (text "0") and the print
//      scales := 1.0 (text "1.0"). On success it has set these four, NANG and NCHECK.
//  11. The angle grid from the NANG now in force.
//  12., 13. The short result texts of the last run (blanks) and runInProgress, stopRequested
//      (false): values of the run driver and the shell, which start so, as in 4 and 5.
// modelKind and modelRow keep their start-up value 0.
void initModelData(ModelData& model, Settings& settings, PrintSettings& print, AngularArrays& angles,
                   const SettingsReader& readSettingsFile);

}  // namespace lumora

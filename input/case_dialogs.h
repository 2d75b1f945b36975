#pragma once

// The data-entry dialogs of the single-particle models: "CASE_1" (one size parameter, row 4),
// "CASE_2" (one radius, row 7), "CASE_3" (a range of size parameters, row 11) and "CASE_4" (a
// range of radii, row 12). Each writes its row and makes its model current only when every field
// was read and every check has accepted; Cancel leaves the row and the selection as they were.

#include <cstdint>

#include "input/data_entry_dialog.h"
#include "model/model_data.h"

namespace lumora {

// `row` is 4, 7, 11 or 12. `sizeCount` is the run's number of sizes, which an accepted "CASE_1"
// sets to 1.
platform::DialogOutcome runCaseDialog(int row, ModelData& model, std::int16_t& sizeCount,
                                      const DialogServices& services);

}  // namespace lumora

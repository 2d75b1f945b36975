#pragma once

// The entry of the "&Model" menu's commands: one data-entry dialog per model row.

#include <cstdint>

#include "input/data_entry_dialog.h"
#include "model/model_data.h"

namespace lumora {

// Shows the data-entry dialog of table row `row` modally over the main window and returns when
// it has closed: "CASE_1" (row 4), "CASE_2" (7), "CASE_3" (11), "CASE_4" (12), "ID_1" (1),
// "ID_2" (2), "ID_3" (3), "ID_5" (5), "ID_6" (6), "ID_8" (8) and "ID_9" (9). Row 10, which no
// dialog edits, shows nothing (status NoResource). `sizeCount` is the run's number of sizes,
// which an accepted "CASE_1" sets to 1.
platform::DialogOutcome runModelDialog(int row, ModelData& model, std::int16_t& sizeCount,
                                       const DialogServices& services);

}  // namespace lumora

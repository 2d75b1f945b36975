#pragma once

// The data-entry dialogs of the seven size distributions, "ID_1" to "ID_9" for rows 1, 2, 3, 5,
// 6, 8 and 9. While one is open, modelRow is its row; Cancel restores the row current before.
// An accepted OK stores the row, puts the distribution's constants in force and makes the
// model current; a refused one leaves the row, modelKind, modelMenuPosition and the constants as
// they were.

#include "input/data_entry_dialog.h"
#include "model/model_data.h"

namespace lumora {

// `row` is 1, 2, 3, 5, 6, 8 or 9.
platform::DialogOutcome runDistributionDialog(int row, ModelData& model, const DialogServices& services);

}  // namespace lumora

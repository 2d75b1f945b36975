#pragma once

// The Options dialog "OPTIONS_1": NANG, the cross-section option and NCHECK.

#include "input/data_entry_dialog.h"
#include "model/angle_grid.h"
#include "model/settings.h"
#include "platform/profile.h"

namespace lumora {

// The check box takes effect as soon as OK is pressed; NANG and NCHECK only when both are
// accepted, and then the angle grid is rebuilt and the user may save them (with the print
// settings) in the settings file.
platform::DialogOutcome runOptionsDialog(Settings& settings, const PrintSettings& print, AngularArrays& angles,
                                         platform::Profiles& profiles, const DialogServices& services);

}  // namespace lumora

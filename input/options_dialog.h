#pragma once

// The Options dialog "OPTIONS_1": NANG, the cross-section option and NCHECK.

#include "input/data_entry_dialog.h"
#include "model/angle_grid.h"
#include "model/settings.h"
#include "platform/profile.h"

namespace lumora {

// What the Options dialog shows when it opens: NANG, NCHECK and the cross-section check box.
void fillOptions(platform::Dialog& dialog, const Settings& settings);

// The Options dialog's OK up to the save question: the check box takes effect at once; NANG and
// NCHECK are read (a text that is no number is refused, naming the field) and judged, each
// refusal shown over `owner`, and only when both are accepted
// they take effect with their texts and the angle grid is rebuilt. True when both were accepted.
bool takeOptions(platform::Dialog& dialog, const MessageOwner& owner, Settings& settings, AngularArrays& angles);

// The check box takes effect as soon as OK is pressed; NANG and NCHECK only when both are
// accepted, and then the angle grid is rebuilt and the user may save them (with the print
// settings) in the settings file.
platform::DialogOutcome runOptionsDialog(Settings& settings, const PrintSettings& print, AngularArrays& angles,
                                         platform::Profiles& profiles, const DialogServices& services);

}  // namespace lumora

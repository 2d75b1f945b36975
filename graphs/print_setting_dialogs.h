#pragma once

// The print-setting dialogs of the graph windows: "pscale" for the two scale factors and
// "prtpos" for the two offsets, shared by both graph windows.

#include <string_view>

#include "input/data_entry_dialog.h"
#include "model/settings.h"
#include "platform/profile.h"

namespace lumora::graphs {

enum class PrintSettingPair {
    scaleFactors,  // "pscale": printScaleX, printScaleY; both must be above 0
    offsets,       // "prtpos": printOffsetX, printOffsetY; neither may be below 0
};

// How a graph window keeps a pair once its dialog has set it: each value's text is its exponent
// form of the width given, the exponent cut to two digits (width 12: " 1.500E+00", width 2:
// " 1.5E+00"), and the question asked before the settings file is written.
struct PrintSettingForm {
    int xWidth;
    int yWidth;
    std::string_view saveQuestion;
};

// Shows the pair's dialog over `services.mainWindow` (the graph window). OK reads and judges both
// values; a refusal keeps the dialog open and changes nothing. Accepted, each value is kept as its
// text and the value of that text (so the settings file gives back the same value), and the form's
// question is asked when either value changed (Yes writes the settings file, with `settings`).
// Cancel leaves the values in force before the dialog opened.
platform::DialogOutcome runPrintSettingDialog(PrintSettingPair pair, const PrintSettingForm& form, PrintSettings& print,
                                              const Settings& settings, platform::Profiles& profiles,
                                              const DialogServices& services);

}  // namespace lumora::graphs

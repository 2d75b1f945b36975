#pragma once

// The message boxes of a run, each text and caption in this one place. Every box is owned by
// the main window.

#include <cstdint>
#include <string_view>

#include "driver/run_data.h"
#include "platform/message_box.h"

namespace lumora {

// Run with no model chosen: "Model ID Error", OK.
platform::MessageBoxRequest noModelBox(platform::WindowHandle owner);
// Cross sections asked for a range of size parameters: "OPTION CONFLICT", Yes/No, question icon.
platform::MessageBoxRequest optionConflictBox(platform::WindowHandle owner);
// A positive status code of the Mie routine, right-aligned in 3 characters: "WARNING!", OK.
platform::MessageBoxRequest ierrWarningBox(platform::WindowHandle owner, std::int16_t IERR);
// After a run in which `sizes` of the `computed` sizes had a positive status code, the last of
// them `IERR`: "Warning: IERR = 1 from Mie routine for 91 of 91 sizes", "WARNING!", OK.
platform::MessageBoxRequest ierrSummaryBox(platform::WindowHandle owner, std::int16_t IERR, int sizes, int computed);
// The integration ended without meeting its tolerance: "W A R N I N G", OK.
platform::MessageBoxRequest convergenceWarningBox(platform::WindowHandle owner);
// The cross sections of a distribution run, the four values and the radii used; caption the
// model's name, OK.
platform::MessageBoxRequest distributionResultBox(platform::WindowHandle owner, const ScatteringResults& q,
                                                  std::int64_t radiiUsed, std::string_view modelName);
// STOP or Exit during a run: "I N T E R R U P T!", Yes/No, question icon.
platform::MessageBoxRequest abortQuestionBox(platform::WindowHandle owner);
// A write to the report file failed: names the file and the system's reason and says that the
// program ends and keeps the file; "Report File Error", OK, exclamation icon.
platform::MessageBoxRequest reportFileFailureBox(platform::WindowHandle owner, std::string_view path,
                                                 std::string_view reason);

}  // namespace lumora

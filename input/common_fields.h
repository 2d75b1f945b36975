#pragma once

// The eight fields every size-distribution dialog shares, and how they are read and judged.

#include <array>

#include "input/field_form.h"
#include "input/messages.h"
#include "model/model_data.h"
#include "platform/dialog.h"

namespace lumora {

// The common edit fields. "ID_8" lacks R-MIN, R-MAX and the number density; they read as 0 there.
namespace commonControl {
inline constexpr platform::ControlId rMin = 101;
inline constexpr platform::ControlId rMax = 102;
inline constexpr platform::ControlId nhalv = 103;
inline constexpr platform::ControlId delta = 104;  // the exit tolerance
inline constexpr platform::ControlId wavelength = 105;
inline constexpr platform::ControlId m = 106;
inline constexpr platform::ControlId k = 107;
inline constexpr platform::ControlId numberDensity = 108;  // liquid water content in "ID_6"
}  // namespace commonControl

// Their table fields 1..8.
inline constexpr std::array<FieldControl, 8> commonFieldControls{{
    {commonControl::rMin, 1},
    {commonControl::rMax, 2},
    {commonControl::delta, 3},
    {commonControl::nhalv, 4},
    {commonControl::numberDensity, 5},
    {commonControl::wavelength, 6},
    {commonControl::m, 7},
    {commonControl::k, 8},
}};

// Which judgements of the common fields accepted.
struct CommonFlags {
    bool numberDensityAccepted = false;
    bool nhalvAccepted = false;
    bool deltaAccepted = false;

    bool allAccepted() const { return numberDensityAccepted && nhalvAccepted && deltaAccepted; }
};

struct CommonFields {
    CommonValues values;
    CommonFlags flags;
};

// Reads the eight fields and judges them, every step whatever the earlier ones found, each
// refusal with its message: the number density (not judged in row 8, which computes it), NHALV
// (and the long-run warning above 9), delta (and the warning from 0.1 on). The warnings never
// refuse; m and k are not judged.
CommonFields readCommonFields(const platform::Dialog& dialog, int row, const MessageOwner& owner);

// Each common field shows the text of its field of the row exactly as stored.
void fillCommonFields(platform::Dialog& dialog, const CommonFieldsForEdit& edit);

}  // namespace lumora

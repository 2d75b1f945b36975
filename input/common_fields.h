#pragma once

// The eight fields every size-distribution dialog shares, and how they are read and judged.

#include <array>

#include "input/field_form.h"
#include "input/messages.h"
#include "model/model_data.h"
#include "platform/dialog.h"
#include "resources/ids.h"

namespace lumora {

namespace commonControl = resources::control::distribution;

// The common edit fields and their table fields 1..8.
inline constexpr std::array<FieldControl, 8> commonFieldControls{{
    {commonControl::rMin, field::rMin},
    {commonControl::rMax, field::rMax},
    {commonControl::delta, field::delta},
    {commonControl::nhalv, field::nhalv},
    {commonControl::numberDensity, field::numberDensity},
    {commonControl::wavelength, field::wavelength},
    {commonControl::m, field::m},
    {commonControl::k, field::k},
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

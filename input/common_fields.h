#pragma once

// The eight fields every size-distribution dialog shares, and how they are read and judged.

#include <array>
#include <string_view>

#include "input/field_form.h"
#include "input/messages.h"
#include "model/model_data.h"
#include "platform/dialog.h"
#include "resources/ids.h"

namespace lumora {

namespace commonControl = resources::control::distribution;

// The common edit fields and their table fields 1..8, in reading order. The number density's name
// is the model's (the fog model's field holds the liquid water content).
inline constexpr std::array<FieldControl, 8> commonFieldControls{{
    {commonControl::rMin, field::rMin, fieldName::rMin},
    {commonControl::rMax, field::rMax, fieldName::rMax},
    {commonControl::delta, field::delta, fieldName::delta},
    {commonControl::nhalv, field::nhalv, fieldName::nhalv},
    {commonControl::numberDensity, field::numberDensity, fieldName::numberDensity},
    {commonControl::wavelength, field::wavelength, fieldName::wavelengthUm},
    {commonControl::m, field::m, fieldName::realIndexShort},
    {commonControl::k, field::k, fieldName::imagIndexShort},
}};

// Which judgements of the common fields accepted.
struct CommonFlags {
    bool numberDensityAccepted = false;
    bool nhalvAccepted = false;
    bool deltaAccepted = false;

    bool allAccepted() const { return numberDensityAccepted && nhalvAccepted && deltaAccepted; }
};

// Reads the eight fields; a field the dialog lacks ("ID_8": R-MIN, R-MAX, the number density)
// reads as 0. `densityName` names field 5 in a refusal.
CommonValues readCommonFields(EditReader& reader, std::string_view densityName);

// Judges the fields, every step whatever the earlier ones found, each refusal with its message:
// the number density (not judged in row 8, which computes it), NHALV (and the long-run warning
// above 9), delta (and the warning from 0.1 on). The warnings never refuse.
CommonFlags judgeCommonFields(const CommonValues& values, int row, const MessageOwner& owner);

// Each common field shows the text of its field of the row exactly as stored; `shown` notes it
// with its value.
void fillCommonFields(platform::Dialog& dialog, const CommonFieldsForEdit& edit, ShownFields& shown);

}  // namespace lumora

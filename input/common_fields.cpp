#include "input/common_fields.h"

#include "input/checks.h"
#include "input/edit_reading.h"

namespace lumora {
namespace {

constexpr std::int16_t nhalvLongRunAbove = 9;
constexpr double largeDelta = 0.1;

}  // namespace

CommonFields readCommonFields(const platform::Dialog& dialog, int row, const MessageOwner& owner) {
    CommonFields common;
    CommonValues& v = common.values;
    namespace id = commonControl;
    v.rMin = readEditReal(dialog, id::rMin).value;
    v.rMax = readEditReal(dialog, id::rMax).value;
    v.delta = readEditReal(dialog, id::delta).value;
    v.nhalv = readEditInt(dialog, id::nhalv);
    v.numberDensity = readEditReal(dialog, id::numberDensity).value;
    v.wavelength = readEditReal(dialog, id::wavelength).value;
    v.m = readEditReal(dialog, id::m).value;
    v.k = readEditReal(dialog, id::k).value;

    CommonFlags& flags = common.flags;
    flags.numberDensityAccepted =
        row == rows::marshallPalmer || judge(owner, v.numberDensity > 0.0f, messages::numberDensity);
    flags.nhalvAccepted = judge(owner, v.nhalv > 0, messages::nhalv);
    if (v.nhalv > nhalvLongRunAbove) owner.show(messages::nhalvLongRun);
    flags.deltaAccepted = judge(owner, v.delta > 0.0f, messages::delta);
    if (v.delta >= largeDelta) owner.show(messages::deltaLarge);
    return common;
}

void fillCommonFields(platform::Dialog& dialog, const CommonFieldsForEdit& edit) {
    for (const FieldControl& control : commonFieldControls)
        dialog.setText(control.id, edit.texts[static_cast<std::size_t>(control.field - 1)]);
}

}  // namespace lumora

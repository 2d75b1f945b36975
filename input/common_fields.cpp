#include "input/common_fields.h"

#include "input/checks.h"
#include "input/edit_reading.h"

namespace lumora {
namespace {

constexpr std::int16_t nhalvLongRunAbove = 9;
constexpr double largeDelta = 0.1;

}  // namespace

CommonValues readCommonFields(EditReader& reader, std::string_view densityName) {
    const auto real = [&reader](const FieldControl& control, std::string_view name) {
        return reader.real(control.id, name).value;
    };
    const auto& c = commonFieldControls;
    CommonValues v;
    v.rMin = real(c[0], c[0].name);
    v.rMax = real(c[1], c[1].name);
    v.delta = real(c[2], c[2].name);
    v.nhalv = reader.integer(c[3].id, c[3].name);
    v.numberDensity = real(c[4], densityName);
    v.wavelength = real(c[5], c[5].name);
    v.m = real(c[6], c[6].name);
    v.k = real(c[7], c[7].name);
    return v;
}

CommonFlags judgeCommonFields(const CommonValues& v, int row, const MessageOwner& owner) {
    CommonFlags flags;
    flags.numberDensityAccepted =
        row == rows::marshallPalmer || judge(owner, v.numberDensity > 0.0f, messages::numberDensity);
    flags.nhalvAccepted = judge(owner, v.nhalv > 0, messages::nhalv);
    if (v.nhalv > nhalvLongRunAbove) owner.show(messages::nhalvLongRun);
    flags.deltaAccepted = judge(owner, v.delta > 0.0f, messages::delta);
    if (v.delta >= largeDelta) owner.show(messages::deltaLarge);
    return flags;
}

void fillCommonFields(platform::Dialog& dialog, const CommonFieldsForEdit& edit, ShownFields& shown) {
    const CommonValues& v = edit.values;
    const float values[] = {v.rMin,          v.rMax,       v.delta, static_cast<float>(v.nhalv),
                            v.numberDensity, v.wavelength, v.m,     v.k};
    for (const FieldControl& control : commonFieldControls) {
        const auto index = static_cast<std::size_t>(control.field - 1);
        dialog.setText(control.id, edit.texts[index]);
        shown[control.id] = {values[index], edit.texts[index]};
    }
}

}  // namespace lumora

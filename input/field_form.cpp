#include "input/field_form.h"

#include <algorithm>
#include <cassert>

namespace lumora {

void fillFields(platform::Dialog& dialog, const ParamTable& table, int row, std::span<const FieldControl> controls,
                ShownFields& shown) {
    for (const FieldControl& control : controls) {
        const std::string& text = table.paramText(row, control.field);
        dialog.setText(control.id, text);
        shown[control.id] = {table.paramValue(row, control.field), text};
    }
}

FieldReading::FieldReading(EditReader& reader, std::span<const FieldControl> controls) {
    for (const FieldControl& control : controls)
        reads_.push_back({control.field, reader.real(control.id, control.name)});
}

float FieldReading::operator[](int field) const {
    const auto found = std::ranges::find(reads_, field, &Read::field);
    assert(found != reads_.end());
    return found->edit.value;
}

void FieldReading::storeInto(ParamTable& table, int row) const {
    for (const Read& read : reads_) table.storeParam(row, read.field, read.edit.value, read.edit.text);
}

}  // namespace lumora

#include "input/edit_reading.h"

#include <algorithm>

#include "model/model_table.h"
#include "model/text_to_number.h"

namespace lumora {
namespace {

constexpr std::size_t editReadLength = 14;

std::string editTextWithoutBlanks(const platform::Dialog& dialog, platform::ControlId id) {
    std::string text = dialog.text(id, editReadLength);
    std::erase(text, ' ');
    return text;
}

}  // namespace

EditReal readEditReal(const platform::Dialog& dialog, platform::ControlId id) {
    // A failed conversion gives 0; its error position is of no use here.
    const float value = textToReal(editTextWithoutBlanks(dialog, id)).value;
    return {value, realStoredText(value)};
}

std::int16_t readEditInt(const platform::Dialog& dialog, platform::ControlId id) {
    return textToInt(editTextWithoutBlanks(dialog, id)).value;
}

}  // namespace lumora

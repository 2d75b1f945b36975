#pragma once

// How every dialog of the program reads a number from an edit field.

#include <cstdint>
#include <string>

#include "platform/dialog.h"

namespace lumora {

// A real read from an edit field, with the text an accepted OK stores for it.
struct EditReal {
    float value = 0.0f;
    std::string text;  // the stored text form of the value (realStoredText)
};

// At most 14 characters of the field, every blank removed wherever it stands, then converted:
// "1 000" reads as 1000. A text that does not convert (letters, nothing, a number beyond the
// 32-bit range) reads as 0 without a message; the checks then judge the 0.
EditReal readEditReal(const platform::Dialog& dialog, platform::ControlId id);

// Likewise for a 16-bit integer: "5.5" and a number outside -32768..32767 read as 0.
std::int16_t readEditInt(const platform::Dialog& dialog, platform::ControlId id);

}  // namespace lumora

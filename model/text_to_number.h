#pragma once

// Text to number, as the data-entry dialogs, the default table and the settings file read numbers.
//
// Grammar (after leading blanks, which are skipped):
//   real:    [+|-] digits [ "." digits ] [ (E|e) [+|-] digits ]   exponent magnitude <= 4999
//   integer: [+|-] digits
// "digits" is one or more decimal digits. The number must reach the end of the text: any further
// character, a trailing blank included, fails, as do an empty text and a missing mantissa.
// Locale-free: the decimal separator is always ".".

#include <cstdint>
#include <string_view>

namespace lumora {

// errorPosition: 0 when the whole text converted; otherwise the 1-based position, counted from
// the first character of the text, of the character at which the conversion stopped (one past the
// last character when the text ended too early), and the value is 0.
struct RealConversion {
    float value = 0.0f;
    int errorPosition = 0;
};

struct IntConversion {
    std::int16_t value = 0;
    int errorPosition = 0;
};

// The value is the text's number rounded to the nearest 32-bit float. Failures besides the
// grammar:
// - an exponent of magnitude above 4999 fails at the exponent digit that passes 4999;
// - a number beyond the 32-bit range (it would round to infinity) overflows and fails at one past
//   the last character. A number too small for the range gives 0 (or a subnormal), no failure.
RealConversion textToReal(std::string_view text);

// A number outside -32768..32767 fails at the digit that takes it out of the range; it never
// wraps.
IntConversion textToInt(std::string_view text);

}  // namespace lumora

#pragma once

// Number texts: the exponent form, valueText10, the fixed form and right-aligned integers.
//
// Every text here is built by our own code from the exact binary value: no C or C++ locale, no
// printf, no stream is consulted, so the bytes are the same in every locale. The digits are those
// of the value's exact decimal expansion (every binary floating-point value has a finite one),
// rounded half up at the last kept digit: the value is rounded up exactly when the first dropped
// digit is 5 or more.
//
// The program passes 32-bit values (a float converts to double exactly); the double parameters
// only spare callers a cast.

#include <string>
#include <string_view>

namespace lumora {

// Exponent form of width `width`, as the run-time real-to-text conversion with no decimals
// requested: n = width - 8 significant digits, at least 2; a sign character (blank for values
// >= 0, negative zero included, "-" otherwise), the first digit, ".", the other n - 1 digits,
// "E", the exponent's sign ("+" for zero and positive exponents) and exactly four exponent digits.
// A carry past the first digit raises the exponent (9.9996 at width 12 gives " 1.000E+0001").
// Zero gives " 0.000E+0000". The text is exactly `width` characters for widths >= 10 and
// n + 8 characters (longer than asked) below that. NaN gives "NAN", infinities "INF" and "-INF",
// each padded on the left with blanks to `width`.
std::string exponentText(double value, int width);

// Characters 1..L-4 followed by characters L-1 and L of `text`, L being its length: removes the
// hundreds and thousands digits of a 12-character exponent text's four-digit exponent. A text of
// fewer than 4 characters is returned unchanged.
std::string dropExponentHundreds(std::string_view text);

// The 10-character exponent text of a 32-bit value: exponentText(value, 12) with
// dropExponentHundreds, e.g. " 1.500E+00", "-1.235E-04". 32-bit values never need more than two
// exponent digits. NaN and the infinities, which are no exponent texts, give "NAN", "INF" and
// "-INF" right-aligned in 10 characters.
std::string valueText10(float value);

// Fixed form: "-" for negative values (also when they round to zero; negative zero has no sign),
// the integer digits ("0" below 1 in magnitude), "." and `decimals` digits (no "." when
// `decimals` <= 0), rounded half up; padded on the left with blanks to `width`, never cut.
// NaN and the infinities as in exponentText. Example: fixedText(90, 7, 2) is "  90.00".
std::string fixedText(double value, int width, int decimals);

// A 32-bit value with 9 significant digits, as printf's "%.9g" gives it in the "C" locale (enough
// to read back the same float): "1.41999996", "2.5e-05", "10"; "nan", "inf" and "-inf".
std::string fullPrecisionText(float value);

// Decimal integer, "-" for negative values, padded on the left with blanks to `width`, never cut.
std::string integerText(long long value, int width);

}  // namespace lumora

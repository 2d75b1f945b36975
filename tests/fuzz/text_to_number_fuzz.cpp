// textToReal and textToInt against a reading of their grammar of our own, written as a state
// table rather than a scanner, and against the C library's strtof for the value.
//
// The input is the text itself.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "model/text_to_number.h"

namespace {

using lumora::fuzz::check;

// The states of a reader that has taken part of a number; the accepting ones end a number.
enum State { start, sign, integer, point, fraction, exponentMark, exponentSign, exponent, dead };

bool accepting(State s) { return s == integer || s == fraction || s == exponent; }

State next(State s, char c, bool real) {
    const bool digit = c >= '0' && c <= '9';
    switch (s) {
        case start:
            if (c == ' ') return start;
            if (c == '+' || c == '-') return sign;
            return digit ? integer : dead;
        case sign: return digit ? integer : dead;
        case integer:
            if (digit) return integer;
            if (real && c == '.') return point;
            if (real && (c == 'E' || c == 'e')) return exponentMark;
            return dead;
        case point:
        case fraction:
            if (digit) return fraction;
            if (s == fraction && (c == 'E' || c == 'e')) return exponentMark;
            return dead;
        case exponentMark:
            if (c == '+' || c == '-') return exponentSign;
            return digit ? exponent : dead;
        case exponentSign:
        case exponent: return digit ? exponent : dead;
        case dead: break;
    }
    return dead;
}

struct Reading {
    int errorPosition = 0;  // as the converters report it
    std::size_t first = 0;  // where the number starts, blanks skipped
};

// The 1-based position of the first character that cannot continue a number (one past the end
// when the text ends inside one), or 0 for a text that is one number. The exponent's magnitude
// above 4999 and, for integers, a magnitude beyond -32768..32767 stop at the digit that passes
// the bound.
Reading readGrammar(std::string_view text, bool real) {
    Reading reading;
    State state = start;
    long exponentValue = 0;
    int significantDigits = 0;  // of an integer, leading zeros not counted
    long magnitude = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const State after = next(state, text[i], real);
        if (after == dead) {
            reading.errorPosition = static_cast<int>(i) + 1;
            return reading;
        }
        if (state == start && after != start) reading.first = i;
        if (after == exponent) {
            exponentValue = exponentValue * 10 + (text[i] - '0');
            if (exponentValue > 4999) {
                reading.errorPosition = static_cast<int>(i) + 1;
                return reading;
            }
        }
        if (!real && after == integer && (significantDigits > 0 || text[i] != '0')) {
            ++significantDigits;
            magnitude = magnitude * 10 + (text[i] - '0');
            if (significantDigits > 5 || magnitude > (text[reading.first] == '-' ? 32768 : 32767)) {
                reading.errorPosition = static_cast<int>(i) + 1;
                return reading;
            }
        }
        state = after;
    }
    if (!accepting(state)) reading.errorPosition = static_cast<int>(text.size()) + 1;
    return reading;
}

std::uint32_t bitsOf(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

void checkReal(std::string_view text) {
    const lumora::RealConversion got = lumora::textToReal(text);
    Reading expected = readGrammar(text, true);
    float value = 0.0f;
    if (expected.errorPosition == 0) {
        const std::string number(text.substr(expected.first));
        value = std::strtof(number.c_str(), nullptr);
        if (std::isinf(value)) {  // beyond the 32-bit range: fails one past the end
            expected.errorPosition = static_cast<int>(text.size()) + 1;
            value = 0.0f;
        }
    }
    check(got.errorPosition == expected.errorPosition, "textToReal: error position");
    check(bitsOf(got.value) == bitsOf(value), "textToReal: value differs from strtof (or is not 0 on failure)");
}

void checkInt(std::string_view text) {
    const lumora::IntConversion got = lumora::textToInt(text);
    const Reading expected = readGrammar(text, false);
    long value = 0;
    if (expected.errorPosition == 0) value = std::strtol(std::string(text).c_str(), nullptr, 10);
    check(got.errorPosition == expected.errorPosition, "textToInt: error position");
    check(got.value == value, "textToInt: value differs from strtol (or is not 0 on failure)");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkReal(text);
    checkInt(text);
    return 0;
}

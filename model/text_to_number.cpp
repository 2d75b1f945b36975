#include "model/text_to_number.h"

#include <charconv>
#include <system_error>

namespace lumora {
namespace {

constexpr int maxExponentMagnitude = 4999;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A cursor over the text that reports 1-based positions.
struct Scanner {
    std::string_view text;
    std::size_t index = 0;

    bool atEnd() const { return index >= text.size(); }
    char peek() const { return atEnd() ? '\0' : text[index]; }
    int position() const { return static_cast<int>(index) + 1; }

    void skipBlanks() {
        while (!atEnd() && text[index] == ' ') ++index;
    }
    bool takeSign()  // true for "-"
    {
        const char c = peek();
        if (c == '+' || c == '-') {
            ++index;
            return c == '-';
        }
        return false;
    }
    std::size_t takeDigits() {
        const std::size_t start = index;
        while (isDigit(peek())) ++index;
        return index - start;
    }
};

RealConversion realFailure(int position) { return {0.0f, position}; }
IntConversion intFailure(int position) { return {0, position}; }

// The decimal exponent of the leading significant digit of "int.frac E exponent", for a number
// with at least one non-zero digit: positive means the number is at least 10.
long decimalMagnitude(std::string_view integerDigits, std::string_view fractionDigits, long exponent) {
    const auto firstInInteger = integerDigits.find_first_not_of('0');
    if (firstInInteger != std::string_view::npos) {
        return static_cast<long>(integerDigits.size() - 1 - firstInInteger) + exponent;
    }
    const auto firstInFraction = fractionDigits.find_first_not_of('0');
    return -static_cast<long>(firstInFraction + 1) + exponent;
}

}  // namespace

RealConversion textToReal(std::string_view text) {
    Scanner scan{text};
    scan.skipBlanks();
    const bool negative = scan.takeSign();

    const std::size_t mantissaStart = scan.index;
    if (scan.takeDigits() == 0) return realFailure(scan.position());
    const std::string_view integerDigits = text.substr(mantissaStart, scan.index - mantissaStart);
    std::string_view fractionDigits;
    if (scan.peek() == '.') {
        ++scan.index;
        const std::size_t fractionStart = scan.index;
        if (scan.takeDigits() == 0) return realFailure(scan.position());
        fractionDigits = text.substr(fractionStart, scan.index - fractionStart);
    }
    long exponent = 0;
    if (scan.peek() == 'E' || scan.peek() == 'e') {
        ++scan.index;
        const bool negativeExponent = scan.takeSign();
        if (!isDigit(scan.peek())) return realFailure(scan.position());
        while (isDigit(scan.peek())) {
            exponent = exponent * 10 + (scan.peek() - '0');
            if (exponent > maxExponentMagnitude) return realFailure(scan.position());
            ++scan.index;
        }
        if (negativeExponent) exponent = -exponent;
    }
    if (!scan.atEnd()) return realFailure(scan.position());

    // The validated span "digits[.digits][E[sign]digits]" is also valid for from_chars, which is
    // locale-independent and rounds correctly to the nearest float.
    const std::string_view number = text.substr(mantissaStart, scan.index - mantissaStart);
    float magnitude = 0.0f;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), magnitude);
    if (error == std::errc::result_out_of_range) {
        if (decimalMagnitude(integerDigits, fractionDigits, exponent) > 0) {
            return realFailure(static_cast<int>(text.size()) + 1);  // overflow
        }
        magnitude = 0.0f;  // below the smallest subnormal
    } else if (error != std::errc{} || end != number.data() + number.size()) {
        return realFailure(static_cast<int>(mantissaStart) + 1);  // cannot happen after the scan
    }
    return {negative ? -magnitude : magnitude, 0};
}

IntConversion textToInt(std::string_view text) {
    Scanner scan{text};
    scan.skipBlanks();
    const bool negative = scan.takeSign();
    if (!isDigit(scan.peek())) return intFailure(scan.position());
    const long limit = negative ? 32768 : 32767;
    long magnitude = 0;
    while (isDigit(scan.peek())) {
        magnitude = magnitude * 10 + (scan.peek() - '0');
        if (magnitude > limit) return intFailure(scan.position());
        ++scan.index;
    }
    if (!scan.atEnd()) return intFailure(scan.position());
    return {static_cast<std::int16_t>(negative ? -magnitude : magnitude), 0};
}

}  // namespace lumora

#include "model/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

namespace lumora {
namespace {

// Appends the decimal digits of `value`, with leading zeros up to `minDigits` digits.
void appendDecimal(std::string& text, unsigned long long value, std::size_t minDigits = 1) {
    char buffer[24];
    std::size_t count = 0;
    do {
        buffer[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0 || count < minDigits);
    while (count > 0) text += buffer[--count];
}

// The exact decimal expansion of a finite value >= 0: value = d1.d2d3... x 10^exponent, with
// d1 != '0' unless the value is 0 (digits "0", exponent 0). No trailing zeros.
struct DecimalExpansion {
    std::string digits;
    int exponent = 0;
};

// A non-negative integer in base 10^9, least significant limb first; only what the expansion needs.
class BigNatural {
public:
    explicit BigNatural(std::uint64_t value) {
        do {
            limbs_.push_back(static_cast<std::uint32_t>(value % base));
            value /= base;
        } while (value != 0);
    }

    void multiplyBy(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (auto& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product % base);
            carry = product / base;
        }
        while (carry != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(carry % base));
            carry /= base;
        }
    }

    // Multiplies by small^count, in steps of small^step so that each factor fits 32 bits.
    void multiplyByPower(std::uint32_t small, int step, int count) {
        std::uint32_t chunk = 1;
        for (int i = 0; i < step; ++i) chunk *= small;
        for (; count >= step; count -= step) multiplyBy(chunk);
        for (; count > 0; --count) multiplyBy(small);
    }

    std::string decimal() const {
        std::string text;
        appendDecimal(text, limbs_.back());
        for (auto limb = limbs_.rbegin() + 1; limb != limbs_.rend(); ++limb) appendDecimal(text, *limb, 9);
        return text;
    }

private:
    static constexpr std::uint32_t base = 1'000'000'000;
    std::vector<std::uint32_t> limbs_;
};

DecimalExpansion exactDecimal(double magnitude) {
    if (magnitude == 0.0) return {"0", 0};
    // magnitude = mantissa x 2^binaryExponent with an integral mantissa of at most 53 bits.
    int frexpExponent = 0;
    const double fraction = std::frexp(magnitude, &frexpExponent);
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    int binaryExponent = frexpExponent - 53;
    while ((mantissa & 1U) == 0) {
        mantissa >>= 1U;
        ++binaryExponent;
    }
    BigNatural number(mantissa);
    int decimalPlaces = 0;  // value = number / 10^decimalPlaces
    if (binaryExponent >= 0) {
        number.multiplyByPower(2, 31, binaryExponent);
    } else {
        // m / 2^k = m x 5^k / 10^k
        number.multiplyByPower(5, 13, -binaryExponent);
        decimalPlaces = -binaryExponent;
    }
    DecimalExpansion expansion{number.decimal(), 0};
    expansion.exponent = static_cast<int>(expansion.digits.size()) - 1 - decimalPlaces;
    const auto last = expansion.digits.find_last_not_of('0');
    expansion.digits.erase(last + 1);
    return expansion;
}

// The first `count` digits of `digits` (zero-padded), rounded half up by the digit after them.
// A carry out of the first digit makes the result one digit longer ("999|5" gives "1000").
std::string roundedPrefix(const std::string& digits, std::size_t count) {
    std::string kept = digits.substr(0, count);
    kept.resize(count, '0');
    if (count < digits.size() && digits[count] >= '5') {
        auto position = kept.size();
        while (position > 0 && kept[position - 1] == '9') kept[--position] = '0';
        if (position > 0) {
            ++kept[position - 1];
        } else {
            kept.insert(kept.begin(), '1');
        }
    }
    return kept;
}

std::string padLeft(std::string text, int width) {
    if (width > 0 && text.size() < static_cast<std::size_t>(width)) {
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    }
    return text;
}

// "NAN", "INF" or "-INF" padded to width; empty for finite values.
std::string specialText(double value, int width) {
    if (std::isnan(value)) return padLeft("NAN", width);
    if (std::isinf(value)) return padLeft(value < 0 ? "-INF" : "INF", width);
    return {};
}

}  // namespace

std::string exponentText(double value, int width) {
    if (!std::isfinite(value)) return specialText(value, width);
    const auto count = static_cast<std::size_t>(std::max(width - 8, 2));
    DecimalExpansion expansion = exactDecimal(std::fabs(value));
    std::string kept = roundedPrefix(expansion.digits, count);
    if (kept.size() > count) {  // the carry raised the value to the next power of ten
        kept.pop_back();
        ++expansion.exponent;
    }
    if (value == 0.0) expansion.exponent = 0;

    std::string text;
    text += value < 0 ? '-' : ' ';
    text += kept.front();
    text += '.';
    text.append(kept, 1);
    text += 'E';
    text += expansion.exponent < 0 ? '-' : '+';
    appendDecimal(text, static_cast<unsigned long long>(std::abs(expansion.exponent)), 4);
    return padLeft(std::move(text), width);
}

std::string dropExponentHundreds(std::string_view text) {
    const std::size_t length = text.size();
    if (length < 4) return std::string(text);
    std::string result(text.substr(0, length - 4));
    result += text.substr(length - 2);
    return result;
}

std::string valueText10(float value) {
    if (!std::isfinite(value)) return specialText(value, 10);
    return dropExponentHundreds(exponentText(value, 12));
}

std::string fixedText(double value, int width, int decimals) {
    if (!std::isfinite(value)) return specialText(value, width);
    const auto places = static_cast<std::size_t>(std::max(decimals, 0));
    const DecimalExpansion expansion = exactDecimal(std::fabs(value));

    // scaled = |value| x 10^places rounded half up, as a digit string.
    const long long keep = static_cast<long long>(expansion.exponent) + 1 + static_cast<long long>(places);
    std::string scaled = keep < 0 ? std::string("0") : roundedPrefix(expansion.digits, static_cast<std::size_t>(keep));
    const auto firstNonZero = scaled.find_first_not_of('0');
    scaled.erase(0, std::min(firstNonZero, scaled.size()));
    if (scaled.size() < places + 1) scaled.insert(0, places + 1 - scaled.size(), '0');

    std::string text = value < 0 ? "-" : "";
    text.append(scaled, 0, scaled.size() - places);
    if (places > 0) {
        text += '.';
        text.append(scaled, scaled.size() - places, places);
    }
    return padLeft(std::move(text), width);
}

std::string integerText(long long value, int width) {
    // The magnitude as unsigned, so that the most negative value needs no negation overflow.
    const unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    std::string text = value < 0 ? "-" : "";
    appendDecimal(text, magnitude);
    return padLeft(std::move(text), width);
}

std::string fullPrecisionText(float value) {
    // std::to_chars never consults the locale.
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::general, 9).ptr;
    return std::string(text.data(), end);
}

}  // namespace lumora

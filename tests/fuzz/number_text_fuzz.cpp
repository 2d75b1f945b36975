// The number texts against the exact decimal expansion of the value, which the C library prints
// when asked for enough digits (every binary value has a finite expansion: at most 767
// significant digits and 1074 decimals for a double), rounded half up here.
//
// The input chooses a function, a value (raw bits, a 32-bit value, a small dyadic number such
// as 12.25 whose expansion ends on a 5, or a decimal text) and the width and decimals.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_check.h"
#include "model/number_text.h"

namespace {

using lumora::fuzz::check;

std::string padded(std::string text, int width) {
    if (width > 0 && text.size() < static_cast<std::size_t>(width))
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

std::string special(double value, int width) {
    return padded(std::isnan(value) ? "NAN" : value < 0 ? "-INF" : "INF", width);
}

// Adds one in the last place of a digit string; true when it carried out of the first digit.
bool incremented(std::string& digits) {
    for (auto d = digits.rbegin(); d != digits.rend(); ++d) {
        if (*d != '9') {
            ++*d;
            return false;
        }
        *d = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

// |value| = 0.d1d2d3... x 10^(exponent + 1), d1 non-zero (digits "0" for zero).
struct Expansion {
    std::string digits;
    int exponent = 0;
};

Expansion exactExpansion(double value) {
    char text[900];
    std::snprintf(text, sizeof text, "%.800e", std::fabs(value));
    Expansion e;
    e.digits = text[0];
    const char* mark = std::strchr(text, 'e');
    e.digits.append(text + 2, static_cast<std::size_t>(mark - (text + 2)));
    e.exponent = std::atoi(mark + 1);
    return e;
}

std::string expectedExponentText(double value, int width) {
    if (!std::isfinite(value)) return special(value, width);
    const auto count = static_cast<std::size_t>(std::max(width - 8, 2));
    Expansion e = exactExpansion(value);
    std::string kept = e.digits.substr(0, count);
    if (e.digits[count] >= '5' && incremented(kept)) {
        kept.pop_back();
        ++e.exponent;
    }
    if (value == 0.0) e.exponent = 0;
    char exponent[8];
    std::snprintf(exponent, sizeof exponent, "%c%04d", e.exponent < 0 ? '-' : '+', std::abs(e.exponent));
    return padded(std::string(1, value < 0 ? '-' : ' ') + kept[0] + "." + kept.substr(1) + "E" + exponent, width);
}

std::string expectedFixedText(double value, int width, int decimals) {
    if (!std::isfinite(value)) return special(value, width);
    const auto places = static_cast<std::size_t>(std::max(decimals, 0));
    static char text[2000];
    std::snprintf(text, sizeof text, "%.1100f", std::fabs(value));
    const char* point = std::strchr(text, '.');
    std::string whole(text, static_cast<std::size_t>(point - text));
    std::string fraction(point + 1);
    std::string kept = whole + fraction.substr(0, places);
    if (fraction[places] >= '5') incremented(kept);
    std::string result = value < 0 ? "-" : "";
    result += kept.substr(0, kept.size() - places);
    if (places > 0) result += "." + kept.substr(kept.size() - places);
    return padded(result, width);
}

double chooseValue(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 3)) {
        case 0: {
            const auto bits = input.ConsumeIntegral<std::uint64_t>();
            double value;
            std::memcpy(&value, &bits, sizeof value);
            return value;
        }
        case 1: {
            const auto bits = input.ConsumeIntegral<std::uint32_t>();
            float value;
            std::memcpy(&value, &bits, sizeof value);
            return value;
        }
        case 2:
            return std::ldexp(static_cast<double>(input.ConsumeIntegralInRange(-2'000'000, 2'000'000)),
                              input.ConsumeIntegralInRange(-30, 30));
        default: return std::strtod(input.ConsumeRandomLengthString(40).c_str(), nullptr);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const int function = input.ConsumeIntegralInRange(0, 3);
    const int width = input.ConsumeIntegralInRange(-2, 40);
    const int decimals = input.ConsumeIntegralInRange(-2, 40);
    const double value = chooseValue(input);
    switch (function) {
        case 0: {
            const std::string text = lumora::exponentText(value, width);
            check(text == expectedExponentText(value, width), "exponentText differs from the exact expansion");
            check(!std::isfinite(value) || width < 10 || text.size() == static_cast<std::size_t>(width),
                  "exponentText: not `width` characters");
            break;
        }
        case 1: {
            const auto single = static_cast<float>(value);
            std::string expected = expectedExponentText(single, 12);
            if (std::isfinite(single)) {
                check(expected.compare(8, 2, "00") == 0, "a 32-bit value needs more than two exponent digits");
                expected.erase(8, 2);
            } else {
                expected = special(single, 10);
            }
            check(lumora::valueText10(single) == expected, "valueText10 differs from the exact expansion");
            break;
        }
        case 2:
            check(lumora::fixedText(value, width, decimals) == expectedFixedText(value, width, decimals),
                  "fixedText differs from the exact expansion");
            break;
        default: {
            const auto integer = input.ConsumeIntegral<long long>();
            check(lumora::integerText(integer, width) == padded(std::to_string(integer), width),
                  "integerText differs from to_string");
            break;
        }
    }
    return 0;
}

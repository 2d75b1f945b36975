// Number texts: the examples, an exponent-form and fixed-form sweep against an independent
// rounding of glibc's exact digits, and the same bytes under a decimal-comma locale.

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <locale>
#include <random>
#include <string>
#include <vector>

#include "model/model_table.h"
#include "model/number_text.h"
#include "model/text_to_number.h"

namespace lumora {
namespace {

constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float inf = std::numeric_limits<float>::infinity();

struct TextCase {
    const char* id;
    std::string actual;
    std::string expected;
};

std::vector<TextCase> exampleCases()
{
    return {
        {"valueText10 1.5", valueText10(1.5f), " 1.500E+00"},
        {"valueText10 -0.000123456", valueText10(-0.000123456f), "-1.235E-04"},
        {"valueText10 0", valueText10(0.0f), " 0.000E+00"},
        {"valueText10 negative zero", valueText10(-0.0f), " 0.000E+00"},
        {"valueText10 9.9996 carries", valueText10(9.9996f), " 1.000E+01"},
        {"valueText10 0.0025 (0.00249999994...)", valueText10(0.0025f), " 2.500E-03"},
        {"valueText10 -12.25", valueText10(-12.25f), "-1.225E+01"},
        {"valueText10 1", valueText10(1.0f), " 1.000E+00"},
        {"valueText10 1.42", valueText10(1.42f), " 1.420E+00"},
        {"valueText10 largest float", valueText10(FLT_MAX), " 3.403E+38"},
        {"valueText10 smallest subnormal", valueText10(1.4e-45f), " 1.401E-45"},
        {"valueText10 NaN", valueText10(nan), "       NAN"},
        {"valueText10 infinity", valueText10(inf), "       INF"},
        {"valueText10 minus infinity", valueText10(-inf), "      -INF"},
        {"exponent 12 of 1.5", exponentText(1.5, 12), " 1.500E+0000"},
        {"exponent 12 of 9.9996f", exponentText(9.9996f, 12), " 1.000E+0001"},
        {"exponent 16, eight digits", exponentText(1.5, 16), " 1.5000000E+0000"},
        {"exponent 10, two digits, half up", exponentText(0.125, 10), " 1.3E-0001"},
        {"exponent 11 of 12.25, half up", exponentText(12.25, 11), " 1.23E+0001"},
        {"exponent 8 still two digits, longer than asked", exponentText(-2.0, 8), "-2.0E+0000"},
        {"exponent 12 of 0", exponentText(0.0, 12), " 0.000E+0000"},
        {"exponent of a double beyond 32 bits", exponentText(1e300, 12), " 1.000E+0300"},
        {"exponent NaN", exponentText(nan, 12), "         NAN"},
        {"exponent infinity", exponentText(inf, 12), "         INF"},
        {"exponent minus infinity", exponentText(-inf, 12), "        -INF"},
        {"exponent NaN narrower than its text", exponentText(nan, 2), "NAN"},
        {"dropExponentHundreds", dropExponentHundreds(" 1.500E+0000"), " 1.500E+00"},
        {"dropExponentHundreds short text", dropExponentHundreds("NAN"), "NAN"},
        {"fixed 7:2 of 90", fixedText(90.0f, 7, 2), "  90.00"},
        {"fixed 7:2 of 180", fixedText(180.0f, 7, 2), " 180.00"},
        {"fixed 10:5 of 0.00001114", fixedText(0.00001114f, 10, 5), "   0.00001"},
        {"fixed 10:4 of 400 x 0.7 / 2pi", fixedText(static_cast<float>(400.0 * 0.7 / 6.283185307179586), 10, 4),
         "   44.5634"},
        {"fixed 10:3 of 34.5", fixedText(34.5f, 10, 3), "    34.500"},
        {"fixed 10:3 of -14", fixedText(-14.0f, 10, 3), "   -14.000"},
        {"fixed 5:1 of 2.25, half up", fixedText(2.25f, 5, 1), "  2.3"},
        {"fixed 6:2 of 9.995f (9.99499988...)", fixedText(9.995f, 6, 2), "  9.99"},
        {"fixed 6:2 of 9.996f carries", fixedText(9.996f, 6, 2), " 10.00"},
        {"fixed negative rounding to zero", fixedText(-0.001f, 7, 2), "  -0.00"},
        {"fixed 0 decimals has no point", fixedText(0.5f, 5, 0), "    1"},
        {"fixed wider than the width", fixedText(123456.0f, 3, 1), "123456.0"},
        {"fixed 0", fixedText(0.0f, 7, 2), "   0.00"},
        {"fixed NaN", fixedText(nan, 10, 3), "       NAN"},
        {"fixed minus infinity", fixedText(-inf, 10, 3), "      -INF"},
        {"integer 6 of 65", integerText(65, 6), "    65"},
        {"integer 3 of 0", integerText(0, 3), "  0"},
        {"integer 3 of -5", integerText(-5, 3), " -5"},
        {"integer wider than the width", integerText(123456, 3), "123456"},
        {"integer most negative", integerText(std::numeric_limits<long long>::min(), 1), "-9223372036854775808"},
        {"stored NHALV 5", integerStoredText(5), " 5"},
        {"stored NHALV 12", integerStoredText(12), "12"},
        {"stored NHALV 100", integerStoredText(100), "100"},
        {"stored real 1", realStoredText(1.0f), " 1.000E+00"},
    };
}

TEST(NumberText, Examples)
{
    for (const TextCase& c : exampleCases()) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(c.actual, c.expected);
    }
}

// The reference: glibc prints the exact decimal expansion of a float with 150 digits after the
// point (a float's expansion has at most 112 significant digits, so nothing is rounded there);
// the half-up decision on those digits is made here, independently of number_text.cpp.
struct ReferenceDigits {
    std::string digits;  // all significant digits, d1 first
    int exponent = 0;    // value = d1.d2... x 10^exponent
};

ReferenceDigits referenceDigits(float value)
{
    char buffer[200];
    std::snprintf(buffer, sizeof buffer, "%.150e", std::fabs(static_cast<double>(value)));
    const std::string text = buffer;
    const auto e = text.find('e');
    ReferenceDigits result;
    result.digits = text.substr(0, 1) + text.substr(2, e - 2);
    result.exponent = std::stoi(text.substr(e + 1));
    return result;
}

// Adds one to a digit string; returns true when it grew by a digit.
bool incrementDigits(std::string& digits)
{
    for (auto i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

std::string referenceExponentText(float value, int width)
{
    const int n = std::max(width - 8, 2);
    ReferenceDigits ref = referenceDigits(value);
    std::string kept = ref.digits.substr(0, static_cast<std::size_t>(n));
    if (ref.digits[static_cast<std::size_t>(n)] >= '5' && incrementDigits(kept)) {
        kept.pop_back();
        ++ref.exponent;
    }
    if (value == 0.0f) ref.exponent = 0;
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "%c%04d", ref.exponent < 0 ? '-' : '+', std::abs(ref.exponent));
    return std::string(value < 0 ? "-" : " ") + kept[0] + "." + kept.substr(1) + "E" + exponent;
}

std::string referenceFixedText(float value, int decimals)
{
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.200f", std::fabs(static_cast<double>(value)));
    std::string text = buffer;  // exact: a float has at most 149 digits after the point
    const auto point = text.find('.');
    std::string scaled = text.substr(0, point) + text.substr(point + 1, static_cast<std::size_t>(decimals));
    if (text[point + 1 + static_cast<std::size_t>(decimals)] >= '5') incrementDigits(scaled);
    const std::string integerPart = scaled.substr(0, scaled.size() - static_cast<std::size_t>(decimals));
    std::string result = std::string(value < 0 ? "-" : "") + integerPart;
    if (decimals > 0) result += "." + scaled.substr(scaled.size() - static_cast<std::size_t>(decimals));
    return result;
}

float randomFloat(std::mt19937& random)
{
    switch (random() % 3) {
    case 0: {  // any finite bit pattern: every exponent, subnormals included
        float f;
        do {
            f = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        } while (!std::isfinite(f));
        return f;
    }
    case 1: {  // near short decimals, where the half-up decision is closest
        const auto digits = static_cast<int>(random() % 100000);
        const int scale = static_cast<int>(random() % 12) - 6;
        return static_cast<float>(digits * std::pow(10.0, scale) * (random() % 2 ? 1 : -1));
    }
    default:  // the magnitudes of physical inputs and results
        return static_cast<float>(std::ldexp(std::uniform_real_distribution<double>(0.5, 1.0)(random),
                                             static_cast<int>(random() % 60) - 30));
    }
}

TEST(NumberText, SweepAgainstExactRounding)
{
    std::mt19937 random(20240611);
    for (int i = 0; i < 60000; ++i) {
        const float value = randomFloat(random);
        const int width = 9 + static_cast<int>(random() % 16);
        ASSERT_EQ(exponentText(value, width), referenceExponentText(value, width)) << "value bits "
            << std::bit_cast<std::uint32_t>(value) << ", width " << width;
        ASSERT_EQ(valueText10(value), dropExponentHundreds(referenceExponentText(value, 12)));
        if (std::fabs(value) < 1e30f) {
            const int decimals = static_cast<int>(random() % 8);
            ASSERT_EQ(fixedText(value, 0, decimals), referenceFixedText(value, decimals))
                << "value bits " << std::bit_cast<std::uint32_t>(value) << ", decimals " << decimals;
        }
    }
}

// Every text of the examples, built again under a locale whose decimal separator is a comma
// (scripts/test.sh installs de_DE.UTF-8), gives the same bytes; numbers still read with ".".
TEST(NumberText, SameBytesUnderDecimalCommaLocale)
{
    const std::vector<TextCase> inC = exampleCases();
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
        << "locale de_DE.UTF-8 is missing; scripts/test.sh generates it";
    std::locale::global(std::locale("de_DE.UTF-8"));
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 2.5);
    const std::string commaProbe = probe;
    const std::vector<TextCase> inGerman = exampleCases();
    const RealConversion reading = textToReal("2.5");
    const RealConversion commaReading = textToReal("2,5");
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");

    EXPECT_EQ(commaProbe, "2,5") << "the locale is not in force";
    ASSERT_EQ(inGerman.size(), inC.size());
    for (std::size_t i = 0; i < inC.size(); ++i) {
        SCOPED_TRACE(inC[i].id);
        EXPECT_EQ(inGerman[i].actual, inC[i].actual);
    }
    EXPECT_EQ(reading.value, 2.5f);
    EXPECT_EQ(reading.errorPosition, 0);
    EXPECT_EQ(commaReading.errorPosition, 2);
}

}  // namespace
}  // namespace lumora

// textToReal and textToInt: the value and the error position.

#include <gtest/gtest.h>

#include <cfloat>
#include <string_view>

#include "model/text_to_number.h"

namespace lumora {
namespace {

struct RealCase {
    const char* id;
    std::string_view text;
    float value;
    int errorPosition;
};

const RealCase realCases[] = {
    {"leading blank skipped", " 2.5", 2.5f, 0},
    {"trailing blank fails", "2.5 ", 0.0f, 4},
    {"lower-case exponent", "1e3", 1000.0f, 0},
    {"letter first", "x1.0", 0.0f, 1},
    {"padded default fails at first blank", "0.001       ", 0.0f, 6},
    {"padded default without its blanks", "0.001", 0.001f, 0},
    {"negative exponent", "3.35E-8", 3.35e-8f, 0},
    {"signed exponent", "2.500E+03", 2500.0f, 0},
    {"plus sign", "+7", 7.0f, 0},
    {"minus sign", "-0.25", -0.25f, 0},
    {"placeholder rounds to 32 bits", "123456789", 123456792.0f, 0},
    {"twelve digits", "123456789012", 1.23456789012e11f, 0},
    {"empty text", "", 0.0f, 1},
    {"blanks only", "   ", 0.0f, 4},
    {"sign only", "-", 0.0f, 2},
    {"missing mantissa", ".5", 0.0f, 1},
    {"point without digits", "1.", 0.0f, 3},
    {"point then letter", "1.x", 0.0f, 3},
    {"exponent without digits", "1E", 0.0f, 3},
    {"exponent sign without digits", "1E+", 0.0f, 4},
    {"decimal comma", "2,5", 0.0f, 2},
    {"inner blank", "1 000", 0.0f, 2},
    {"exponent 4999 accepted", "0.0E4999", 0.0f, 0},
    {"exponent 5000 fails at its last digit", "1E5000", 0.0f, 6},
    {"overflow of 32 bits", "1E39", 0.0f, 5},
    {"largest float", "3.4028235E38", FLT_MAX, 0},
    {"underflow gives zero", "1E-50", 0.0f, 0},
    {"subnormal", "1.4E-45", 1.4e-45f, 0},
    {"leading blanks count in the position", "  1.5a", 0.0f, 6},
};

TEST(TextToReal, Cases)
{
    for (const RealCase& c : realCases) {
        SCOPED_TRACE(c.id);
        const RealConversion result = textToReal(c.text);
        EXPECT_EQ(result.value, c.value);
        EXPECT_EQ(result.errorPosition, c.errorPosition);
    }
}

struct IntCase {
    const char* id;
    std::string_view text;
    int value;
    int errorPosition;
};

const IntCase intCases[] = {
    {"plain", "5", 5, 0},
    {"leading blanks", "  37", 37, 0},
    {"signs", "-12", -12, 0},
    {"plus", "+30", 30, 0},
    {"largest", "32767", 32767, 0},
    {"smallest", "-32768", -32768, 0},
    {"one above fails at its last digit", "32768", 0, 5},
    {"one below fails at its last digit", "-32769", 0, 6},
    {"far outside never wraps", "99999999999", 0, 5},
    {"leading zeros", "0000000000012", 12, 0},
    {"decimal point", "5.5", 0, 2},
    {"trailing blank", "5 ", 0, 2},
    {"empty", "", 0, 1},
    {"letters", "abc", 0, 1},
    {"sign only", "+", 0, 2},
};

TEST(TextToInt, Cases)
{
    for (const IntCase& c : intCases) {
        SCOPED_TRACE(c.id);
        const IntConversion result = textToInt(c.text);
        EXPECT_EQ(result.value, c.value);
        EXPECT_EQ(result.errorPosition, c.errorPosition);
    }
}

}  // namespace
}  // namespace lumora

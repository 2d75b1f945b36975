// The gamma function: values of the polynomial approximation and the out-of-range message.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "model/gamma_function.h"
#include "recording_console.h"

namespace lumora {
namespace {

std::string fatalMessage(const std::string& fixedX)
{
    return " *** FATAL ERROR IN FUNCTION GAMMA ***\n\r THE VALUE OF X " + fixedX
           + "\n\r IS EITHER OUTSIDE COMPUTER LIMITS\n\r OR NEGATIVE!\r\n";
}

struct GammaCase {
    const char* id;
    float x;
    double expected;
    double relativeTolerance;
};

const GammaCase gammaCases[] = {
    {"5 gives 4! (polynomial at f = 1)", 5.0f, 24.0, 1e-6},
    {"2.5 gives 1.5 x Gamma(1.5)", 2.5f, 1.32934, 1e-4},
    {"0.5 gives Gamma(1.5), not Gamma(0.5)", 0.5f, 0.886227, 1e-4},
    {"0 gives 1", 0.0f, 1.0, 1e-6},
    {"1 gives 1", 1.0f, 1.0, 1e-6},
    {"34 gives 33!, finite", 34.0f, 8.68331761881189e36, 1e-5},
};

TEST(GammaFunction, Values)
{
    testing::RecordingConsole console;
    for (const GammaCase& c : gammaCases) {
        SCOPED_TRACE(c.id);
        const float value = gammaFunction(c.x, console);
        EXPECT_TRUE(std::isfinite(value));
        EXPECT_NEAR(value / c.expected, 1.0, c.relativeTolerance);
    }
    EXPECT_EQ(console.writes(), 0);
}

TEST(GammaFunction, FollowsGammaOfOnePlusFractionOverTheRange)
{
    testing::RecordingConsole console;
    for (int i = 0; i <= 3400; ++i) {
        const float x = static_cast<float>(i) / 100.0f;
        // 0 <= x < 1 gives Gamma(1 + x); beyond, Gamma(x) (within the approximation's 5e-5 and
        // the 1e-4 snap to the integer below).
        const double reference = x < 1.0f ? std::tgamma(1.0 + x) : std::tgamma(static_cast<double>(x));
        EXPECT_NEAR(gammaFunction(x, console) / reference, 1.0, 2e-4) << "x = " << x;
    }
    EXPECT_EQ(console.writes(), 0);
}

TEST(GammaFunction, OutOfRangeWritesTheMessageAndGivesZero)
{
    struct Case {
        float x;
        std::string fixedX;
    };
    const Case cases[] = {
        {34.5f, "    34.500"},
        {-14.0f, "   -14.000"},
        {-0.001f, "    -0.001"},
        {std::numeric_limits<float>::quiet_NaN(), "       NAN"},
        {std::numeric_limits<float>::infinity(), "       INF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixedX);
        testing::RecordingConsole console;
        EXPECT_EQ(gammaFunction(c.x, console), 0.0f);
        EXPECT_EQ(console.text(), fatalMessage(c.fixedX));
        EXPECT_EQ(console.writes(), 1);
    }
}

}  // namespace
}  // namespace lumora

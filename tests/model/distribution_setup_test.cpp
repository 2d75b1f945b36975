// The size distributions: n(r), the on-OK constants of each model and their refusals.

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <numbers>

#include "model/distribution_setup.h"
#include "model/size_distribution.h"
#include "recording_console.h"

namespace lumora {
namespace {

bool allFinite(const DistConstants& c)
{
    for (float v : {c.c1, c.c2, c.c3, c.c4, c.c5, c.c6, c.c7, c.c8}) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

// The integral of n(r) from a to b by the composite Simpson rule on `intervals` (even) intervals.
double integrate(int row, const DistConstants& c, double a, double b, int intervals)
{
    const double h = (b - a) / intervals;
    double sum = sizeDistribution(row, c, static_cast<float>(a)) + sizeDistribution(row, c, static_cast<float>(b));
    for (int i = 1; i < intervals; ++i) {
        sum += (i % 2 ? 4.0 : 2.0) * sizeDistribution(row, c, static_cast<float>(a + i * h));
    }
    return sum * h / 3.0;
}

TEST(LogNormal, AutomaticRangeAndConstants)
{
    const DistributionSetup s = setupLogNormal({.rMin = 1.0f, .rMax = 1.0f, .rBar = 0.5f, .sigma = 2.0f});
    ASSERT_EQ(s.status, SetupStatus::ok);
    EXPECT_EQ(s.rMin, 0.0f);
    EXPECT_EQ(s.rMax, 8.0f);
    EXPECT_EQ(s.constants.c1, static_cast<float>(1.0 / (2.5066283 * std::log(2.0))));
    EXPECT_EQ(s.constants.c2, static_cast<float>(2.0 * std::log(2.0) * std::log(2.0)));
    EXPECT_EQ(s.constants.c3, static_cast<float>(std::log(0.5)));
    ASSERT_TRUE(s.meanParticleVolume.has_value());
    EXPECT_NEAR(*s.meanParticleVolume, 4.18879 * 0.125 * std::exp(4.5 * std::log(2.0) * std::log(2.0)), 1e-4);

    // n(r) at the mode radius is c1 / RBAR; at r = 0 it is 0 (no ln 0).
    EXPECT_FLOAT_EQ(sizeDistribution(rows::logNormal, s.constants, 0.5f), s.constants.c1 / 0.5f);
    EXPECT_EQ(sizeDistribution(rows::logNormal, s.constants, 0.0f), 0.0f);
}

TEST(LogNormal, RangeKeptWhenTheLimitsDiffer)
{
    const DistributionSetup kept = setupLogNormal({.rMin = 0.001f, .rMax = 1.0f, .rBar = 0.37f, .sigma = 1.54f});
    ASSERT_EQ(kept.status, SetupStatus::ok);
    EXPECT_FALSE(kept.rMin.has_value());
    EXPECT_FALSE(kept.rMax.has_value());

    const DistributionSetup close = setupLogNormal({.rMin = 1.0f, .rMax = 1.00005f, .rBar = 0.37f, .sigma = 1.54f});
    ASSERT_EQ(close.status, SetupStatus::ok);
    EXPECT_EQ(close.rMin, 0.0f);
    EXPECT_NEAR(*close.rMax, 0.37 * std::pow(1.54, 4), 1e-5);  // about 2.081
}

TEST(PowerLaw, DensityInsideAndOutsideTheRange)
{
    const DistributionSetup s = setupPowerLaw({.exponent = 3.0f, .rMin = 0.1f, .rMax = 10.0f});
    ASSERT_EQ(s.status, SetupStatus::ok);
    struct Case {
        float r;
        float n;
    };
    for (const Case c : {Case{0.05f, 0.0f}, Case{1.0f, 1.0f}, Case{2.0f, 0.125f}, Case{11.0f, 0.0f}}) {
        EXPECT_FLOAT_EQ(sizeDistribution(rows::powerLaw, s.constants, c.r), c.n) << "r = " << c.r;
    }
    EXPECT_NEAR(sizeDistribution(rows::powerLaw, s.constants, 10.0f), 0.001f, 1e-9);  // R-MAX included

    const DistributionSetup fromZero = setupPowerLaw({.exponent = 3.0f, .rMin = 0.0f, .rMax = 10.0f});
    EXPECT_EQ(sizeDistribution(rows::powerLaw, fromZero.constants, 0.0f), 0.0f);
}

TEST(DoubleExponential, QOneLeavesOnlyTheATerm)
{
    const DistributionSetup s = setupDoubleExponential({.a = 3.0f, .b = 5.0f, .q = 1.0f});
    ASSERT_EQ(s.status, SetupStatus::ok);
    for (float r : {0.0f, 0.1f, 0.5f, 2.0f}) {
        EXPECT_FLOAT_EQ(sizeDistribution(rows::doubleExponential, s.constants, r), 3.0f * std::exp(-3.0f * r));
    }
    const DistributionSetup mixed = setupDoubleExponential({.a = 3.0f, .b = 5.0f, .q = 0.25f});
    EXPECT_FLOAT_EQ(sizeDistribution(rows::doubleExponential, mixed.constants, 0.5f),
                    static_cast<float>(0.75 * 5 * std::exp(-2.5) + 0.25 * 3 * std::exp(-1.5)));
}

TEST(MarshallPalmer, OneMillimetrePerHour)
{
    const DistributionSetup s = setupMarshallPalmer({.rainRate = 1.0f});
    ASSERT_EQ(s.status, SetupStatus::ok);
    EXPECT_EQ(s.constants.c1, 1.6e-5f);
    EXPECT_EQ(s.constants.c2, -0.0082f);  // Lambda = 0.0082
    EXPECT_EQ(s.rMin, 0.01f);
    EXPECT_EQ(s.rMax, 2500.0f);
    ASSERT_TRUE(s.numberDensity.has_value());
    EXPECT_FLOAT_EQ(*s.numberDensity, static_cast<float>(1.6e-5f / 0.0082));  // about 1.95E-3
    EXPECT_NEAR(*s.numberDensity, 1.95e-3, 0.005e-3);
    EXPECT_FLOAT_EQ(sizeDistribution(rows::marshallPalmer, s.constants, 100.0f),
                    static_cast<float>(1.6e-5f * std::exp(-0.82)));
}

TEST(ModifiedGamma, DefaultsOfRowFive)
{
    testing::RecordingConsole console;
    const DistributionSetup s = setupModifiedGamma({.rc = 4.0f, .alpha = 6.0f, .gamma = 1.0f}, console);
    ASSERT_EQ(s.status, SetupStatus::ok);
    EXPECT_EQ(s.constants.c1, 6.0f);
    EXPECT_EQ(s.constants.c2, 1.0f);
    EXPECT_EQ(s.constants.c3, -1.5f);  // b = ALPHA / Rc^GAMMA
    EXPECT_EQ(console.writes(), 0);    // GAMMA = 1: no third evaluation; 10 and 7 are in range
    ASSERT_TRUE(s.meanParticleVolume.has_value());
    EXPECT_NEAR(*s.meanParticleVolume / (4.1888 * 504.0 / 3.375), 1.0, 1e-4);  // Gamma(10) / Gamma(7) = 504

    EXPECT_FLOAT_EQ(sizeDistribution(rows::modifiedGamma, s.constants, 2.0f),
                    static_cast<float>(64.0 * std::exp(-3.0)));
    EXPECT_EQ(sizeDistribution(rows::modifiedGammaFog, s.constants, 2.0f),
              sizeDistribution(rows::modifiedGamma, s.constants, 2.0f));
    EXPECT_EQ(sizeDistribution(rows::modifiedGamma, s.constants, 0.0f), 0.0f);
}

TEST(ModifiedGamma, GammaHalfWritesTheMessageOnOk)
{
    testing::RecordingConsole console;
    const DistributionSetup s = setupModifiedGamma({.rc = 4.0f, .alpha = 6.0f, .gamma = 0.5f}, console);
    ASSERT_EQ(s.status, SetupStatus::ok);
    // Gamma(20) and Gamma(14) are in range; (ALPHA + 1) / (GAMMA - 1) = -14 is not.
    EXPECT_EQ(console.text(), " *** FATAL ERROR IN FUNCTION GAMMA ***\n\r THE VALUE OF X    -14.000"
                              "\n\r IS EITHER OUTSIDE COMPUTER LIMITS\n\r OR NEGATIVE!\r\n");
    EXPECT_TRUE(allFinite(s.constants));
}

TEST(Hybrid, TailIntegralWithPowerOne)
{
    EXPECT_DOUBLE_EQ(hybridTailIntegral(0.5, 5.0, 1.0), std::log(10.0));
    EXPECT_NEAR(hybridTailIntegral(1.0, 5.0, 3.0), (1.0 - 1.0 / 25.0) / 2.0, 1e-15);

    const DistributionSetup s =
        setupHybrid({.junctionRadius = 0.5f, .rMax = 5.0f, .rBar = 0.37f, .sigma = 1.54f, .pwr = 1.0f});
    ASSERT_EQ(s.status, SetupStatus::ok);
    const double lnSigma = std::log(static_cast<double>(1.54f));
    const double ratio = std::log(0.5 / static_cast<double>(0.37f)) / lnSigma;
    const double e = std::exp(-ratio * ratio / 2.0);
    const double body = hybridBodyIntegral(0.5, s.constants.c2, s.constants.c3);
    EXPECT_FLOAT_EQ(s.constants.c8, static_cast<float>(1.0 / (body / e + std::log(10.0))));
}

TEST(Hybrid, ContinuousAtTheJunctionAndNormalised)
{
    const DistributionSetup s =
        setupHybrid({.junctionRadius = 1.0f, .rMax = 5.0f, .rBar = 0.37f, .sigma = 1.54f, .pwr = 3.0f});
    ASSERT_EQ(s.status, SetupStatus::ok);
    const DistConstants& c = s.constants;
    EXPECT_EQ(s.rMin, 0.0f);
    EXPECT_EQ(c.c4, 1.0f);
    EXPECT_EQ(c.c5, 5.0f);
    EXPECT_EQ(c.c6, 3.0f);
    EXPECT_FLOAT_EQ(c.c1, static_cast<float>(std::fabs(1.0 / (2.5066283 * std::log(static_cast<double>(1.54f))))));

    const float atJunction = sizeDistribution(rows::hybrid, c, 1.0f);  // the body's last point
    const float justBeyond = sizeDistribution(rows::hybrid, c, std::nextafter(1.0f, 2.0f));
    EXPECT_NEAR(justBeyond / atJunction, 1.0, 1e-5);
    EXPECT_FLOAT_EQ(justBeyond, c.c8);  // C3 x 1^-PWR

    const double total = integrate(rows::hybrid, c, 0.0, 1.0, 20000) + integrate(rows::hybrid, c, 1.0, 5.0, 20000);
    EXPECT_NEAR(total, 1.0, 1e-5);
    EXPECT_EQ(sizeDistribution(rows::hybrid, c, 0.0f), 0.0f);
    EXPECT_EQ(sizeDistribution(rows::hybrid, c, 5.5f), 0.0f);
}

TEST(Hybrid, BodyIntegralMatchesTheClosedForm)
{
    // The integral of exp(-(ln r - c3)^2 / c2) / r from 0 to r0 is
    // sqrt(pi c2) / 2 x (1 + erf((ln r0 - c3) / sqrt(c2))).
    const double c2 = 0.4;
    const double c3 = std::log(0.37);
    const double exact = std::sqrt(std::numbers::pi * c2) / 2.0 * (1.0 + std::erf((std::log(1.0) - c3) / std::sqrt(c2)));
    EXPECT_NEAR(hybridBodyIntegral(1.0, c2, c3) / exact, 1.0, 1e-4);
}

struct RefusalCase {
    const char* id;
    DistributionSetup setup;
    SetupStatus status;
};

TEST(Refusals, UndefinedConstantsAreReportedNeverNaN)
{
    testing::RecordingConsole console;
    const RefusalCase cases[] = {
        {"log-normal SIGMA = 1", setupLogNormal({.rMin = 1, .rMax = 1, .rBar = 0.5f, .sigma = 1.0f}), SetupStatus::sigmaIsOne},
        {"log-normal R-BAR = 0", setupLogNormal({.rMin = 0, .rMax = 1, .rBar = 0.0f, .sigma = 2.0f}), SetupStatus::outOfRange},
        {"hybrid SIGMA = 1",
         setupHybrid({.junctionRadius = 1, .rMax = 5, .rBar = 0.37f, .sigma = 1.0f, .pwr = 3}), SetupStatus::sigmaIsOne},
        {"hybrid junction 0",
         setupHybrid({.junctionRadius = 0, .rMax = 5, .rBar = 0.37f, .sigma = 1.54f, .pwr = 3}),
         SetupStatus::junctionNotPositive},
        {"hybrid junction negative",
         setupHybrid({.junctionRadius = -1, .rMax = 5, .rBar = 0.37f, .sigma = 1.54f, .pwr = 3}),
         SetupStatus::junctionNotPositive},
        {"hybrid junction far below RBAR",
         setupHybrid({.junctionRadius = 0.001f, .rMax = 5, .rBar = 0.37f, .sigma = 1.54f, .pwr = 3}),
         SetupStatus::c3Unusable},
        {"hybrid junction far above RBAR",
         setupHybrid({.junctionRadius = 100, .rMax = 500, .rBar = 0.37f, .sigma = 1.54f, .pwr = 3}),
         SetupStatus::c3Unusable},
        {"modified gamma GAMMA = 0", setupModifiedGamma({.rc = 4, .alpha = 6, .gamma = 0}, console),
         SetupStatus::gammaIsZero},
        {"modified gamma Rc = 0", setupModifiedGamma({.rc = 0, .alpha = 6, .gamma = 1}, console),
         SetupStatus::outOfRange},
        {"modified gamma b overflows", setupModifiedGamma({.rc = 1e-30f, .alpha = 6, .gamma = 30}, console),
         SetupStatus::outOfRange},
        {"Marshall-Palmer rain rate 0", setupMarshallPalmer({.rainRate = 0}), SetupStatus::outOfRange},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(c.setup.status, c.status);
        EXPECT_TRUE(allFinite(c.setup.constants));
        EXPECT_FALSE(c.setup.rMax.has_value());
        EXPECT_FALSE(c.setup.numberDensity.has_value());
    }
    EXPECT_EQ(console.writes(), 0);  // a refused setup evaluates no gamma function

    // The hybrid's R-MIN is 0 also when C3 is unusable.
    EXPECT_EQ(setupHybrid({.junctionRadius = 0.001f, .rMax = 5, .rBar = 0.37f, .sigma = 1.54f, .pwr = 3}).rMin, 0.0f);
}

TEST(Refusals, SigmaNextToOneIsStillDefined)
{
    const float sigma = std::nextafter(1.0f, 2.0f);
    const DistributionSetup s = setupLogNormal({.rMin = 0.001f, .rMax = 1, .rBar = 0.5f, .sigma = sigma});
    ASSERT_EQ(s.status, SetupStatus::ok);
    EXPECT_TRUE(allFinite(s.constants));
    EXPECT_GT(s.constants.c2, 0.0f);
}

}  // namespace
}  // namespace lumora

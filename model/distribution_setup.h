#pragma once

// The on-OK computations of the seven size distributions: from the values a distribution dialog
// has just accepted, each forms the model's constants c1..c8 and, for some models, new integration
// limits or a number density. Nothing is put in force here: the result comes back aside, with a
// status, and the dialog puts it in force (distConstants, the table fields) only when its OK is
// accepted. A result whose status is not ok holds no usable constants; a refusal never leaves a
// NaN or an infinity anywhere.
//
// The constants, computed in double and stored as 32-bit values (2.5066283 is sqrt(2 pi)):
//   log-normal (row 1):        c1 = 1 / (2.5066283 ln SIGMA), c2 = 2 (ln SIGMA)^2, c3 = ln RBAR
//   double exponential (2):    c1 = A, c2 = B, c3 = Q
//   power law (3):             c1 = -exponent, c2 = 1, c3 = R-MIN, c4 = R-MAX
//   modified gamma, fog (5, 6): c1 = ALPHA, c2 = GAMMA, c3 = -b with b = ALPHA / Rc^GAMMA
//   Marshall-Palmer (8):       c1 = 1.6E-5, c2 = -Lambda with Lambda = 0.0082 R^-0.21
//                              (Marshall and Palmer 1948, R the rain rate in mm/h: their
//                              N0 = 0.08 cm^-4 and Lambda = 41 R^-0.21 cm^-1 over the diameter,
//                              taken over the radius in micrometres)
//   hybrid (9):                c1 = |1 / (2.5066283 ln SIGMA)|, c2 = 2 (ln SIGMA)^2, c3 = ln RBAR,
//                              c4 = R0 (the junction radius), c5 = R-MAX, c6 = PWR, c7 = C_LN, c8 = C3
// Constants a model does not use are 0.

#include <optional>

#include "model/model_data.h"
#include "platform/console.h"

namespace lumora {

enum class SetupStatus {
    ok,                   // the constants are defined; put them in force on an accepted OK
    sigmaIsOne,           // log-normal, hybrid: SIGMA = 1 makes ln SIGMA = 0, which c1 and E divide by
    gammaIsZero,          // modified gamma, fog: GAMMA = 0, which the mean-volume arguments divide by
    junctionNotPositive,  // hybrid: the junction radius R0 (entered as R-MIN) <= 0, so ln R0 is undefined
    c3Unusable,           // hybrid: E < 1.0E-35, the junction lies too far out in the log-normal tail
    outOfRange,           // a value the dialog checks keep out (R-BAR, SIGMA, Rc or the rain rate <= 0,
                          // a NaN), or values so extreme that a constant is no finite 32-bit value
};

struct DistributionSetup {
    SetupStatus status = SetupStatus::ok;
    DistConstants constants{};                // c1..c8; all 0 when the status is not ok
    std::optional<float> rMin;                // new value of field 1 (R-MIN) when the model sets it
    std::optional<float> rMax;                // new value of field 2 (R-MAX) when the model sets it
    std::optional<float> numberDensity;       // new value of field 5 (Marshall-Palmer)
    std::optional<float> meanParticleVolume;  // log-normal, modified gamma: formed, read by no output;
                                              // empty when not a finite value
};

struct LogNormalInput {
    float rMin, rMax, rBar, sigma;
};
struct DoubleExponentialInput {
    float a, b, q;
};
struct PowerLawInput {
    float exponent, rMin, rMax;
};
struct ModifiedGammaInput {
    float rc, alpha, gamma;
};
struct MarshallPalmerInput {
    float rainRate;
};
struct HybridInput {
    float junctionRadius;  // R0, entered in the R-MIN field
    float rMax, rBar, sigma, pwr;
};

// If |R-MAX - R-MIN| < 0.0001 the range is set automatically: rMin 0, rMax RBAR SIGMA^4. The mean
// particle volume is 4.18879 RBAR^3 exp(4.5 (ln SIGMA)^2).
DistributionSetup setupLogNormal(const LogNormalInput& input);

DistributionSetup setupDoubleExponential(const DoubleExponentialInput& input);

DistributionSetup setupPowerLaw(const PowerLawInput& input);

// For the modified gamma and the fog model alike. Also forms the mean particle volume
// b^(-3/GAMMA) 4.1888 Gamma((ALPHA + 4)/GAMMA) / Gamma((ALPHA + 1)/GAMMA) and, when GAMMA != 1,
// evaluates Gamma((ALPHA + 1)/(GAMMA - 1)), whose value nothing reads; the gamma function writes
// its message to `console` for an argument outside 0..34. A refused setup makes no such call.
DistributionSetup setupModifiedGamma(const ModifiedGammaInput& input, platform::Console& console);

// Fixes the range to rMin 0.01, rMax 2500 and gives the number density N = c1 / Lambda.
DistributionSetup setupMarshallPalmer(const MarshallPalmerInput& input);

// The log-normal body up to R0 and the power-law tail r^-PWR from R0 to R-MAX, joined
// continuously at R0 and normalised so that the integral of n(r) from 0 to R-MAX is 1:
// with the tail integral T_PL, the body integral I_LN and the body's shape E at R0,
// E = exp(-(ln(R0/RBAR) / ln SIGMA)^2 / 2), C3 = 1 / (R0^(1-PWR) I_LN / E + T_PL) and
// C_LN = C3 / E R0^(1-PWR). rMin is 0 (the integration starts at 0) in every result, also a
// refused one: the dialog stores field 1 before it learns whether C3 is usable.
DistributionSetup setupHybrid(const HybridInput& input);

// T_PL, the integral of r^-PWR from r0 to rMax: ln(rMax / r0) when |1 - PWR| <= 1.0E-30, else
// (r0^(1-PWR) - rMax^(1-PWR)) / (PWR - 1). r0 and rMax > 0.
double hybridTailIntegral(double r0, double rMax, double pwr);

// I_LN, the integral from 0 to r0 > 0 of exp(-(ln r - c3)^2 / c2) / r (0 at r = 0) by the
// trapezoidal rule with interval halving: it stops at the first level j >= 3 whose estimate T' is
// at least 1.0E-30 and differs from the previous one by less than 1.0E-7 T', or at level 11
// (1025 points).
double hybridBodyIntegral(double r0, double c2, double c3);

}  // namespace lumora

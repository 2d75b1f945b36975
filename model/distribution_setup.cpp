#include "model/distribution_setup.h"

#include <cfloat>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "model/gamma_function.h"
#include "model/power.h"

namespace lumora {
namespace {

constexpr double sqrtTwoPi = 2.5066283;

// The 32-bit value nearest to x, or nothing when that is not finite. (Values just above FLT_MAX
// round to it; from the midpoint between FLT_MAX and 2^128 on, they round to infinity.)
std::optional<float> finiteFloat(double x) {
    if (!std::isfinite(x)) return std::nullopt;
    const double overflowThreshold = static_cast<double>(FLT_MAX) + std::ldexp(1.0, 103);  // 2^128 - 2^103
    if (std::fabs(x) >= overflowThreshold) return std::nullopt;
    if (std::fabs(x) > static_cast<double>(FLT_MAX)) return x > 0 ? FLT_MAX : -FLT_MAX;
    return static_cast<float>(x);
}

// The 32-bit argument for the gamma function: beyond the range it becomes an infinity, which the
// gamma function reports like any argument above 34.
float floatArgument(double x) {
    if (const auto value = finiteFloat(x)) return *value;
    if (std::isnan(x)) return std::numeric_limits<float>::quiet_NaN();
    return x > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
}

bool allFinite(std::initializer_list<float> values) {
    for (const float v : values) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

DistributionSetup refused(SetupStatus status) {
    DistributionSetup setup;
    setup.status = status;
    return setup;
}

// Stores the eight doubles as the constants, or refuses when one of them is no finite 32-bit value.
bool storeConstants(DistributionSetup& setup, double c1, double c2, double c3, double c4 = 0, double c5 = 0,
                    double c6 = 0, double c7 = 0, double c8 = 0) {
    const std::optional<float> values[] = {finiteFloat(c1), finiteFloat(c2), finiteFloat(c3), finiteFloat(c4),
                                           finiteFloat(c5), finiteFloat(c6), finiteFloat(c7), finiteFloat(c8)};
    for (const auto& v : values) {
        if (!v) {
            setup = refused(SetupStatus::outOfRange);
            return false;
        }
    }
    setup.constants = {*values[0], *values[1], *values[2], *values[3], *values[4], *values[5], *values[6], *values[7]};
    return true;
}

}  // namespace

DistributionSetup setupLogNormal(const LogNormalInput& in) {
    if (!allFinite({in.rMin, in.rMax}) || !(in.rBar > 0.0f) || !(in.sigma > 0.0f) || !allFinite({in.rBar, in.sigma})) {
        return refused(SetupStatus::outOfRange);
    }
    if (in.sigma == 1.0f) return refused(SetupStatus::sigmaIsOne);

    DistributionSetup setup;
    const double lnSigma = std::log(static_cast<double>(in.sigma));
    if (!storeConstants(setup, 1.0 / (sqrtTwoPi * lnSigma), 2.0 * lnSigma * lnSigma,
                        std::log(static_cast<double>(in.rBar)))) {
        return setup;
    }
    if (std::fabs(static_cast<double>(in.rMax) - in.rMin) < 0.0001) {
        const auto rMax = finiteFloat(in.rBar * std::exp(4.0 * lnSigma));
        if (!rMax) return refused(SetupStatus::outOfRange);
        setup.rMin = 0.0f;
        setup.rMax = rMax;
    }
    setup.meanParticleVolume = finiteFloat(4.18879 * powerOf(in.rBar, 3.0) * std::exp(4.5 * lnSigma * lnSigma));
    return setup;
}

DistributionSetup setupDoubleExponential(const DoubleExponentialInput& in) {
    DistributionSetup setup;
    if (!allFinite({in.a, in.b, in.q})) return refused(SetupStatus::outOfRange);
    storeConstants(setup, in.a, in.b, in.q);
    return setup;
}

DistributionSetup setupPowerLaw(const PowerLawInput& in) {
    DistributionSetup setup;
    if (!allFinite({in.exponent, in.rMin, in.rMax})) return refused(SetupStatus::outOfRange);
    storeConstants(setup, -static_cast<double>(in.exponent), 1.0, in.rMin, in.rMax);
    return setup;
}

DistributionSetup setupModifiedGamma(const ModifiedGammaInput& in, platform::Console& console) {
    if (!allFinite({in.rc, in.alpha, in.gamma})) return refused(SetupStatus::outOfRange);
    if (in.gamma == 0.0f) return refused(SetupStatus::gammaIsZero);
    if (!(in.rc > 0.0f)) return refused(SetupStatus::outOfRange);

    DistributionSetup setup;
    const double alpha = in.alpha;
    const double gamma = in.gamma;
    const double b = alpha / powerOf(in.rc, gamma);
    if (!storeConstants(setup, alpha, gamma, -b)) return setup;

    // The mean particle volume, numerator first; then the evaluation whose value nothing reads.
    const float upper = gammaFunction(floatArgument((alpha + 4.0) / gamma), console);
    const float lower = gammaFunction(floatArgument((alpha + 1.0) / gamma), console);
    if (in.gamma != 1.0f) gammaFunction(floatArgument((alpha + 1.0) / (gamma - 1.0)), console);
    if (b > 0.0 && lower != 0.0f) {
        setup.meanParticleVolume = finiteFloat(powerOf(b, -3.0 / gamma) * 4.1888 * upper / lower);
    }
    return setup;
}

DistributionSetup setupMarshallPalmer(const MarshallPalmerInput& in) {
    if (!std::isfinite(in.rainRate) || !(in.rainRate > 0.0f)) return refused(SetupStatus::outOfRange);
    DistributionSetup setup;
    const double lambda = 0.0082 * powerOf(in.rainRate, -0.21);
    const float c1 = 1.6e-5f;
    if (!storeConstants(setup, c1, -lambda, 0.0)) return setup;
    setup.rMin = 0.01f;
    setup.rMax = 2500.0f;
    setup.numberDensity = finiteFloat(c1 / lambda);
    if (!setup.numberDensity) return refused(SetupStatus::outOfRange);
    return setup;
}

double hybridTailIntegral(double r0, double rMax, double pwr) {
    if (std::fabs(1.0 - pwr) <= 1.0e-30) return std::log(rMax / r0);
    return (powerOf(r0, 1.0 - pwr) - powerOf(rMax, 1.0 - pwr)) / (pwr - 1.0);
}

double hybridBodyIntegral(double r0, double c2, double c3) {
    const auto f = [&](double r) {
        if (r <= 0.0) return 0.0;
        const double lnDistance = std::log(r) - c3;
        return std::exp(-(lnDistance * lnDistance) / c2) / r;
    };
    double h = r0;
    double previous = h * (f(0.0) + f(r0)) / 2.0;
    long newPoints = 1;
    for (int level = 1;; ++level, newPoints *= 2) {
        h /= 2.0;
        double sum = 0.0;
        for (long l = 1; l <= newPoints; ++l) sum += f(static_cast<double>(2 * l - 1) * h);
        const double estimate = previous / 2.0 + h * sum;
        const bool settled = estimate >= 1.0e-30 && level >= 3 && std::fabs(estimate - previous) / estimate < 1.0e-7;
        if (settled || level == 11) return estimate;
        previous = estimate;
    }
}

DistributionSetup setupHybrid(const HybridInput& in) {
    DistributionSetup setup = [&] {
        if (!allFinite({in.junctionRadius, in.rMax, in.rBar, in.sigma, in.pwr}) || !(in.rBar > 0.0f) ||
            !(in.sigma > 0.0f)) {
            return refused(SetupStatus::outOfRange);
        }
        if (in.sigma == 1.0f) return refused(SetupStatus::sigmaIsOne);
        if (!(in.junctionRadius > 0.0f)) return refused(SetupStatus::junctionNotPositive);
        if (!(in.rMax > 0.0f)) return refused(SetupStatus::outOfRange);

        const double r0 = in.junctionRadius;
        const double pwr = in.pwr;
        const double lnSigma = std::log(static_cast<double>(in.sigma));
        const auto c2 = finiteFloat(2.0 * lnSigma * lnSigma);
        const auto c3 = finiteFloat(std::log(static_cast<double>(in.rBar)));
        if (!c2 || !c3 || *c2 == 0.0f) return refused(SetupStatus::outOfRange);

        const double tail = hybridTailIntegral(r0, in.rMax, pwr);
        const double body = hybridBodyIntegral(r0, *c2, *c3);
        const double shapeRatio = std::log(r0 / in.rBar) / lnSigma;
        const double e = std::exp(-(shapeRatio * shapeRatio) / 2.0);
        if (e < 1.0e-35) return refused(SetupStatus::c3Unusable);

        const double junctionPower = powerOf(r0, 1.0 - pwr);
        const double cThree = 1.0 / (junctionPower * body / e + tail);
        const double cLogNormal = cThree / e * junctionPower;
        DistributionSetup result;
        storeConstants(result, std::fabs(1.0 / (sqrtTwoPi * lnSigma)), *c2, *c3, r0, in.rMax, pwr, cLogNormal, cThree);
        return result;
    }();
    setup.rMin = 0.0f;
    return setup;
}

}  // namespace lumora

#include "model/size_distribution.h"

#include <cmath>

#include "model/power.h"

namespace lumora {
namespace {

// The log-normal shape exp(-(ln r - ln RBAR)^2 / (2 ln^2 SIGMA)) / r, times `amplitude`.
double logNormalBody(double amplitude, const DistConstants& c, double r) {
    const double lnDistance = std::log(r) - c.c3;
    return amplitude / r * std::exp(-(lnDistance * lnDistance) / c.c2);
}

double density(int modelRow, const DistConstants& c, double r) {
    switch (modelRow) {
        case rows::logNormal: return r <= 0.0 ? 0.0 : logNormalBody(c.c1, c, r);
        case rows::doubleExponential:
            return (1.0 - c.c3) * c.c2 * std::exp(-c.c2 * r) + c.c1 * c.c3 * std::exp(-c.c1 * r);
        case rows::powerLaw:
            if (r < c.c3 || r > c.c4 || r <= 0.0) return 0.0;
            return c.c2 * powerOf(r, c.c1);
        case rows::modifiedGamma:
        case rows::modifiedGammaFog: return r <= 0.0 ? 0.0 : powerOf(r, c.c1) * std::exp(c.c3 * powerOf(r, c.c2));
        case rows::marshallPalmer: return c.c1 * std::exp(c.c2 * r);
        case rows::hybrid:
            if (r <= 0.0 || r > c.c5) return 0.0;
            if (r > c.c4) return c.c8 * powerOf(r, -static_cast<double>(c.c6));
            return logNormalBody(c.c7, c, r);
        default: return 0.0;
    }
}

}  // namespace

float sizeDistribution(int modelRow, const DistConstants& constants, float r) {
    return static_cast<float>(density(modelRow, constants, r));
}

}  // namespace lumora

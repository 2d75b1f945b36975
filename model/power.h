#pragma once

#include <cmath>

namespace lumora {

// The p-th power of r > 0 as exp(p ln r), as every power of a radius in the distribution models
// is evaluated. Callers keep r > 0.
inline double powerOf(double r, double p) { return std::exp(p * std::log(r)); }

}  // namespace lumora

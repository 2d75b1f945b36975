#pragma once

#include "model/model_data.h"

namespace lumora {

// n(r), the number density per unit radius of the distribution of table row modelRow at radius r
// (micrometres), from that model's constants (see distribution_setup.h for c1..c8):
//   log-normal (1):         (c1 / r) exp(-(ln r - c3)^2 / c2)
//   double exponential (2): (1 - c3) c2 exp(-c2 r) + c1 c3 exp(-c1 r)
//   power law (3):          c2 r^c1 for c3 <= r <= c4, else 0
//   modified gamma (5, 6):  r^c1 exp(c3 r^c2)
//   Marshall-Palmer (8):    c1 exp(c2 r)
//   hybrid (9):             (c7 / r) exp(-(ln r - c3)^2 / c2) for 0 < r <= c4,
//                           c8 r^(-c6) for c4 < r <= c5, 0 beyond c5
// The forms: log-normal, modified gamma and power law as reviewed by Hansen and Travis (1974,
// Space Sci. Rev. 16, 527), the modified gamma n(r) = a r^alpha exp(-b r^gamma) being Deirmendjian's
// (1969, Electromagnetic Scattering on Spherical Polydispersions); the power law is Junge's (1963)
// aerosol tail; Marshall and Palmer (1948, J. Meteorol. 5, 165) give the raindrop spectrum
// N0 exp(-Lambda D) over the diameter D.
// Evaluated in double, returned as a 32-bit value. The models built on ln r or on powers of r
// (rows 1, 3, 5, 6, 9) give 0 at r <= 0, where those are undefined, so an integration that starts
// at radius 0 never evaluates ln 0. Other rows give 0.
float sizeDistribution(int modelRow, const DistConstants& constants, float r);

}  // namespace lumora

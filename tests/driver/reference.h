#pragma once

// Independent reference values for the run tests: the exact Mie theory of tests/scatcal (long
// double, no code shared with the library) and a plain composite trapezoid over a size
// distribution written here from the definitions, in long double, sharing nothing with the
// driver's integration but the definition of the results.

#include <functional>
#include <vector>

namespace lumora::testing {

using Reals = std::vector<long double>;

struct SphereReference {
    long double qext = 0, qsca = 0, qbak = 0;
    long double qabs = 0;  // qext - qsca, 0 when not above 1.0E-6 qext
    Reals i1, i2, pfn;     // |S1|^2, |S2|^2 and their mean, unscaled
};

// One sphere of size parameter X and index M - iK at the cosines `mu`.
SphereReference sphere(long double X, long double M, long double K, const Reals& mu);

// The intensities scaled as for a single size: times 1 / (pi qsca X^2).
void normalise(SphereReference& s, long double X);

struct DistributionCase {
    std::function<long double(long double)> n;  // number per unit radius, in any scale
    long double rMin = 0, rMax = 0, wavelength = 0;
    long double M = 0, K = 0;
    long double delta = 0;
    int NHALV = 1;
    long double N = 0;  // number density, or the fog model's liquid water content
    bool fog = false;
};

struct DistributionReference {
    int levels = 0;
    int radii = 0;
    bool converged = false;
    long double numberFactor = 0;
    long double qext = 0, qsca = 0, qbak = 0, qabs = 0;
    Reals pfn, i1, i2;
};

// The trapezoid on 2^L + 1 equally spaced radii, L the first level from 3 on at which the volume
// integral (4.18879 r^3 n at the ends, 4.1888 r^3 n inside) moves by at most delta, or NHALV. The
// lower end contributes nothing when rMin is 0. Cross sections are the means of pi r^2 Q over
// n(r), in square centimetres, times N (for the fog model the number density of its water
// content); PFN, I1, I2 the means of the intensities times lambda^2 / (4 pi^2 Csca1), Csca1 the
// mean scattering cross section of one particle (without N), so that they integrate to 1 over
// the sphere.
DistributionReference integrateDistribution(const DistributionCase& c, const Reals& mu);

// The largest absolute value of a series.
long double largest(const Reals& values);

}  // namespace lumora::testing

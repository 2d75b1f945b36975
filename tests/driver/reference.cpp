#include "reference.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "exact_mie.h"

namespace lumora::testing {
namespace {

constexpr long double pi = std::numbers::pi_v<long double>;

}  // namespace

SphereReference sphere(long double X, long double M, long double K, const Reals& mu)
{
    const scatcal_test::ExactMie exact = scatcal_test::exactMie(X, M, K, mu);
    SphereReference s;
    s.qext = exact.qext;
    s.qsca = exact.qsca;
    s.qbak = exact.qbak;
    s.qabs = s.qext - s.qsca;
    if (s.qabs <= 0 || 1.0e-6L * s.qext >= s.qabs) s.qabs = 0;
    s.i1 = exact.i1;
    s.i2 = exact.i2;
    for (std::size_t j = 0; j < mu.size(); ++j) s.pfn.push_back((s.i1[j] + s.i2[j]) / 2);
    return s;
}

void normalise(SphereReference& s, long double X)
{
    const long double c = 1 / (pi * s.qsca * X * X);
    for (auto* series : {&s.i1, &s.i2, &s.pfn})
        for (auto& v : *series) v *= c;
}

DistributionReference integrateDistribution(const DistributionCase& c, const Reals& mu)
{
    const long double width = c.rMax - c.rMin;
    const auto density = [&](long double r) { return r == c.rMin && c.rMin == 0 ? 0.0L : c.n(r); };
    const auto volume = [&](int level) {
        const int intervals = 1 << level;
        const long double h = width / intervals;
        long double sum = 0.5L * 4.18879L * (density(c.rMin) * c.rMin * c.rMin * c.rMin +
                                             density(c.rMax) * c.rMax * c.rMax * c.rMax);
        for (int i = 1; i < intervals; ++i) {
            const long double r = c.rMin + i * h;
            sum += 4.1888L * density(r) * r * r * r;
        }
        return sum * h;
    };

    DistributionReference ref;
    long double previous = volume(0);
    long double V = previous;
    for (int level = 1;; ++level) {
        V = volume(level);
        const bool converged = c.delta >= 1.0e-10L && V >= 1.0e-30L && level > 2 &&
                               std::fabs(V - previous) / std::fabs(V) <= c.delta;
        if (converged || level >= c.NHALV) {
            ref.levels = level;
            ref.converged = converged;
            break;
        }
        previous = V;
    }

    const int intervals = 1 << ref.levels;
    ref.radii = intervals + 1;
    const long double h = width / intervals;
    long double SE = 0, SS = 0, SB = 0, NS = 0;
    Reals A(mu.size()), B(mu.size()), C(mu.size());
    for (int i = 0; i <= intervals; ++i) {
        const long double r = i == intervals ? c.rMax : c.rMin + i * h;
        const long double n = density(r);
        if (n == 0) continue;
        const long double weight = (i == 0 || i == intervals) ? h / 2 : h;
        const SphereReference s = sphere(2 * pi * r / c.wavelength, c.M, c.K, mu);
        const long double area = pi * r * r;
        SE += weight * area * n * s.qext;
        SS += weight * area * n * s.qsca;
        SB += weight * area * n * s.qbak;
        NS += weight * n;
        for (std::size_t j = 0; j < mu.size(); ++j) {
            A[j] += weight * n * s.pfn[j];
            B[j] += weight * n * s.i1[j];
            C[j] += weight * n * s.i2[j];
        }
    }
    const long double perParticle = 1.0e-8L / NS;  // square micrometres to square centimetres
    ref.numberFactor = c.fog ? c.N * NS / V * 1.0e6L : c.N;
    ref.qext = SE * perParticle * ref.numberFactor;
    ref.qsca = SS * perParticle * ref.numberFactor;
    ref.qbak = SB * perParticle * ref.numberFactor;
    ref.qabs = ref.qext - ref.qsca;
    if (ref.qabs < 0 || ref.qabs < 1.0e-5L * ref.qext) ref.qabs = 0;
    // Per particle: the mean scattering cross section of one particle, without N.
    const long double angular = c.wavelength * c.wavelength / (pi * pi * SS * perParticle * 4);
    for (std::size_t j = 0; j < mu.size(); ++j) {
        ref.pfn.push_back(A[j] * perParticle * angular);
        ref.i1.push_back(B[j] * perParticle * angular);
        ref.i2.push_back(C[j] * perParticle * angular);
    }
    return ref;
}

long double largest(const Reals& values)
{
    long double top = 0;
    for (long double v : values) top = std::max(top, std::fabs(v));
    return top;
}

}  // namespace lumora::testing

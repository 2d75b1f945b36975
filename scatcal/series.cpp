#include "series.h"

#include <algorithm>
#include <cmath>

#include "miegxf.h"

namespace scatcal {
namespace {

constexpr double kTableLimit = 600;
constexpr double kCoefficientTolerance = 1.0e-7;
constexpr double kChangeTolerance = 1.0e-7;
constexpr double kCoefficientFloor = 1.0e-35;
constexpr double kMinimumOrder = 8;

// Runs the angular kernel over the queued terms.
void flushAngles(WorkArea& work)
{
    if (work.pendingCount > 0) {
        work.angularKernel(work.angles, work.layout, work.pending, work.pendingCount);
        work.pendingCount = 0;
    }
}

// a(n) = (Ga psi(n) - psi(n-1)) / (Ga xi(n) - xi(n-1)) with Ga = D(n)/m + n/X, and b(n) the same
// with Gb = m D(n) + n/X (Bohren and Huffman 4.88, in the logarithmic-derivative form). The two
// quotients share one division. Inlined: the term loop's critical path runs through it.
[[gnu::always_inline]] inline void coefficientPair(Complex ga, Complex gb, Complex xi, Complex xiPrev, Complex& a, Complex& b)
{
    const Complex na{ga.re * xi.re - xiPrev.re, ga.im * xi.re};
    const Complex nb{gb.re * xi.re - xiPrev.re, gb.im * xi.re};
    const Complex da = ga * xi - xiPrev;
    const Complex db = gb * xi - xiPrev;
    const double normA = norm(da), normB = norm(db);
    const double both = 1.0 / (normA * normB);
    const Complex conjA{da.re, -da.im}, conjB{db.re, -db.im};
    a = (normB * both) * (na * conjA);
    b = (normA * both) * (nb * conjB);
}

void queueAngularTerm(WorkArea& work, double n, Complex a, Complex b)
{
    if (work.nang == 0) {
        return;
    }
    work.pending[work.pendingCount++] = angularTerm(n, a, b);
    if (work.pendingCount == kPendingTerms) {
        flushAngles(work);
    }
}

// The factors of the Rayleigh formulas (Bohren and Huffman, section 5.2) for m = M - iK.
struct RayleighFactors {
    double q;    // 2 M K
    double den;  // |m^2 + 2|^2
    double f;    // |(m^2 - 1)/(m^2 + 2)|^2
};

RayleighFactors rayleighFactors(const WorkArea& work)
{
    const double m = work.realIndex, k = work.imagIndex;
    const double u = m * m - k * k - 1.0;
    const double v = u + 3.0;
    const double q = 2.0 * m * k;
    const double den = v * v + q * q;
    return {q, den, (u * u + q * q) / den};
}

// Wiscombe's (1980) count of the terms a series needs (Appl. Opt. 19, 1505), as a floor under
// the convergence test below. Without it a series can stop where the coefficients are small
// only for a while: just above X a narrow resonance (one term with |a|^2 + |b|^2 near 1e-6,
// between terms near 1e-11) may lie a few orders further up, and leaving it out costs QBAK up
// to one per cent (X = 69.0021515, m = 1.331 - 3.35e-8 i stops after term 83 of 87).
double wiscombeTerms(double x)
{
    const double root = std::cbrt(x);
    if (x <= 8.0) {
        return std::trunc(x + 4.0 * root + 1.0);
    }
    if (x < 4200.0) {
        return std::trunc(x + 4.05 * root + 2.0);
    }
    return std::trunc(x + 4.0 * root + 2.0);
}

// Not before Wiscombe's term count; then the coefficients are small and |B|^2 has settled. The
// relative change, with its division, is looked at only once the coefficients are small: most
// terms never need it.
bool converged(double n, double minimumTerms, double coefficientNorm, double p, double pPrev)
{
    if (n < minimumTerms) {
        return false;
    }
    const bool smallCoefficients =
        (coefficientNorm < kCoefficientTolerance && n > kMinimumOrder) ||
        coefficientNorm < kCoefficientFloor;
    if (!smallCoefficients) {
        return false;
    }
    // |B|^2 exactly zero leaves the change undefined: count it as not settled.
    const double relativeChange = p == 0.0 ? 1.0 : std::fabs((p - pPrev) / p);
    return relativeChange < kChangeTolerance;
}

}  // namespace

void startComputation(WorkArea& work, float realIndex, float imagIndex, float x, int nang)
{
    work.x = x;
    work.realIndex = realIndex;
    work.imagIndex = imagIndex;
    work.nang = nang;
    work.m = {work.realIndex, -work.imagIndex};
    work.mInv = reciprocal(work.m);
    work.xInv = 1.0 / work.x;
    work.z = work.x * work.m;
    work.ierr = SCATCAL_OK;
    work.table.nest = (work.realIndex + work.imagIndex) * work.x + 9.0;
    if (work.table.nest > kTableLimit) {
        work.ierr = SCATCAL_TABLE_IN_BLOCKS;
    }
    // The series runs at least to Wiscombe's count (about X + 4 X^(1/3) + 2) and stops where
    // the convergence test first holds from there on; the term limit lies well past that: a
    // series that has not converged by it never will.
    work.minimumTerms = wiscombeTerms(work.x);
    work.termLimit = std::trunc(work.x + 8.0 * std::cbrt(work.x) + 10.0);
    work.pendingCount = 0;
    // Sums of no terms, which a series that cannot start its first block finishes with.
    work.series = SeriesState{};
    work.series.n = 1.0;
    startTable(work.table);
}

Efficiencies smallParticleEfficiencies(const WorkArea& work)
{
    const RayleighFactors r = rayleighFactors(work);
    const double qsca = std::pow(work.x, 4.0) * r.f * 2.66667;
    const double qabs = r.q * work.x * 12.0 / r.den;
    return {qsca + qabs, qsca, qsca * 1.5, qabs};
}

void smallParticleIntensities(const WorkArea& work, const float* mu, float* i1, float* i2,
                              float* pfn)
{
    const double intensity1 = std::pow(work.x, 6.0) * rayleighFactors(work).f;
    for (int j = 0; j < work.nang; ++j) {
        const double cosine = mu[j];
        const double intensity2 = cosine * cosine * intensity1;
        i1[j] = static_cast<float>(intensity1);
        i2[j] = static_cast<float>(intensity2);
        pfn[j] = static_cast<float>((intensity1 + intensity2) * 0.5);
    }
}

void startAngularSeries(WorkArea& work, const float* mu)
{
    if (work.nang > 0) {
        startAngles(mu, work.nang, work.angularOptions, work.layout, work.angles);
        work.angularKernel = chooseAngularKernel(work.angularOptions);
    }
}

namespace {

// Makes the block of logarithmic derivatives that holds order n current. False when the slice
// must end before term n, with the reason in outcome.
bool blockReady(WorkArea& work, double n, TermOutcome& outcome)
{
    if (holdsOrder(work.table, n)) {
        return true;
    }
    switch (nextBlock(work.z, work.table, work.fractionBudget, work.ierr)) {
        case BlockStatus::Ready:
            return true;
        case BlockStatus::Paused:
            work.sliceCount = 0;
            outcome = TermOutcome::SliceEnd;
            return false;
        case BlockStatus::FractionLimit:
            break;
    }
    outcome = TermOutcome::FractionLimit;
    return false;
}

// Term 1 with the series sums and the angular sums started; afterwards n = 2.
void firstTerm(WorkArea& work)
{
    SeriesState& s = work.series;
    const double sinX = std::sin(work.x), cosX = std::cos(work.x);
    const Complex xi0{sinX, cosX};
    const Complex xiMinus1{cosX, -sinX};
    const Complex xi1 = work.xInv * xi0 - xiMinus1;

    const Complex d1 = readEntry(1.0, work.table, work.ierr);
    const Complex ga = d1 * work.mInv + Complex{work.xInv, 0.0};
    const Complex gb = work.m * d1 + Complex{work.xInv, 0.0};
    coefficientPair(ga, gb, xi1, xi0, s.a, s.b);

    // Term 1 with (2n + 1)/(n (n + 1)) = 1.5 folded into the coefficients.
    const Complex a = 1.5 * s.a, b = 1.5 * s.b;
    s.extinction = 2.0 * (a.re + b.re);
    s.scattering = (norm(a) + norm(b)) / 0.75;
    s.backscatter = 2.0 * (a - b);
    s.sign = 1.0;
    s.p = 0.0;
    s.pPrev = 0.0;
    s.n = 2.0;
    s.xiPrev = xi0;
    s.xi = xi1;

    if (work.nang > 0) {
        startAngularSums(s.a, s.b, work.layout, work.angles);
    }
}

// Terms whose coefficients are computed ahead of the sums, in a loop of their own: a(n), b(n)
// depend on nothing of the terms before but xi, so the processor overlaps the divisions and
// products of several terms instead of finishing one before it starts the next.
constexpr int kCoefficientBatch = 8;

struct CoefficientBatch {
    Complex xi[kCoefficientBatch];  // xi(n + i)
    Complex a[kCoefficientBatch], b[kCoefficientBatch];
    int count = 0;
};

// The coefficients of the terms n .. n + count - 1, all of the current block, with xi carried on
// from xi(n - 1) and xi(n - 2) by the upward recurrence xi(k) = (2k - 1)/X xi(k - 1) - xi(k - 2)
// (Abramowitz and Stegun 10.1.19).
void computeCoefficients(WorkArea& work, const SeriesState& s, int count, CoefficientBatch& batch)
{
    Complex xiPrev = s.xiPrev, xi = s.xi;
    Complex d[kCoefficientBatch], before[kCoefficientBatch];
    for (int i = 0; i < count; ++i) {
        const double n = s.n + i;
        before[i] = xi;
        const Complex xiNew = ((2.0 * n - 1.0) * work.xInv) * xi - xiPrev;
        xiPrev = xi;
        xi = xiNew;
        batch.xi[i] = xi;
        d[i] = readEntry(n, work.table, work.ierr);
    }
    for (int i = 0; i < count; ++i) {
        const Complex nOverX{(s.n + i) * work.xInv, 0.0};
        coefficientPair(nOverX + d[i] * work.mInv, nOverX + d[i] * work.m, batch.xi[i], before[i],
                        batch.a[i], batch.b[i]);
    }
    batch.count = count;
}

// The terms from n on that a batch takes: never past the current block, whose successor may have
// to wait for the next call (at least one, as for an empty block every order is read anyway).
int batchSize(const LogDerTable& table, double n)
{
    const double inBlock = table.ntop - n + 1.0;
    return inBlock < kCoefficientBatch ? std::max(1, static_cast<int>(inBlock)) : kCoefficientBatch;
}

}  // namespace

TermOutcome runSlice(WorkArea& work, int16_t ncheck)
{
    TermOutcome outcome = TermOutcome::SliceEnd;
    if (work.series.n < 2.0) {
        if (!blockReady(work, 1.0, outcome)) {
            if (outcome == TermOutcome::FractionLimit && work.nang > 0) {
                startAngularSums({}, {}, work.layout, work.angles);  // the sums of no terms
            }
            return outcome;
        }
        firstTerm(work);
    }
    // The series state lives in locals for the slice, so the term loop runs in registers.
    SeriesState s = work.series;
    CoefficientBatch batch;
    int next = 0;
    for (;;) {
        const double n = s.n;
        if (next == batch.count) {
            if (!blockReady(work, n, outcome)) {
                break;
            }
            computeCoefficients(work, s, batchSize(work.table, n), batch);
            next = 0;
        }
        ++work.sliceCount;
        const double weight = 2.0 * n + 1.0;
        s.xiPrev = s.xi;
        s.xi = batch.xi[next];
        s.a = batch.a[next];
        s.b = batch.b[next];
        ++next;

        // The sums of Bohren and Huffman 4.62 (E), 4.61 (S) and p. 122 (B).
        s.extinction += weight * (s.a.re + s.b.re);
        const double coefficientNorm = norm(s.a) + norm(s.b);
        s.scattering += weight * coefficientNorm;
        s.sign = -s.sign;
        s.backscatter = s.backscatter + (weight * s.sign) * (s.a - s.b);
        s.pPrev = s.p;
        s.p = norm(s.backscatter);

        queueAngularTerm(work, n, s.a, s.b);

        if (converged(n, work.minimumTerms, coefficientNorm, s.p, s.pPrev)) {
            outcome = TermOutcome::Converged;
            break;
        }
        if (!(n < work.termLimit)) {
            outcome = TermOutcome::TermLimit;
            break;
        }
        s.n += 1.0;
        if (!(ncheck >= work.sliceCount)) {
            work.sliceCount = 0;
            break;
        }
    }
    work.series = s;
    flushAngles(work);
    return outcome;
}

// QEXT = 2/X^2 E and QSCA = 2/X^2 S (Bohren and Huffman 4.62, 4.61), QBAK = |B|^2 / X^2 (p. 122).
Efficiencies finalEfficiencies(const WorkArea& work)
{
    const SeriesState& s = work.series;
    const double c = 2.0 * work.xInv * work.xInv;
    const double qext = c * s.extinction;
    const double qsca = c * s.scattering;
    return {qext, qsca, norm(s.backscatter) * work.xInv * work.xInv, qext - qsca};
}

}  // namespace scatcal

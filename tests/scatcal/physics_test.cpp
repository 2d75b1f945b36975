// Physical properties of the results and of the logarithmic-derivative table.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <memory>

#include "mie_call.h"
#include "scatcal/logder.h"

namespace scatcal_test {
namespace {

TEST(SmallParticle, FormulasAtTheThreshold)
{
    MieArgs a(1.5f, 0.1f, 0.001f, {1.0f, 0.0f, -1.0f});
    computeExported(a);
    // u = M^2 - K^2 - 1 = 1.24, v = u + 3 = 4.24, q = 2MK = 0.3.
    const double m = a.m, k = a.k, x = a.x;
    const double u = m * m - k * k - 1, v = u + 3, q = 2 * m * k;
    EXPECT_NEAR(u, 1.24, 1e-6);
    EXPECT_NEAR(v, 4.24, 1e-6);
    EXPECT_NEAR(q, 0.3, 1e-6);
    const double den = v * v + q * q, f = (u * u + q * q) / den;
    EXPECT_FLOAT_EQ(a.qabs, static_cast<float>(q * x * 12 / den));
    EXPECT_FLOAT_EQ(a.qsca, static_cast<float>(std::pow(x, 4) * f * 2.66667));
    EXPECT_FLOAT_EQ(a.qext, static_cast<float>(double(a.qsca) + a.qabs));
    EXPECT_FLOAT_EQ(a.qbak, 1.5f * a.qsca);
    EXPECT_NEAR(std::log10(a.qabs / a.qsca), 9.0, 0.1) << "about nine orders of magnitude";
    EXPECT_EQ(a.ierr, SCATCAL_OK);

    const float i1 = static_cast<float>(std::pow(x, 6) * f);
    for (int j = 0; j < 3; ++j) {
        EXPECT_FLOAT_EQ(a.i1[j], i1);
        EXPECT_FLOAT_EQ(a.i2[j], a.mu[j] * a.mu[j] * i1);
        EXPECT_FLOAT_EQ(a.pfn[j], 0.5f * (a.i1[j] + a.i2[j]));
    }
    EXPECT_EQ(a.i2[1], 0.0f) << "no parallel intensity at 90 degrees";
}

TEST(SmallParticle, NonAbsorbingSphereAbsorbsNothing)
{
    MieArgs a(1.33f, 0.0f, 0.0008f);
    computeExported(a);
    EXPECT_EQ(a.qabs, 0.0f);
    EXPECT_EQ(a.qext, a.qsca);
}

TEST(Series, NonAbsorbingSphereLeavesOnlyARoundingResidue)
{
    for (float x : {0.5f, 3.0f, 7.5f, 40.0f}) {
        MieArgs a(1.33f, 0.0f, x);
        computeExported(a);
        EXPECT_LE(std::fabs(a.qabs), 1e-6f * a.qext) << x;
        EXPECT_NEAR(a.qext, a.qsca, 1e-6f * a.qext) << x;
    }
}

TEST(Series, WeaklyAbsorbingSphereSplitsExtinction)
{
    MieArgs a(1.33f, 0.01f, 10.0f);
    computeExported(a);
    EXPECT_GT(a.qabs, 0.0f);
    EXPECT_NEAR(a.qext, a.qsca + a.qabs, 1e-6f * a.qext);
}

TEST(Angles, ForwardAndBackwardIntensitiesOfBothPolarisationsAgree)
{
    for (float x : {2.0f, 10.0f, 60.0f}) {
        MieArgs a(1.5f, 0.1f, x, angleGrid(37));
        computeExported(a);
        EXPECT_NEAR(a.i1[0], a.i2[0], 1e-6f * a.i1[0]) << x;
        EXPECT_NEAR(a.i1[36], a.i2[36], 1e-6f * a.i1[36]) << x;
    }
}

TEST(Angles, AnAngleGivenTwiceGetsIdenticalEntries)
{
    const std::vector<float> mu{0.5f, -0.25f, 0.5f, 0.25f, -0.25f, 1.0f, 0.25f};
    for (bool symmetry : {true, false}) {
        auto work = std::make_unique<scatcal::WorkArea>();
        work->angularOptions.useSymmetry = symmetry;
        MieArgs a(1.33f, 0.0f, 12.0f, mu);
        computeOn(*work, a);
        for (auto [first, second] : {std::pair{0, 2}, std::pair{1, 4}, std::pair{3, 6}}) {
            EXPECT_EQ(a.i1[first], a.i1[second]);
            EXPECT_EQ(a.i2[first], a.i2[second]);
            EXPECT_EQ(a.pfn[first], a.pfn[second]);
        }
    }
}

// A continuous downward recurrence of D(n) = psi'(n, z)/psi(n, z) in long double, started far
// above the highest order wanted: D(n - 1) = n/z - 1/(D(n) + n/z).
std::vector<std::complex<long double>> continuousLogDerivatives(std::complex<long double> z,
                                                                int highest)
{
    const int start = highest + 200 + static_cast<int>(std::abs(z));
    std::vector<std::complex<long double>> d(start + 1);
    for (int n = start; n >= 2; --n) {
        const std::complex<long double> nOverZ = static_cast<long double>(n) / z;
        d[n - 1] = nOverZ - 1.0L / (d[n] + nOverZ);
    }
    return d;
}

// D(n) through the table as the series asks for it, each block start in one go.
scatcal::Complex logDerivative(int n, scatcal::Complex z, scatcal::LogDerTable& table, int16_t& ierr)
{
    if (n == 1) {
        scatcal::startTable(table);
    }
    if (!scatcal::holdsOrder(table, n)) {
        int32_t budget = scatcal::kFractionStepLimit;
        EXPECT_EQ(scatcal::nextBlock(z, table, budget, ierr), scatcal::BlockStatus::Ready) << n;
    }
    return scatcal::readEntry(n, table, ierr);
}

TEST(LogDer, LargeSpheresFillTheTableInBlocksThatMatchOneRecurrence)
{
    const double x = 700.0;
    for (const double k : {0.0, 0.1}) {
        const scatcal::Complex m{1.5, -k};
        const scatcal::Complex z{m.re * x, m.im * x};
        auto table = std::make_unique<scatcal::LogDerTable>();
        table->nest = (1.5 + k) * x + 9;
        int16_t ierr = 0;
        const int highest = 1700;
        const auto exact = continuousLogDerivatives({z.re, z.im}, highest);
        double worst = 0;
        for (int n = 1; n <= highest; ++n) {
            const scatcal::Complex d = logDerivative(n, z, *table, ierr);
            if (n == 1 || n == 601 || n == 1201) {
                EXPECT_EQ(table->ntop, n + 599) << "a new block of 600 orders starts at " << n;
            }
            const long double error = std::abs(std::complex<long double>(d.re, d.im) - exact[n]);
            worst = std::max<double>(worst, error / (1 + std::abs(exact[n])));
        }
        EXPECT_EQ(table->nstore, 600);
        EXPECT_EQ(ierr, 0);
        EXPECT_LT(worst, 1e-9) << "largest relative difference, K = " << k;
    }
}

// A block far taller than the argument: psi(n, z) falls by hundreds of decades from order 1 to
// order 600, which the block's downward recurrence must carry without overflow.
TEST(LogDer, ATallBlockOverASmallArgumentStaysFinite)
{
    const scatcal::Complex z{1.0, -0.5};
    auto table = std::make_unique<scatcal::LogDerTable>();
    table->nest = 600;
    int16_t ierr = 0;
    const auto exact = continuousLogDerivatives({z.re, z.im}, 600);
    double worst = 0;
    for (int n = 1; n <= 600; ++n) {
        const scatcal::Complex d = logDerivative(n, z, *table, ierr);
        const long double error = std::abs(std::complex<long double>(d.re, d.im) - exact[n]);
        worst = std::max<double>(worst, error / std::abs(exact[n]));
    }
    EXPECT_EQ(ierr, 0);
    EXPECT_LT(worst, 1e-13) << "largest relative difference";
}

TEST(LogDer, RealIndexKeepsTheContinuedFractionReal)
{
    int16_t ierr = 0;
    int32_t budget = 1000;
    scatcal::ContinuedFraction f = scatcal::startFraction(30.5, {18.0, 0.0});
    EXPECT_EQ(scatcal::advanceFraction(f, budget, ierr), scatcal::FractionStatus::Settled);
    EXPECT_EQ(f.ratio.im, 0.0);
    EXPECT_GT(f.ratio.re, 0.0);
    EXPECT_EQ(ierr, 0);
}

// The fraction needs about |Re z| - nu steps. Taken in slices of any size it arrives at the same
// bits as in one go, and one that cannot settle within the step limit says so.
TEST(LogDer, AContinuedFractionResumesExactlyAndEndsAtItsStepLimit)
{
    const scatcal::Complex z{2.0e5, -3.0};
    int16_t ierr = 0;
    int32_t budget = scatcal::kFractionStepLimit;
    scatcal::ContinuedFraction whole = scatcal::startFraction(600.5, z);
    ASSERT_EQ(scatcal::advanceFraction(whole, budget, ierr), scatcal::FractionStatus::Settled);
    EXPECT_GT(whole.steps, 190000);
    for (const int32_t slice : {1, 777, 65536}) {
        scatcal::ContinuedFraction sliced = scatcal::startFraction(600.5, z);
        scatcal::FractionStatus status;
        int calls = 0;
        do {
            int32_t b = slice;
            status = scatcal::advanceFraction(sliced, b, ierr);
            EXPECT_EQ(b, status == scatcal::FractionStatus::Paused ? 0 : b) << "a pause spends it all";
            ++calls;
        } while (status == scatcal::FractionStatus::Paused);
        EXPECT_EQ(status, scatcal::FractionStatus::Settled);
        EXPECT_EQ(calls, (whole.steps + slice - 1) / slice) << slice;
        EXPECT_EQ(std::memcmp(&sliced.ratio, &whole.ratio, sizeof whole.ratio), 0) << slice;
    }

    budget = 2 * scatcal::kFractionStepLimit;
    scatcal::ContinuedFraction hopeless = scatcal::startFraction(600.5, {4.0e10, 0.0});
    EXPECT_EQ(scatcal::advanceFraction(hopeless, budget, ierr), scatcal::FractionStatus::Failed);
    EXPECT_EQ(hopeless.steps, scatcal::kFractionStepLimit);
    EXPECT_EQ(budget, scatcal::kFractionStepLimit);
    EXPECT_EQ(ierr, 0);
}

TEST(Series, TinySpheresEndOnTheAbsoluteCoefficientFloor)
{
    for (float x : {0.0011f, 0.002f}) {
        auto work = std::make_unique<scatcal::WorkArea>();
        MieArgs a(1.5f, 0.1f, x);
        computeOn(*work, a);
        EXPECT_LT(work->series.n, 9.0) << "coefficients below 1.0E-35 stop the series early";
        EXPECT_EQ(a.ierr, SCATCAL_OK);
    }
}

// A refractive index of zero makes every coefficient undefined: the series must still end, at
// its term limit, and its undefined sums must not reach the caller.
TEST(Series, ASeriesThatCannotConvergeStopsAtItsTermLimit)
{
    auto work = std::make_unique<scatcal::WorkArea>();
    MieArgs a(0.0f, 0.0f, 5.0f, angleGrid(3));
    computeOn(*work, a);
    EXPECT_EQ(work->series.n, work->termLimit);
    EXPECT_EQ(a.ierr, SCATCAL_NOT_FINITE) << "the last code set, after the term limit's";
    EXPECT_EQ(a.qext, 0.0f);
}

// Outputs that are undefined are written as 0 with IERR 8, in the series and in the
// small-particle formulas (there only a caller's index that is not a number can do it); nothing
// is written beyond NANG.
TEST(Series, OutputsThatAreNotFiniteAreWrittenAsZeroWithTheirCode)
{
    struct Case {
        float m, k, x;
    };
    for (const Case c : {Case{0.0f, 0.0f, 5.0f}, Case{std::nanf(""), 0.0f, 0.001f}}) {
        MieArgs a(c.m, c.k, c.x, angleGrid(3));
        a.i1[3] = a.i2[3] = a.pfn[3] = std::nanf("");
        computeExported(a);
        EXPECT_EQ(a.ierr, SCATCAL_NOT_FINITE) << c.m << ", X " << c.x;
        for (const float q : {a.qext, a.qsca, a.qbak, a.qabs}) {
            EXPECT_EQ(q, 0.0f) << c.m << ", X " << c.x;
        }
        for (int j = 0; j < 3; ++j) {
            EXPECT_TRUE(std::isfinite(a.i1[j]) && std::isfinite(a.i2[j]) && std::isfinite(a.pfn[j]))
                << c.m << ", X " << c.x << ", angle " << j;
        }
        EXPECT_TRUE(std::isnan(a.i1[3])) << "entries beyond NANG are not the routine's";
    }
}

}  // namespace
}  // namespace scatcal_test

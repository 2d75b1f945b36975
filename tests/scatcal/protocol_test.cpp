// The sliced call protocol of MIEGXF, as a caller sees it.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "exact_mie.h"
#include "mie_call.h"
#include "scatcal/logder.h"

namespace scatcal_test {
namespace {

// Bit-for-bit equality of everything a finished computation writes.
void expectSameResults(const MieArgs& a, const MieArgs& b)
{
    EXPECT_EQ(std::memcmp(&a.qext, &b.qext, sizeof a.qext), 0);
    EXPECT_EQ(std::memcmp(&a.qsca, &b.qsca, sizeof a.qsca), 0);
    EXPECT_EQ(std::memcmp(&a.qbak, &b.qbak, sizeof a.qbak), 0);
    EXPECT_EQ(std::memcmp(&a.qabs, &b.qabs, sizeof a.qabs), 0);
    EXPECT_EQ(a.ierr, b.ierr);
    EXPECT_EQ(std::memcmp(a.i1.data(), b.i1.data(), sizeof a.i1), 0);
    EXPECT_EQ(std::memcmp(a.i2.data(), b.i2.data(), sizeof a.i2), 0);
    EXPECT_EQ(std::memcmp(a.pfn.data(), b.pfn.data(), sizeof a.pfn), 0);
}

TEST(Protocol, NonPositiveNcheckBecomes20AndSlicesAre22Then21Terms)
{
    for (int16_t ncheck : {int16_t(0), int16_t(-3)}) {
        auto work = std::make_unique<scatcal::WorkArea>();
        MieArgs a(1.33f, 0.0f, 100.0f, angleGrid(37));
        a.ncheck = ncheck;
        a.iflag = 1;
        callOn(*work, a);
        EXPECT_EQ(a.ncheck, 20);
        EXPECT_EQ(a.iflag, 0);
        EXPECT_EQ(work->series.n, 23.0) << "the first call evaluates terms 1 to 22";
        callOn(*work, a);
        EXPECT_EQ(a.iflag, 0);
        EXPECT_EQ(work->series.n, 44.0) << "each later call evaluates 21 more";
    }
}

TEST(Protocol, SliceSizeFollowsNcheck)
{
    auto work = std::make_unique<scatcal::WorkArea>();
    MieArgs a(1.5f, 0.1f, 50.0f);
    a.ncheck = 5;
    a.iflag = 1;
    callOn(*work, a);
    EXPECT_EQ(work->series.n, 8.0);  // terms 1 to 7
    callOn(*work, a);
    EXPECT_EQ(work->series.n, 14.0);  // 6 more
}

TEST(Protocol, CallCountMatchesTheTermsOfTheSeries)
{
    auto work = std::make_unique<scatcal::WorkArea>();
    MieArgs probe(1.33f, 0.0f, 100.0f);
    probe.ncheck = 32767;
    EXPECT_EQ(computeOn(*work, probe), 1);
    const int terms = static_cast<int>(work->series.n);

    MieArgs a(1.33f, 0.0f, 100.0f);
    const int calls = computeExported(a);
    EXPECT_EQ(calls, 1 + (terms - 22 + 20) / 21) << terms << " terms";
    expectSameResults(a, probe);
}

TEST(Protocol, OutputsAreWrittenOnlyByTheFinalCall)
{
    MieArgs a(1.5f, 0.1f, 100.0f, angleGrid(19));
    a.qext = a.qsca = a.qbak = a.qabs = -7.0f;
    a.i1.fill(-7.0f);
    a.iflag = 1;
    callExported(a);
    ASSERT_EQ(a.iflag, 0);
    EXPECT_EQ(a.qext, -7.0f);
    EXPECT_EQ(a.qabs, -7.0f);
    EXPECT_EQ(a.i1[0], -7.0f);
    while (a.iflag != 1) {
        callExported(a);
    }
    EXPECT_GT(a.qext, 2.0f);
    EXPECT_GT(a.i1[0], 0.0f);
    EXPECT_EQ(a.i1[19], -7.0f) << "entries beyond NANG are never written";
}

TEST(Protocol, AnyNonZeroIflagStartsAfresh)
{
    MieArgs one(1.33f, 0.01f, 10.0f, angleGrid(37));
    computeExported(one);

    MieArgs seven = one;
    seven.iflag = 7;
    seven.qext = 0;
    do {
        callExported(seven);
    } while (seven.iflag != 1);
    expectSameResults(seven, one);
}

TEST(Protocol, AbandoningAComputationLeavesNoTrace)
{
    MieArgs fresh(1.5f, 0.1f, 30.0f, angleGrid(181));
    fresh.ncheck = 3;
    computeExported(fresh);

    MieArgs abandoned(2.5f, 1.5f, 200.0f, angleGrid(37));
    abandoned.ncheck = 3;
    abandoned.iflag = 1;
    for (int slice = 0; slice < 4; ++slice) {
        callExported(abandoned);
        ASSERT_EQ(abandoned.iflag, 0);
    }

    MieArgs again(1.5f, 0.1f, 30.0f, angleGrid(181));
    again.ncheck = 3;
    computeExported(again);
    expectSameResults(again, fresh);
}

TEST(Protocol, NoAnglesLeavesTheAngleArraysUntouched)
{
    for (float x : {0.0005f, 5.0f}) {  // both the small-particle branch and the series
        MieArgs a(1.5f, 0.1f, x, angleGrid(37));
        a.nang = 0;
        a.i1.fill(-1.0f);
        a.i2.fill(-2.0f);
        a.pfn.fill(-3.0f);
        computeExported(a);
        EXPECT_GT(a.qext, 0.0f);
        for (int j = 0; j < SCATCAL_MAX_ANGLES; ++j) {
            ASSERT_EQ(a.i1[j], -1.0f);
            ASSERT_EQ(a.i2[j], -2.0f);
            ASSERT_EQ(a.pfn[j], -3.0f);
        }
    }
}

TEST(Protocol, SmallParticleBranchFinishesInOneCall)
{
    MieArgs a(1.5f, 0.1f, 0.001f, {1.0f});
    EXPECT_EQ(computeExported(a), 1);
    MieArgs above(1.5f, 0.1f, 0.0011f, {1.0f});
    auto work = std::make_unique<scatcal::WorkArea>();
    computeOn(*work, above);
    EXPECT_GE(work->series.n, 2.0) << "any X above 0.001 goes through the series";
}

TEST(Protocol, TermEstimateAbove600IsReportedAndTheResultsAreComplete)
{
    struct Case {
        float x;
        int16_t ierr;
    };
    // (M + K) X + 9 with M = 1.5, K = 0: 600 exactly at X = 394.
    for (const Case c : {Case{394.0f, SCATCAL_OK}, Case{394.01f, SCATCAL_TABLE_IN_BLOCKS}}) {
        MieArgs a(1.5f, 0.0f, c.x);
        computeExported(a);
        EXPECT_EQ(a.ierr, c.ierr) << c.x;
        EXPECT_NEAR(a.qext, 2.0f, 0.1f);
        EXPECT_NEAR(a.qsca, a.qext, 1e-5f * a.qext);
    }
}

TEST(Protocol, ClaimedAngleCountsAboveTheArraySizeStayInsideTheArrays)
{
    MieArgs a(1.33f, 0.0f, 2.0f, angleGrid(181));
    a.nang = 200;
    computeExported(a);
    EXPECT_GT(a.i1[180], 0.0f);
}

// An index far outside optics makes the first block's continued fraction hopeless (it would
// need about |Re(m) X| steps, 4e10 and more here, or some 1e16 for K = 1e30): the computation
// gives up at the step limit, spread over calls like a long series, and finishes with the sums
// of no terms.
TEST(Protocol, AnIndexFarOutsideOpticsEndsAfterABoundedNumberOfCalls)
{
    struct Index {
        float m, k;
    };
    constexpr int kMostCalls = scatcal::kFractionStepLimit / scatcal::kFractionStepsPerCall + 1;
    for (const Index index : {Index{1e8f, 0.0f}, Index{1e30f, 0.0f}, Index{1.33f, 1e30f},
                              Index{3e38f, 3e38f}}) {
        MieArgs a(index.m, index.k, 400.0f, angleGrid(37));
        a.i1.fill(-1.0f);
        const int calls = computeExported(a);
        EXPECT_LE(calls, kMostCalls) << index.m << " - " << index.k << "i";
        EXPECT_EQ(a.ierr, SCATCAL_FRACTION_LIMIT) << index.m << " - " << index.k << "i";
        for (const float q : {a.qext, a.qsca, a.qbak, a.qabs}) {
            EXPECT_EQ(q, 0.0f) << index.m << " - " << index.k << "i";
        }
        for (int j = 0; j < a.nang; ++j) {
            ASSERT_EQ(a.i1[j], 0.0f) << index.m << " - " << index.k << "i, angle " << j;
            ASSERT_EQ(a.pfn[j], 0.0f) << index.m << " - " << index.k << "i, angle " << j;
        }
    }
}

// |m X| = 5e5: the fraction takes about 5e5 steps, more than one call may spend, so the first
// calls end before term 1; the results are still those of Mie theory.
TEST(Protocol, ALongContinuedFractionIsSpreadOverCallsAndStillRight)
{
    const std::vector<float> mu{1.0f, 0.5f, -1.0f};
    MieArgs a(1250.0f, 0.0f, 400.0f, mu);
    a.ncheck = 32767;
    const int calls = computeExported(a);
    EXPECT_EQ(calls, 500000 / scatcal::kFractionStepsPerCall + 1);
    EXPECT_EQ(a.ierr, SCATCAL_TABLE_IN_BLOCKS);
    const ExactMie e = exactMie(a.x, a.m, a.k, {mu.begin(), mu.end()});
    EXPECT_NEAR(a.qext, static_cast<double>(e.qext), 2e-6 * a.qext);
    EXPECT_NEAR(a.qsca, static_cast<double>(e.qsca), 2e-6 * a.qsca);
    EXPECT_NEAR(a.qbak, static_cast<double>(e.qbak), 1e-5 * a.qbak);
    for (std::size_t j = 0; j < mu.size(); ++j) {
        EXPECT_NEAR(a.i1[j], static_cast<double>(e.i1[j]), 5e-6 * e.i1[0]) << j;
    }
}

}  // namespace
}  // namespace scatcal_test

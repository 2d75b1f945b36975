#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "miegxf.h"

#include "series.h"

namespace scatcal {
namespace {

constexpr int16_t kDefaultSlice = 20;

void writeEfficiencies(const Efficiencies& e, float* qext, float* qsca, float* qbak, float* qabs)
{
    *qext = static_cast<float>(e.qext);
    *qsca = static_cast<float>(e.qsca);
    *qbak = static_cast<float>(e.qbak);
    *qabs = static_cast<float>(e.qabs);
}

// Whether any value is infinite or not a number (all exponent bits set): a loop of integer
// operations, which the compiler runs several values at a time.
bool anyNonFinite(const float* values, int count)
{
    constexpr uint32_t kExponent = 0x7f800000u;
    uint32_t found = 0;
    for (int j = 0; j < count; ++j) {
        found |= static_cast<uint32_t>((std::bit_cast<uint32_t>(values[j]) & kExponent) == kExponent);
    }
    return found != 0;
}

// Writes 0 over each value that is not finite; true when there was one.
bool clearNonFinite(float* values, int count)
{
    if (!anyNonFinite(values, count)) {
        return false;
    }
    for (int j = 0; j < count; ++j) {
        if (!std::isfinite(values[j])) {
            values[j] = 0.0f;
        }
    }
    return true;
}

// The end of every computation, once its outputs are written: an output that overflowed or lost
// its meaning (only for indices far outside optics) would reach the caller's report as a NAN or
// an INF; it is written as 0 and IERR says so.
void finish(WorkArea& work, float* i1, float* i2, float* pfn, float* qext, float* qsca,
            float* qbak, float* qabs, int16_t* ierr, int16_t* iflag)
{
    bool nonFinite = false;
    for (float* q : {qext, qsca, qbak, qabs}) {
        nonFinite = clearNonFinite(q, 1) || nonFinite;
    }
    for (float* intensities : {i1, i2, pfn}) {
        nonFinite = clearNonFinite(intensities, work.nang) || nonFinite;
    }
    if (nonFinite) {
        work.ierr = SCATCAL_NOT_FINITE;
    }
    *ierr = work.ierr;
    *iflag = 1;
}

}  // namespace

void miegxf(WorkArea& work, float* mu, float* i1, float* i2, float* pfn, float* m, float* k,
            float* x, float* qext, float* qsca, float* qbak, float* qabs, int16_t* nang,
            int16_t* ierr, int16_t* iflag, int16_t* ncheck)
{
    if (*iflag != 0) {
        work.sliceCount = 0;
        if (*ncheck <= 0) {
            *ncheck = kDefaultSlice;
        }
        // The angle arrays hold 181 entries whatever the caller claims.
        startComputation(work, *m, *k, *x, std::clamp<int>(*nang, 0, kMaxAngles));
        if (!(work.x > kSmallParticleLimit)) {
            writeEfficiencies(smallParticleEfficiencies(work), qext, qsca, qbak, qabs);
            smallParticleIntensities(work, mu, i1, i2, pfn);
            finish(work, i1, i2, pfn, qext, qsca, qbak, qabs, ierr, iflag);
            return;
        }
        startAngularSeries(work, mu);
    }

    work.fractionBudget = kFractionStepsPerCall;
    const TermOutcome outcome = runSlice(work, *ncheck);
    if (outcome == TermOutcome::SliceEnd) {
        *ierr = work.ierr;
        *iflag = 0;
        return;
    }
    if (outcome == TermOutcome::TermLimit) {
        work.ierr = SCATCAL_TERM_LIMIT;
    }
    if (outcome == TermOutcome::FractionLimit) {
        work.ierr = SCATCAL_FRACTION_LIMIT;
    }
    writeEfficiencies(finalEfficiencies(work), qext, qsca, qbak, qabs);
    if (work.nang > 0) {
        finishAngles(work.layout, work.angles, i1, i2, pfn);
    }
    finish(work, i1, i2, pfn, qext, qsca, qbak, qabs, ierr, iflag);
}

}  // namespace scatcal

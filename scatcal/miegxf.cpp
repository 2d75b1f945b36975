#include <algorithm>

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
            *ierr = work.ierr;
            *iflag = 1;
            return;
        }
        startSeries(work, mu);
    }

    const TermOutcome outcome = runSlice(work, *ncheck);
    if (outcome == TermOutcome::SliceEnd) {
        *ierr = work.ierr;
        *iflag = 0;
        return;
    }
    if (outcome == TermOutcome::TermLimit) {
        work.ierr = SCATCAL_TERM_LIMIT;
    }
    writeEfficiencies(finalEfficiencies(work), qext, qsca, qbak, qabs);
    if (work.nang > 0) {
        finishAngles(work.layout, work.angles, i1, i2, pfn);
    }
    *ierr = work.ierr;
    *iflag = 1;
}

}  // namespace scatcal

// The library's exported entry points. The one work area lives here: every caller of
// libscatcal.so shares it, so one computation can be in progress at a time.
#include "miegxf.h"
#include "work_area.h"

namespace {
scatcal::WorkArea theWorkArea;
}  // namespace

extern "C" void MIEGXF(float* MU, float* I1, float* I2, float* PFN, float* M, float* K, float* X,
                       float* QEXT, float* QSCA, float* QBAK, float* QABS, int16_t* NANG,
                       int16_t* IERR, int16_t* IFLAG, int16_t* NCHECK)
{
    scatcal::miegxf(theWorkArea, MU, I1, I2, PFN, M, K, X, QEXT, QSCA, QBAK, QABS, NANG, IERR,
                    IFLAG, NCHECK);
}

extern "C" int16_t WEP(int16_t) { return 1; }

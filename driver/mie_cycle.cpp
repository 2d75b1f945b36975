#include "driver/mie_cycle.h"

#include <algorithm>
#include <numbers>

#include "scatcal/miegxf.h"

namespace lumora {

void mieCycle(CycleControl& control, float& M, float& K, float& X, ScatteringResults& q, AngularArrays& angles,
              std::int16_t& NANG, std::int16_t& IERR) {
    std::int16_t IFLAG = 1;
    do {
        if (control.stopRequested) break;
        if (control.progress) control.progress->tick();
        control.pump.dispatchWaiting();
        MIEGXF(angles.MU.data(), angles.I1.data(), angles.I2.data(), angles.PFN.data(), &M, &K, &X, &q.ext, &q.sca,
               &q.bak, &q.abs, &NANG, &IERR, &IFLAG, &control.NCHECK);
    } while (IFLAG != 1);
    // A non-absorbing sphere leaves the rounding residue QEXT - QSCA of either sign.
    if (q.abs <= 0.0f || 1.0e-6 * q.ext >= q.abs) q.abs = 0.0f;
}

void normaliseAngular(AngularArrays& angles, std::int16_t NANG, float QSCA, float X) {
    const double c = 1.0 / (std::numbers::pi * QSCA * X * X);
    const int count = std::clamp<int>(NANG, 0, maxAngles);
    for (std::size_t j = 0; j < static_cast<std::size_t>(count); ++j) {
        angles.PFN[j] = static_cast<float>(angles.PFN[j] * c);
        angles.I1[j] = static_cast<float>(angles.I1[j] * c);
        angles.I2[j] = static_cast<float>(angles.I2[j] * c);
    }
}

}  // namespace lumora

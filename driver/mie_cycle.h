#pragma once

// One complete Mie computation through libscatcal.so, keeping the window system alive between
// the routine's slices, and the scaling of its angular results.

#include <cstdint>

#include "driver/run_data.h"
#include "driver/run_progress.h"
#include "model/angle_grid.h"
#include "platform/message_pump.h"

namespace lumora {

// What every call cycle needs besides its case: the pump that dispatches waiting messages (a
// STOP chosen during the run is handled inside it), the stop request it sets, the slice size
// (a value <= 0 becomes 20 through this reference) and the run's progress meter, if any.
struct CycleControl {
    platform::MessagePump& pump;
    const bool& stopRequested;
    std::int16_t& NCHECK;
    ProgressMeter* progress = nullptr;
};

// IFLAG := 1, then per pass: if stopRequested is set (by a message dispatched in an earlier
// pass), leave at once; otherwise let the progress meter report when due, dispatch what is
// waiting and call MIEGXF with the 15 arguments
// (MU, I1, I2, PFN, M, K, X, QEXT, QSCA, QBAK, QABS, NANG, IERR, IFLAG, NCHECK); until IFLAG = 1.
// After the cycle, finished or not: QABS := 0 when QABS <= 0 or 1.0E-6 QEXT >= QABS. The caller
// tests stopRequested afterwards: it may also have been set during the last pass.
void mieCycle(CycleControl& control, float& M, float& K, float& X, ScatteringResults& q, AngularArrays& angles,
              std::int16_t& NANG, std::int16_t& IERR);

// Scales the intensities of a single-size computation by c = 1 / (pi QSCA X^2), so that the phase
// function integrates to 1 over the sphere (C_sca = k^-2 times the integral of (|S1|^2 + |S2|^2)/2
// over all directions, Bohren and Huffman 1983, chapter 4, and C_sca = pi r^2 QSCA with X = k r):
// PFN(j), I1(j), I2(j) times c for j = 1..NANG. QSCA is the efficiency, before any conversion to
// a cross section.
void normaliseAngular(AngularArrays& angles, std::int16_t NANG, float QSCA, float X);

}  // namespace lumora

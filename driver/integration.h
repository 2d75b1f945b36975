#pragma once

// The size-distribution integration: the Mie results averaged over the radii R-MIN..R-MAX,
// weighted by the model's number density per unit radius n(r), by the trapezoidal rule with
// repeated interval halving (Romberg's first column: each level halves the step and adds only the
// new midpoints, T(h/2) = T(h)/2 + h/2 * sum f(midpoints)).

#include <cstdint>

#include "driver/mie_cycle.h"
#include "driver/run_data.h"
#include "model/angle_grid.h"
#include "model/model_data.h"
#include "platform/message_box.h"

namespace lumora {

struct IntegrationInput {
    int modelRow = 0;           // selects n(r)
    DistConstants constants{};  // of the current distribution
    float rMin = 0.0f;          // R-MIN, R-MAX and lambda in micrometres
    float rMax = 0.0f;
    float wavelength = 0.0f;
    float M = 0.0f;  // refractive index m = M - iK
    float K = 0.0f;
    float delta = 0.0f;      // relative tolerance on the volume integral
    std::int16_t NHALV = 1;  // most halvings
    float N = 0.0f;          // particles per cm^3; the fog model's liquid water content in g/m^3
};

struct IntegrationResult {
    bool stopped = false;             // a STOP ended the integration: results and PFN are zero
    ScatteringResults crossSections;  // per particle times the number density, in cm^2 per cm^3
    std::int64_t radiiUsed = 0;       // 2^levels + 1; the lower end counts even when R-MIN = 0
    bool convergenceReached = false;
    std::int16_t warnedIerr = 0;  // the code the IERR warning named; 0 when none was shown
    float numberFactor = 0.0f;    // the N the results are scaled by; for the fog model the
                                  // number density that gives its liquid water content
};

// The sums, all 32-bit (each formula evaluated in double and rounded when stored):
//   V    volume, 4.18879 n r^3 at the end points and 4.1888 n r^3 inside,
//   SE, SS, SB  pi r^2 n Q with Q = QEXT, QSCA, QBAK,   NS  n,
//   A, B, C  PFN, I1, I2 times n (as MIEGXF returns them), for each angle.
// The lower end point R-MIN = 0 makes no Mie call and adds nothing. Each level evaluates
// 2^(level-1) new radii (2l - 1) H + R-MIN; the loop ends when, from level 3 on, the volume
// integral changes by at most delta relative (only with delta >= 1.0E-10 and a volume of at least
// 1.0E-30), or at level NHALV without convergence, which shows "CONVERGENCE NOT ACHIEVED".
// Results: with s = 1.0E-8 / NS (square micrometres to square centimetres, per particle) the
// cross sections are SE s N, SS s N, SB s N and QEXT - QSCA (0 when below 1.0E-5 QEXT); the fog
// model's N is W NS / V 1.0E6 (density 1 g/cm^3). PFN, I1, I2 become A, B, C times s and
// lambda^2 / (4 pi^2 SS s): normalised with the mean scattering cross section of one particle,
// so that they do not depend on N. One "IERR" warning follows, with the last Mie step's code,
// when any step returned a positive code.
//
// The stop request is tested after every Mie computation and before the pump at every interior
// radius; when it is found the results and PFN(1..NANG) are zeroed, I1 and I2 keep what the last
// step left, and no message is shown.
IntegrationResult distributionIntegration(const IntegrationInput& input, CycleControl& control, AngularArrays& angles,
                                          std::int16_t& NANG, std::int16_t& IERR, platform::MessageBoxes& boxes,
                                          platform::WindowHandle owner);

}  // namespace lumora

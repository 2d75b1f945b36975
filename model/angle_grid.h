#pragma once

// The angular arrays shared by the run driver, the integration and the phase-function graph: the
// scattering angles in degrees, their cosines MU and the scattering routine's I1, I2 and PFN, each
// 181 32-bit values of which entries 1..NANG are used (entry j at index j - 1).

#include <array>
#include <cstdint>
#include <numbers>

#include "scatcal/miegxf.h"

namespace lumora {

inline constexpr int maxAngles = SCATCAL_MAX_ANGLES;  // what MIEGXF's arrays hold
inline constexpr double fullCircleDegrees = 360.0;
inline constexpr double degreesToRadians = std::numbers::pi / 180.0;

struct AngularArrays {
    std::array<float, maxAngles> thetaDegrees{};
    std::array<float, maxAngles> MU{};
    std::array<float, maxAngles> I1{};
    std::array<float, maxAngles> I2{};
    std::array<float, maxAngles> PFN{};
    float angleStep = 0.0f;  // spacing of thetaDegrees in degrees
};

// For NANG >= 2: angleStep := 180 / (NANG - 1) and, for j = 1..NANG, theta(j) := (j - 1) x angleStep,
// MU(j) := cos(theta(j) x pi/180), PFN(j) := 0; the angles run from 0 to 180 degrees inclusive.
// NANG = 1 gives the single angle 0 (MU 1, angleStep 0) instead of dividing by zero. NANG <= 0
// builds nothing; a NANG above 181 builds the 181 entries the arrays hold and no more.
void buildAngleGrid(AngularArrays& angles, std::int16_t NANG);

}  // namespace lumora

#pragma once

// The phase-function graph: the phase function and the intensities I1 and I2 of the last run
// against scattering angle, on decades.

#include <cstdint>

#include "driver/run_data.h"
#include "model/angle_grid.h"
#include "model/model_data.h"
#include "platform/surface.h"

namespace lumora::graphs {

struct PhaseGraphInput {
    std::int16_t NANG;            // angles 1..NANG of the arrays are drawn
    const AngularArrays& angles;  // thetaDegrees, PFN, I1, I2
    ModelKind modelKind;          // which annotation lines are shown
    const RunValues& values;      // X or R, and the texts of M, K and wavelength
    int lineHeight;
};

// Whether the three series have decades: at least one angle, and every value of PFN, I1 and I2
// at those angles positive and finite (a logarithm exists). The angular arrays hold zeros before
// the first run with angles, after Options rebuilt the angle grid and after a stopped
// distribution run.
bool phaseGraphDrawable(std::int16_t NANG, const AngularArrays& angles);

// Draws the graph with the surface's default font, left-top aligned, and the phase graph's pens;
// draws nothing unless phaseGraphDrawable.
void drawPhaseGraph(platform::Surface& surface, const PhaseGraphInput& input);

}  // namespace lumora::graphs

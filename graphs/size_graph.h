#pragma once

// The size graph: efficiencies on a linear axis, or cross sections on decades, of the last range
// run against size parameter or radius; one quantity or all four.

#include "driver/run_data.h"
#include "model/model_data.h"
#include "platform/surface.h"

namespace lumora::graphs {

// What the size graph shows. Each quantity is numbered as its column of a sizeResults row (the
// size is column 1), allFour after them.
enum class GraphQuantity {
    extinction = 2,
    scattering = 3,
    absorption = 4,
    backscatter = 5,
    allFour = 6,
};

struct SizeGraphInput {
    const SizeResults& sizeResults;  // rows 1..storedRows are drawn
    bool crossSections;              // crossSectionOption: C values on decades, else Q values 0..5
    ModelKind modelKind;             // radii (4) or size parameters (1, 3)
    const RunValues& values;         // the run's texts of M, K and wavelength
    GraphQuantity quantity;
    int lineHeight;
};

enum class SizeGraphOutcome {
    drawn,
    minimumNotPositive,  // cross sections whose smallest value is 0 or below have no decades:
                         // nothing was drawn and the user must be told
    tooFewSizes,         // fewer than two stored rows (a run is filling them): nothing was drawn
};

// Draws the graph with the surface's default font, left-top aligned, and the size graph's pens.
// The curves are cut at the frame; efficiencies above 5 are noted in the graph.
SizeGraphOutcome drawSizeGraph(platform::Surface& surface, const SizeGraphInput& input);

}  // namespace lumora::graphs

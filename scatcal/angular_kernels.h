#pragma once

#include "angular.h"

namespace scatcal {

// The angular kernel compiled for each instruction set; chooseAngularKernel picks one.
void advanceAnglesGeneric(AngularState& state, const AngleLayout& layout,
                          const AngularTerm* terms, int count);
void advanceAnglesAvx2Fma(AngularState& state, const AngleLayout& layout,
                          const AngularTerm* terms, int count);

}  // namespace scatcal

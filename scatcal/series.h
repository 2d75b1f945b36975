#pragma once

#include "work_area.h"

namespace scatcal {

// Compared in single precision, as X arrives: X = 0.001 itself takes the small-particle formulas.
constexpr float kSmallParticleLimit = 0.001f;

struct Efficiencies {
    double qext, qsca, qbak, qabs;
};

enum class TermOutcome {
    SliceEnd,   // the slice is used up: the next call goes on with the next term
    Converged,  // the convergence test holds after the last term
    TermLimit   // the term limit was reached first
};

// Copies of the inputs, 1/X, the term estimate (IERR 1 above 600) and the term limit.
void startComputation(WorkArea& work, float realIndex, float imagIndex, float x, int nang);

// Rayleigh formulas for X <= 0.001 (the constant 2.66667 as the routine has always used it).
Efficiencies smallParticleEfficiencies(const WorkArea& work);
void smallParticleIntensities(const WorkArea& work, const float* mu, float* i1, float* i2,
                              float* pfn);

// Term 1 with the series sums and the angular sums started; afterwards n = 2.
void startSeries(WorkArea& work, const float* mu);

// The term loop from the current n: one pass per term (coefficients, sums, convergence test,
// the angular step), until the series ends or the slice counter passes NCHECK. The angular
// kernel has run over every term when it returns.
TermOutcome runSlice(WorkArea& work, int16_t ncheck);

Efficiencies finalEfficiencies(const WorkArea& work);

}  // namespace scatcal

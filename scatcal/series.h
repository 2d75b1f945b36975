#pragma once

#include "work_area.h"

namespace scatcal {

// Compared in single precision, as X arrives: X = 0.001 itself takes the small-particle formulas.
constexpr float kSmallParticleLimit = 0.001f;

struct Efficiencies {
    double qext, qsca, qbak, qabs;
};

enum class TermOutcome {
    Continue,   // not converged: the next term follows
    Converged,  // the convergence test holds after this term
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

// One pass of the term loop for the current n (coefficients, sums, convergence test); the
// angular step for n is queued for the kernel.
TermOutcome termPass(WorkArea& work);

// Runs the angular kernel over the queued terms.
void flushAngles(WorkArea& work);

Efficiencies finalEfficiencies(const WorkArea& work);

}  // namespace scatcal

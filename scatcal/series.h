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
    TermLimit,  // the term limit was reached first
    FractionLimit  // a block's continued fraction did not settle: the series ends before it
};

// Copies of the inputs, 1/X, the term estimate (IERR 1 above 600), the term counts, empty sums
// and an empty table.
void startComputation(WorkArea& work, float realIndex, float imagIndex, float x, int nang);

// Rayleigh formulas for X <= 0.001 (Bohren and Huffman 1983, section 5.2), with 8/3 taken as
// 2.66667: every report made so far was computed with it, and the exact 8/3 would move QSCA by
// 1.25e-6 relative, enough to change a printed digit now and then in reports that must stay
// byte-identical.
Efficiencies smallParticleEfficiencies(const WorkArea& work);
void smallParticleIntensities(const WorkArea& work, const float* mu, float* i1, float* i2,
                              float* pfn);

// The angles of a series (taken from mu in the starting call, as the only call that reads it).
void startAngularSeries(WorkArea& work, const float* mu);

// The term loop from the current n (term 1 first): one pass per term (coefficients, sums,
// convergence test, the angular step), until the series ends, the slice counter passes NCHECK
// or the call's budget of continued-fraction steps runs out at a block start. The angular kernel
// has run over every term when it returns.
TermOutcome runSlice(WorkArea& work, int16_t ncheck);

Efficiencies finalEfficiencies(const WorkArea& work);

}  // namespace scatcal

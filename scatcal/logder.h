#pragma once

#include <cstdint>

#include "complex.h"
#include "miegxf.h"

namespace scatcal {

constexpr int kTableSize = 600;

// Steps of one block start's continued fraction. It needs about |Re z| - nu steps (fewer with
// absorption), so the limit admits |m X| up to about two million, far beyond optical indices at
// any size the series can sum; above it the start is given up (IERR 7) instead of running for
// minutes or, for |m X| near the float range, for ever.
constexpr int32_t kFractionStepLimit = SCATCAL_FRACTION_STEP_LIMIT;
// Steps one call of MIEGXF may spend on continued fractions, about a millisecond: a long
// fraction is spread over calls like a long series, so that the caller can answer its messages.
constexpr int32_t kFractionStepsPerCall = SCATCAL_FRACTION_STEPS_PER_CALL;

// Lentz's (1976) continued fraction for R = J(nu - 1, z)/J(nu, z) = a1 - 1/(a2 - 1/(a3 - ...))
// with a(j) = 2 (nu + j - 1)/z, evaluated as the product of the ratios Nm/Dm of the successive
// numerators and denominators; kept between calls, so a start can take several.
struct ContinuedFraction {
    Complex w;            // 2/z
    double nu = 0;
    Complex ratio;        // the product so far
    // Nm and Dm, each with its zero mark: a value that comes out exactly zero is replaced by 1 and
    // marked, so the next step divides by nothing (IERR 2 for Nm, 3 for Dm on the steps after).
    struct Term {
        Complex value;
        bool marked = false;
    };
    Term numerator, denominator;
    double j = 0;                    // the step to take next
    int32_t steps = 0;               // steps taken
};

enum class FractionStatus {
    Settled,  // the ratio Nm/Dm reached 1 within 1e-12 (or stopped being a number): ratio is R
    Paused,   // the call's budget is used up: continue with the next call's
    Failed    // kFractionStepLimit steps without settling
};

ContinuedFraction startFraction(double nu, Complex z);

// Takes steps of the fraction until it settles, the budget (decremented by every step) is used up
// or the step limit is met.
FractionStatus advanceFraction(ContinuedFraction& fraction, int32_t& budget, int16_t& ierr);

// Logarithmic derivatives D(n, z) = psi'(n, z) / psi(n, z) for one block of consecutive orders.
// The block holds the orders ntop - nstore + 1 .. ntop; order k sits at entry
// k - (ntop - nstore), counted from 1 as the table's users count it (entry e at dntab[e - 1]).
struct LogDerTable {
    Complex dntab[kTableSize];
    int nstore = 0;    // block size, min(trunc(nest), 600)
    double ntop = 0;   // highest order held by the block
    double nest = 0;   // term estimate (M + K) X + 9 of the computation
    ContinuedFraction fraction;     // the start of the next block
    bool fractionStarted = false;   // fraction belongs to the next block and has taken steps
};

constexpr double kIndexGuard = 0.001;  // keeps trunc() of an integral value from rounding down

// A computation's first request: sizes the blocks and empties the table (ntop = 0), so that
// order 1 asks for the first block.
void startTable(LogDerTable& table);

// Whether the current block holds the order; orders are asked for as 1, 2, 3, ... .
inline bool holdsOrder(const LogDerTable& table, double order) { return table.ntop + 1 > order; }

enum class BlockStatus {
    Ready,         // the next block is filled and current
    Paused,        // its continued fraction goes on in the next call
    FractionLimit  // its continued fraction did not settle within the step limit
};

// Makes the block above the current one current: its continued fraction at nu = ntop + 1/2 for
// the new top (spending the budget as advanceFraction does), then the downward fill. Sets ierr to
// 2 or 3 while a zero mark of the fraction is active and to 4 when the block size lies outside
// 1..600 (nothing is stored then).
BlockStatus nextBlock(Complex z, LogDerTable& table, int32_t& budget, int16_t& ierr);

// The table entry of an order of the current block; 0 with ierr 5 when outside 1..600.
inline Complex readEntry(double order, const LogDerTable& table, int16_t& ierr)
{
    const double entry = table.nstore + order - table.ntop + kIndexGuard;
    if (entry >= 1.0 && entry < kTableSize + 1) {
        return table.dntab[static_cast<int>(entry) - 1];
    }
    ierr = SCATCAL_READ_INDEX;
    return {};
}

}  // namespace scatcal

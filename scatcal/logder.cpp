#include "logder.h"

#include <cmath>

#include "miegxf.h"

namespace scatcal {
namespace {

constexpr double kRatioTolerance = 1.0e-12;

// One step of Nm or Dm: V := a(j + 1) - 1/V, or the way out of a zero mark (Lentz 1976): a marked
// V that is 1 becomes 2 and stays marked, any other becomes a(j + 1) and is cleared.
void advanceTerm(ContinuedFraction::Term& term, Complex alpha, int16_t code, int16_t& ierr)
{
    if (!term.marked) {
        term.value = alpha - reciprocal(term.value);
        if (term.value == Complex{0.0, 0.0}) {
            term.marked = true;
            term.value = {1.0, 0.0};
        }
        return;
    }
    ierr = code;
    if (term.value == Complex{1.0, 0.0}) {
        term.value = {2.0, 0.0};
    } else {
        term.value = alpha;
        term.marked = false;
    }
}

bool ratioSettled(Complex r)
{
    // A ratio that is no longer a number ends the fraction too: nothing after it can settle.
    if (std::isnan(r.re) || std::isnan(r.im)) {
        return true;
    }
    return std::fabs(r.re - 1.0) < kRatioTolerance && std::fabs(r.im) < kRatioTolerance;
}

// Keeps the numerators of the downward recurrence inside the double range. A power of two, so
// rescaling changes no digit of their ratios.
constexpr double kNumeratorCeiling = 0x1p+500;
constexpr double kNumeratorFloor = 0x1p-500;
constexpr double kNumeratorScale = 0x1p-500;

double magnitude(Complex a) { return std::fabs(a.re) + std::fabs(a.im); }

// Downward recurrence of R(k) = J(k - 1/2, z) / J(k + 1/2, z), started from the continued
// fraction at the block's top: R(k) = (2k + 1)/z - 1/R(k + 1), and D(k) = R(k) - k/z, which is
// Bohren and Huffman's 4.89 for D written for the ratio; downward, because upward the
// recurrence loses D wherever Im z is not small. Order k
// goes to entry nstore + k - ntop, so the block's orders fill entries nstore down to 1; a block
// size outside 1..600 would put its top entry outside the table, which is then left alone.
// R(k) is kept as the quotient p(k) / p(k + 1) of the numerators p(k) = (2k + 1)/z p(k + 1) -
// p(k + 2): their recurrence has no division in it, so the quotients do not wait for each other.
void fillBlock(Complex z, Complex top, LogDerTable& table, int16_t& ierr)
{
    const Complex zInv = reciprocal(z);
    if (table.nstore < 1 || table.nstore > kTableSize) {
        ierr = SCATCAL_FILL_INDEX;
        return;
    }
    double k = table.ntop;
    table.dntab[table.nstore - 1] = top - k * zInv;
    Complex p = top;            // p(k)
    Complex pAbove{1.0, 0.0};   // p(k + 1)
    for (int entry = table.nstore - 1; entry >= 1; --entry) {
        k -= 1.0;
        const Complex pNew = ((2.0 * k + 1.0) * zInv) * p - pAbove;
        pAbove = p;
        p = pNew;
        // Rescaled before the quotient, whose formula multiplies p by pAbove: for a tiny z (real
        // index 1e-20) one step grows p by 1e20 and more, and unscaled the product overflows.
        const double size = magnitude(p);
        if (size > kNumeratorCeiling || size < kNumeratorFloor) {
            const double scale = size > kNumeratorCeiling ? kNumeratorScale : 1.0 / kNumeratorScale;
            p = scale * p;
            pAbove = scale * pAbove;
        }
        table.dntab[entry - 1] = p / pAbove - k * zInv;
    }
}

}  // namespace

ContinuedFraction startFraction(double nu, Complex z)
{
    ContinuedFraction f;
    f.w = 2.0 * reciprocal(z);
    f.nu = nu;
    const Complex alpha1 = nu * f.w, alpha2 = (nu + 1.0) * f.w;
    f.ratio = alpha1;
    f.numerator.value = alpha2 - reciprocal(alpha1);
    f.denominator.value = alpha2;
    f.j = 2;
    return f;
}

FractionStatus advanceFraction(ContinuedFraction& fraction, int32_t& budget, int16_t& ierr)
{
    // In locals for the loop, so that its chains of divisions run in registers.
    ContinuedFraction f = fraction;
    FractionStatus status;
    for (;;) {
        if (f.steps >= kFractionStepLimit) {
            status = FractionStatus::Failed;
            break;
        }
        if (budget <= 0) {
            status = FractionStatus::Paused;
            break;
        }
        --budget;
        ++f.steps;
        const Complex r = f.numerator.value / f.denominator.value;
        f.ratio = f.ratio * r;
        if (ratioSettled(r)) {
            status = FractionStatus::Settled;
            break;
        }
        const Complex next = (f.nu + f.j) * f.w;  // a(j + 1)
        advanceTerm(f.numerator, next, SCATCAL_ZERO_NUMERATOR, ierr);
        advanceTerm(f.denominator, next, SCATCAL_ZERO_DENOMINATOR, ierr);
        f.j += 1.0;
    }
    fraction = f;
    return status;
}

void startTable(LogDerTable& table)
{
    // A negative estimate (never for M + K >= 0) gives an empty block whose indices the guards
    // reject; a NaN one takes the full table.
    table.nstore = table.nest < kTableSize
                       ? static_cast<int>(std::trunc(std::fmax(table.nest, 0.0)))
                       : kTableSize;
    table.ntop = 0;
    table.fractionStarted = false;
}

BlockStatus nextBlock(Complex z, LogDerTable& table, int32_t& budget, int16_t& ierr)
{
    const double top = table.ntop + table.nstore;
    if (!table.fractionStarted) {
        table.fraction = startFraction(top + 0.5, z);
        table.fractionStarted = true;
    }
    const FractionStatus status = advanceFraction(table.fraction, budget, ierr);
    if (status == FractionStatus::Paused) {
        return BlockStatus::Paused;
    }
    table.fractionStarted = false;
    if (status == FractionStatus::Failed) {
        return BlockStatus::FractionLimit;
    }
    table.ntop = top;
    fillBlock(z, table.fraction.ratio, table, ierr);
    return BlockStatus::Ready;
}

}  // namespace scatcal

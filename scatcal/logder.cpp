#include "logder.h"

#include <cmath>

#include "miegxf.h"

namespace scatcal {
namespace {

constexpr double kRatioTolerance = 1.0e-12;

// One continued-fraction value (numerator or denominator) with its zero mark. A value that comes
// out exactly zero is replaced by 1 and marked, so the next step divides by nothing.
struct MarkedTerm {
    Complex value;
    bool marked = false;
    int16_t code;

    void advance(Complex alpha, int16_t& ierr)
    {
        if (!marked) {
            value = alpha - reciprocal(value);
            if (value == Complex{0.0, 0.0}) {
                marked = true;
                value = {1.0, 0.0};
            }
            return;
        }
        ierr = code;
        if (value == Complex{1.0, 0.0}) {
            value = {2.0, 0.0};
        } else {
            value = alpha;
            marked = false;
        }
    }
};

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
// fraction at the block's top: R(k) = (2k + 1)/z - 1/R(k + 1), and D(k) = R(k) - k/z. Order k
// goes to entry nstore + k - ntop, so the block's orders fill entries nstore down to 1; a block
// size outside 1..600 would put its top entry outside the table, which is then left alone.
// R(k) is kept as the quotient p(k) / p(k + 1) of the numerators p(k) = (2k + 1)/z p(k + 1) -
// p(k + 2): their recurrence has no division in it, so the quotients do not wait for each other.
void fillBlock(Complex z, LogDerTable& table, int16_t& ierr)
{
    table.ntop += table.nstore;
    const Complex zInv = reciprocal(z);
    const Complex top = besselRatio(table.ntop + 0.5, z, ierr);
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

Complex besselRatio(double nu, Complex z, int16_t& ierr)
{
    const Complex w = 2.0 * reciprocal(z);
    auto alpha = [&](double j) { return (nu + j - 1.0) * w; };

    MarkedTerm numerator{alpha(1), false, SCATCAL_ZERO_NUMERATOR};
    MarkedTerm denominator{alpha(2), false, SCATCAL_ZERO_DENOMINATOR};
    Complex ratio = numerator.value;
    numerator.value = alpha(2) - reciprocal(numerator.value);

    for (double j = 2;; j += 1.0) {
        const Complex r = numerator.value / denominator.value;
        ratio = ratio * r;
        if (ratioSettled(r)) {
            return ratio;
        }
        const Complex next = alpha(j + 1);
        numerator.advance(next, ierr);
        denominator.advance(next, ierr);
    }
}

Complex logderNewBlock(double order, Complex z, LogDerTable& table, int16_t& ierr)
{
    if (order < 1.5) {
        // A negative estimate (never for M + K >= 0) gives an empty block whose indices the
        // guards reject; a NaN one takes the full table.
        table.nstore = table.nest < kTableSize
                           ? static_cast<int>(std::trunc(std::fmax(table.nest, 0.0)))
                           : kTableSize;
        table.ntop = 0;
    }
    if (!(table.ntop + 1 > order)) {
        fillBlock(z, table, ierr);
    }
    return readEntry(order, table, ierr);
}

}  // namespace scatcal

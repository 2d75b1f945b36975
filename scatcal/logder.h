#pragma once

#include <cstdint>

#include "complex.h"

namespace scatcal {

constexpr int kTableSize = 600;

// Logarithmic derivatives D(n, z) = psi'(n, z) / psi(n, z) for one block of consecutive orders.
// The block holds the orders ntop - nstore + 1 .. ntop; order k sits at entry
// k - (ntop - nstore), counted from 1 as the table's users count it (entry e at dntab[e - 1]).
struct LogDerTable {
    Complex dntab[kTableSize];
    int nstore = 0;    // block size, min(trunc(nest), 600)
    double ntop = 0;   // highest order held by the block
    double nest = 0;   // term estimate (M + K) X + 9 of the computation
};

// D(order, z) with z = m X, for orders requested 1, 2, 3, ... within one computation. An order
// above the current block fills the next block downward from its own continued fraction.
// Sets ierr to 2 or 3 while a zero mark of the continued fraction is active, and to 4 or 5 when
// a table index falls outside 1..600 (such an entry is not stored; a read returns 0).
Complex logder(double order, Complex z, LogDerTable& table, int16_t& ierr);

// J(nu - 1, z) / J(nu, z) by Lentz's (1976) continued fraction, evaluated as a product of the
// ratios of successive numerators and denominators.
Complex besselRatio(double nu, Complex z, int16_t& ierr);

}  // namespace scatcal

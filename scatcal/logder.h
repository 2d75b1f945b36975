#pragma once

#include <cstdint>

#include "complex.h"
#include "miegxf.h"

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

constexpr double kIndexGuard = 0.001;  // keeps trunc() of an integral value from rounding down

// The order-1 request of a computation (which sizes the blocks) and every order above the
// current block, which fills the next block downward from its own continued fraction; then the
// entry of the order.
Complex logderNewBlock(double order, Complex z, LogDerTable& table, int16_t& ierr);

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

// D(order, z) with z = m X, for orders requested 1, 2, 3, ... within one computation. Sets
// ierr to 2 or 3 while a zero mark of the continued fraction is active, and to 4 or 5 when a
// table index falls outside 1..600 (such an entry is not stored; a read returns 0).
inline Complex logder(double order, Complex z, LogDerTable& table, int16_t& ierr)
{
    if (order < 1.5 || !(table.ntop + 1 > order)) {
        return logderNewBlock(order, z, table, ierr);
    }
    return readEntry(order, table, ierr);
}

// J(nu - 1, z) / J(nu, z) by Lentz's (1976) continued fraction, evaluated as a product of the
// ratios of successive numerators and denominators.
Complex besselRatio(double nu, Complex z, int16_t& ierr);

}  // namespace scatcal

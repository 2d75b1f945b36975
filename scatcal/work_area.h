#pragma once

#include <cstdint>

#include "angular.h"
#include "complex.h"
#include "logder.h"

namespace scatcal {

// Terms whose coefficients wait for one pass of the angular kernel. The kernel keeps a vector
// of angles in registers across all of them, so a longer batch means fewer loads and stores.
constexpr int kPendingTerms = 64;

// The Mie series between terms. Riccati-Bessel xi(n) = psi(n) + i chi(n), chi(0) = cos X.
struct SeriesState {
    double n = 0;          // the term being evaluated (integral value)
    Complex xiPrev;        // xi(n - 1) once term n is done
    Complex xi;            // xi(n)
    Complex a, b;          // coefficients of the current term
    double extinction = 0; // E = sum (2n + 1) Re(a + b)
    double scattering = 0; // S = sum (2n + 1) (|a|^2 + |b|^2)
    Complex backscatter;   // B = sum (2n + 1) (-1)^(n+1) (a - b)
    double p = 0;          // |B|^2 after the current term
    double pPrev = 0;      // |B|^2 one term earlier
    double sign = 1;       // (-1)^(n+1) of the current term
};

// Everything one computation keeps between the slices of its calls. Double precision
// throughout: in single precision psi(1) = sin X / X - cos X cancels catastrophically for small
// X and xi overflows for large X.
struct WorkArea {
    double x = 0, realIndex = 0, imagIndex = 0;
    int nang = 0;
    Complex m;        // M - iK
    Complex mInv;     // 1/m
    double xInv = 0;  // 1/X
    Complex z;        // m X, the argument of the logarithmic derivative
    double termLimit = 0;
    double minimumTerms = 0;  // Wiscombe's term count: the series never stops below it
    int sliceCount = 0;  // wider than NCHECK, so a slice of 32767 + 1 terms cannot wrap it
    int32_t fractionBudget = 0;  // continued-fraction steps this call may still take
    int16_t ierr = 0;

    SeriesState series;
    LogDerTable table;

    AngularOptions angularOptions;
    AngularKernel angularKernel = nullptr;
    AngleLayout layout;
    AngularState angles;
    AngularTerm pending[kPendingTerms];
    int pendingCount = 0;
};

// MIEGXF on a given work area; the exported routine passes the library's one static instance.
void miegxf(WorkArea& work, float* mu, float* i1, float* i2, float* pfn, float* m, float* k,
            float* x, float* qext, float* qsca, float* qbak, float* qabs, int16_t* nang,
            int16_t* ierr, int16_t* iflag, int16_t* ncheck);

}  // namespace scatcal

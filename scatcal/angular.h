#pragma once

#include <cstdint>

#include "complex.h"

namespace scatcal {

constexpr int kMaxAngles = 181;
constexpr int kLanes = 4;          // doubles per vector of the angular kernel
constexpr int kSlotCapacity = 184; // 181 slots padded to whole vectors

// Which way the angular sums are evaluated. Both give the same bits for a given instruction
// set; the instruction sets differ only where multiply-adds are fused.
struct AngularOptions {
    bool useSymmetry = true;  // evaluate the angle pi - theta from theta when the grid holds both
    bool allowFused = true;   // use the AVX2/FMA kernel when the processor has it
};

// Where output angle j takes its intensities from: a slot's own angle (cosine mu), or the
// supplementary angle (cosine -mu) that every slot yields as well.
struct AngleSource {
    int16_t slot;
    bool mirror;
};

// The angles of one computation as slots of contiguous arrays, [0, slotEnd) with slotEnd a whole
// number of vectors; padding slots carry the cosine 0 and are never read out.
struct AngleLayout {
    int nang = 0;
    int slotEnd = 0;
    AngleSource source[kMaxAngles];
    // The grid the layout was made for, so that a run over many sizes lays it out once.
    uint32_t muBits[kMaxAngles];
    bool useSymmetry = false;
    bool valid = false;
};

// Per-slot state, from the series start to the finish: pi and tau of the two previous orders
// (the current order's values live only inside the kernel) and each amplitude sum as two
// alternating partial sums, S = A + B with A(n) = B(n-1) + X(n) and B(n) = A(n-1) + Y(n), where
// X = a pi, Y = b tau for S1 and X = b pi, Y = a tau for S2. The same two sums give the
// supplementary angle: S(-mu) after term n is (-1)^(n-1) (A - B), because pi(n, -mu) =
// (-1)^(n-1) pi(n, mu) and tau(n, -mu) = (-1)^n tau(n, mu) flip only signs, exactly (the
// symmetry about 90 degrees that Wiscombe 1980 uses to halve the angular work).
struct AngularState {
    alignas(32) double mu[kSlotCapacity];
    alignas(32) double s[kSlotCapacity];      // 1 - mu^2
    alignas(32) double pi0[kSlotCapacity];    // pi(n-2)
    alignas(32) double pi1[kSlotCapacity];    // pi(n-1)
    alignas(32) double tau0[kSlotCapacity];   // tau(n-2)
    alignas(32) double tau1[kSlotCapacity];   // tau(n-1)
    alignas(32) double s1aRe[kSlotCapacity];
    alignas(32) double s1aIm[kSlotCapacity];
    alignas(32) double s1bRe[kSlotCapacity];
    alignas(32) double s1bIm[kSlotCapacity];
    alignas(32) double s2aRe[kSlotCapacity];
    alignas(32) double s2aIm[kSlotCapacity];
    alignas(32) double s2bRe[kSlotCapacity];
    alignas(32) double s2bIm[kSlotCapacity];
};

// What the angular recurrences need of one term n >= 2: the recurrence constants and the
// coefficients a(n), b(n) already scaled by f = (2n + 1)/(n (n + 1)). Each value is held once per
// lane, so the kernel reads it straight from memory instead of spending a register on it.
struct AngularTerm {
    alignas(32) double c1[kLanes];      // (2n - 1)/(n - 1)
    alignas(32) double c2[kLanes];      // n/(n - 1)
    alignas(32) double twoNm1[kLanes];  // 2n - 1
    alignas(32) double afRe[kLanes];
    alignas(32) double afIm[kLanes];
    alignas(32) double bfRe[kLanes];
    alignas(32) double bfIm[kLanes];
};

AngularTerm angularTerm(double n, Complex a, Complex b);

// Lays out the angles of mu[0..nang-1] (reusing the previous layout for the same grid) and sets
// every slot to its cosine mu, 1 - mu^2 and pi(0) = tau(0) = 0; the sums start with term 1.
void startAngles(const float* mu, int nang, const AngularOptions& options, AngleLayout& layout,
                 AngularState& state);

// The series start of term 1 in every slot, with the scaled coefficients a' = 1.5 a(1),
// b' = 1.5 b(1): pi(0) = 0, pi(1) = 1, tau(0) = 0, tau(1) = mu, S1 = a' + b' mu, S2 = a' mu + b'
// (A = a', B = b' mu for S1; A = b', B = a' mu for S2).
void startAngularSums(Complex a1, Complex b1, const AngleLayout& layout, AngularState& state);

// Advances every slot over the given terms: the recurrences for pi(n) and tau(n), the amplitude
// step, and the shift to the next order.
using AngularKernel = void (*)(AngularState& state, const AngleLayout& layout,
                               const AngularTerm* terms, int count);
AngularKernel chooseAngularKernel(const AngularOptions& options);

// |S1|^2, |S2|^2 and their mean for every output angle. The supplementary angle's sums enter
// squared, so their alternating sign drops out.
void finishAngles(const AngleLayout& layout, const AngularState& state, float* i1, float* i2,
                  float* pfn);

}  // namespace scatcal

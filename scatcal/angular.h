#pragma once

#include <cstdint>

#include "complex.h"

namespace scatcal {

constexpr int kMaxAngles = 181;
constexpr int kLanes = 4;          // doubles per vector of the angular kernel
constexpr int kSlotCapacity = 192; // paired and unpaired slots, each range padded to kLanes

// Which way the angular sums are evaluated. Both give the same bits for a given instruction
// set; the instruction sets differ only where multiply-adds are fused.
struct AngularOptions {
    bool useSymmetry = true;  // evaluate the angle pi - theta from theta when the grid holds both
    bool allowFused = true;   // use the AVX2/FMA kernel when the processor has it
};

// Where output angle j takes its intensities from: a slot's own sums, or the mirror sums that
// a paired slot keeps for the supplementary angle (cosine -mu).
struct AngleSource {
    int16_t slot;
    bool mirror;
};

// The angles of one computation, as slots of contiguous arrays. Slots [0, pairedSlots) also carry
// their supplementary angle; unpaired slots start at unpairedBegin (a multiple of kLanes), so the
// two vector loops never share a slot. Padding slots hold zeros and are never read out.
struct AngleLayout {
    int nang = 0;
    int pairedSlots = 0;
    int unpairedBegin = 0;
    int slotEnd = 0;
    AngleSource source[kMaxAngles];
    // The grid the layout was made for, so that a run over many sizes lays it out once.
    uint32_t muBits[kMaxAngles];
    bool useSymmetry = false;
    bool valid = false;
};

// Per-slot state, from the series start to the finish: pi and tau of the two previous orders
// (the current order's values live only inside the kernel) and the amplitude sums S1, S2. For a
// paired slot, r1 and r2 hold the supplementary angle's sums with the alternating sign folded in:
// S(-mu) after term n is (-1)^(n-1) r(n), since r(n) = v(n) - r(n-1).
struct AngularState {
    alignas(32) double mu[kSlotCapacity];
    alignas(32) double s[kSlotCapacity];      // 1 - mu^2
    alignas(32) double pi0[kSlotCapacity];    // pi(n-2)
    alignas(32) double pi1[kSlotCapacity];    // pi(n-1)
    alignas(32) double tau0[kSlotCapacity];   // tau(n-2)
    alignas(32) double tau1[kSlotCapacity];   // tau(n-1)
    alignas(32) double s1re[kSlotCapacity];
    alignas(32) double s1im[kSlotCapacity];
    alignas(32) double s2re[kSlotCapacity];
    alignas(32) double s2im[kSlotCapacity];
    alignas(32) double r1re[kSlotCapacity];
    alignas(32) double r1im[kSlotCapacity];
    alignas(32) double r2re[kSlotCapacity];
    alignas(32) double r2im[kSlotCapacity];
};

// What the angular recurrences need of one term n >= 2: the recurrence constants and the
// coefficients a(n), b(n) already scaled by f = (2n + 1)/(n (n + 1)).
struct AngularTerm {
    double c1;     // (2n - 1)/(n - 1)
    double c2;     // n/(n - 1)
    double twoNm1; // 2n - 1
    double afRe, afIm, bfRe, bfIm;
};

AngularTerm angularTerm(double n, Complex a, Complex b);

// Lays out the angles of mu[0..nang-1] (reusing the previous layout for the same grid) and sets
// every slot to the series start of term 1 with the scaled coefficients a' = 1.5 a(1),
// b' = 1.5 b(1): pi(0) = 0, pi(1) = 1, tau(0) = 0, tau(1) = mu, S1 = a' + b' mu, S2 = a' mu + b'.
void startAngles(const float* mu, int nang, Complex a1, Complex b1, const AngularOptions& options,
                 AngleLayout& layout, AngularState& state);

// Advances every slot over the given terms: the recurrences for pi(n) and tau(n), the amplitude
// step, and the shift to the next order.
using AngularKernel = void (*)(AngularState& state, const AngleLayout& layout,
                               const AngularTerm* terms, int count);
AngularKernel chooseAngularKernel(const AngularOptions& options);

// |S1|^2, |S2|^2 and their mean for every output angle. The mirror sums enter squared, so the
// alternating sign folded into them drops out.
void finishAngles(const AngleLayout& layout, const AngularState& state, float* i1, float* i2,
                  float* pfn);

}  // namespace scatcal

#include "angular.h"
#include "angular_kernels.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace scatcal {
namespace {

int roundUpToLanes(int count) { return (count + kLanes - 1) / kLanes * kLanes; }

uint32_t bitsOf(float value) { return std::bit_cast<uint32_t>(value); }

bool sameGrid(const AngleLayout& layout, const uint32_t* bits, int nang, bool useSymmetry)
{
    return layout.valid && layout.nang == nang && layout.useSymmetry == useSymmetry &&
           std::equal(bits, bits + nang, layout.muBits);
}

// Classifies each angle as a slot of its own, a copy of an earlier angle with the same cosine,
// or the supplementary angle of an earlier one (cosine exactly -mu, mu not zero), which takes
// its sums from that angle's slot.
void layOut(const uint32_t* bits, int nang, bool useSymmetry, AngleLayout& layout)
{
    constexpr uint32_t kSignBit = 0x80000000u;
    constexpr int kNone = -1;
    int primaryOf[kMaxAngles];  // the angle whose slot j uses
    bool mirrorOf[kMaxAngles];
    bool hasMirror[kMaxAngles] = {};

    for (int j = 0; j < nang; ++j) {
        primaryOf[j] = kNone;
        mirrorOf[j] = false;
        if (!useSymmetry) {
            continue;
        }
        for (int k = 0; k < j && primaryOf[j] == kNone; ++k) {
            if (bits[k] == bits[j]) {
                primaryOf[j] = primaryOf[k] == kNone ? k : primaryOf[k];
                mirrorOf[j] = mirrorOf[k];
            }
        }
        const bool isZero = (bits[j] & ~kSignBit) == 0;
        for (int k = 0; k < j && primaryOf[j] == kNone && !isZero; ++k) {
            if (primaryOf[k] == kNone && !hasMirror[k] && bits[k] == (bits[j] ^ kSignBit)) {
                primaryOf[j] = k;
                mirrorOf[j] = true;
                hasMirror[k] = true;
            }
        }
    }

    int slotOf[kMaxAngles];
    int slots = 0;
    for (int j = 0; j < nang; ++j) {
        if (primaryOf[j] == kNone) {
            slotOf[j] = slots++;
        }
    }
    layout.slotEnd = roundUpToLanes(slots);
    for (int j = 0; j < nang; ++j) {
        const int primary = primaryOf[j] == kNone ? j : primaryOf[j];
        layout.source[j] = {static_cast<int16_t>(slotOf[primary]), mirrorOf[j]};
    }
    layout.nang = nang;
    layout.useSymmetry = useSymmetry;
    std::copy(bits, bits + nang, layout.muBits);
    layout.valid = true;
}

void clearSlots(AngularState& state, int end)
{
    for (double* array : {state.mu, state.s, state.pi0, state.pi1, state.tau0, state.tau1,
                          state.s1aRe, state.s1aIm, state.s1bRe, state.s1bIm, state.s2aRe,
                          state.s2aIm, state.s2bRe, state.s2bIm}) {
        std::fill(array, array + end, 0.0);
    }
}

}  // namespace

AngularTerm angularTerm(double n, Complex a, Complex b)
{
    const double f = (2.0 * n + 1.0) / ((n + 1.0) * n);
    const double below = 1.0 / (n - 1.0);
    AngularTerm term;
    std::fill_n(term.c1, kLanes, (2.0 * n - 1.0) * below);
    std::fill_n(term.c2, kLanes, n * below);
    std::fill_n(term.twoNm1, kLanes, 2.0 * n - 1.0);
    std::fill_n(term.afRe, kLanes, a.re * f);
    std::fill_n(term.afIm, kLanes, a.im * f);
    std::fill_n(term.bfRe, kLanes, b.re * f);
    std::fill_n(term.bfIm, kLanes, b.im * f);
    return term;
}

void startAngles(const float* mu, int nang, const AngularOptions& options, AngleLayout& layout,
                 AngularState& state)
{
    uint32_t bits[kMaxAngles];
    std::transform(mu, mu + nang, bits, bitsOf);
    if (!sameGrid(layout, bits, nang, options.useSymmetry)) {
        layOut(bits, nang, options.useSymmetry, layout);
    }
    clearSlots(state, layout.slotEnd);
    for (int j = 0; j < nang; ++j) {
        const AngleSource source = layout.source[j];
        if (!source.mirror) {
            const double m = mu[j];
            state.mu[source.slot] = m;
            state.s[source.slot] = 1.0 - m * m;
        }
    }
}

void startAngularSums(Complex a1, Complex b1, const AngleLayout& layout, AngularState& state)
{
    const Complex a = 1.5 * a1;
    const Complex b = 1.5 * b1;
    for (int j = 0; j < layout.nang; ++j) {
        const AngleSource source = layout.source[j];
        if (source.mirror) {
            continue;
        }
        const int k = source.slot;
        const double m = state.mu[k];
        state.pi1[k] = 1.0;
        state.tau1[k] = m;
        state.s1aRe[k] = a.re;
        state.s1aIm[k] = a.im;
        state.s1bRe[k] = b.re * m;
        state.s1bIm[k] = b.im * m;
        state.s2aRe[k] = b.re;
        state.s2aIm[k] = b.im;
        state.s2bRe[k] = a.re * m;
        state.s2bIm[k] = a.im * m;
    }
}

void finishAngles(const AngleLayout& layout, const AngularState& state, float* i1, float* i2,
                  float* pfn)
{
    for (int j = 0; j < layout.nang; ++j) {
        const AngleSource source = layout.source[j];
        const int k = source.slot;
        const Complex a1{state.s1aRe[k], state.s1aIm[k]}, b1{state.s1bRe[k], state.s1bIm[k]};
        const Complex a2{state.s2aRe[k], state.s2aIm[k]}, b2{state.s2bRe[k], state.s2bIm[k]};
        const Complex s1 = source.mirror ? a1 - b1 : a1 + b1;
        const Complex s2 = source.mirror ? a2 - b2 : a2 + b2;
        const double intensity1 = norm(s1);
        const double intensity2 = norm(s2);
        i1[j] = static_cast<float>(intensity1);
        i2[j] = static_cast<float>(intensity2);
        pfn[j] = static_cast<float>((intensity2 + intensity1) * 0.5);
    }
}

AngularKernel chooseAngularKernel(const AngularOptions& options)
{
#if defined(SCATCAL_AVX2_KERNEL)
    if (options.allowFused && __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma")) {
        return advanceAnglesAvx2Fma;
    }
#endif
    return advanceAnglesGeneric;
}

}  // namespace scatcal

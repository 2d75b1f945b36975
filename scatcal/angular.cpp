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
// or the supplementary angle of an earlier one (cosine exactly -mu, mu not zero). Supplementary
// pairs share one slot: pi(n, -mu) = (-1)^(n-1) pi(n, mu) and tau(n, -mu) = (-1)^n tau(n, mu)
// hold exactly in floating point, since the recurrences only change signs.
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
    int paired = 0;
    for (int j = 0; j < nang; ++j) {
        if (primaryOf[j] == kNone && hasMirror[j]) {
            slotOf[j] = paired++;
        }
    }
    layout.pairedSlots = paired;
    layout.unpairedBegin = roundUpToLanes(paired);
    int next = layout.unpairedBegin;
    for (int j = 0; j < nang; ++j) {
        if (primaryOf[j] == kNone && !hasMirror[j]) {
            slotOf[j] = next++;
        }
    }
    layout.slotEnd = roundUpToLanes(next);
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
                          state.s1re, state.s1im, state.s2re, state.s2im, state.r1re, state.r1im,
                          state.r2re, state.r2im}) {
        std::fill(array, array + end, 0.0);
    }
}

}  // namespace

AngularTerm angularTerm(double n, Complex a, Complex b)
{
    const double f = (2.0 * n + 1.0) / ((n + 1.0) * n);
    const double below = 1.0 / (n - 1.0);
    return {(2.0 * n - 1.0) * below, n * below, 2.0 * n - 1.0,
            a.re * f, a.im * f, b.re * f, b.im * f};
}

void startAngles(const float* mu, int nang, Complex a1, Complex b1, const AngularOptions& options,
                 AngleLayout& layout, AngularState& state)
{
    uint32_t bits[kMaxAngles];
    std::transform(mu, mu + nang, bits, bitsOf);
    if (!sameGrid(layout, bits, nang, options.useSymmetry)) {
        layOut(bits, nang, options.useSymmetry, layout);
    }
    clearSlots(state, layout.slotEnd);

    const Complex a = 1.5 * a1;
    const Complex b = 1.5 * b1;
    for (int j = 0; j < nang; ++j) {
        const AngleSource source = layout.source[j];
        if (source.mirror) {
            continue;
        }
        const int k = source.slot;
        const double m = mu[j];
        state.mu[k] = m;
        state.s[k] = 1.0 - m * m;
        state.pi1[k] = 1.0;
        state.tau1[k] = m;
        state.s1re[k] = a.re + b.re * m;
        state.s1im[k] = a.im + b.im * m;
        state.s2re[k] = a.re * m + b.re;
        state.s2im[k] = a.im * m + b.im;
        if (k < layout.pairedSlots) {
            const double minusM = -m;
            state.r1re[k] = a.re + b.re * minusM;
            state.r1im[k] = a.im + b.im * minusM;
            state.r2re[k] = a.re * minusM + b.re;
            state.r2im[k] = a.im * minusM + b.im;
        }
    }
}

void finishAngles(const AngleLayout& layout, const AngularState& state, float* i1, float* i2,
                  float* pfn)
{
    for (int j = 0; j < layout.nang; ++j) {
        const AngleSource source = layout.source[j];
        const int k = source.slot;
        const Complex s1 = source.mirror ? Complex{state.r1re[k], state.r1im[k]}
                                         : Complex{state.s1re[k], state.s1im[k]};
        const Complex s2 = source.mirror ? Complex{state.r2re[k], state.r2im[k]}
                                         : Complex{state.s2re[k], state.s2im[k]};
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

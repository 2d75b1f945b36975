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
    std::fill(state.mu, state.mu + layout.slotEnd, 0.0);
    for (int j = 0; j < nang; ++j) {
        const AngleSource source = layout.source[j];
        if (!source.mirror) {
            state.mu[source.slot] = mu[j];
        }
    }
    for (int k = 0; k < layout.slotEnd; ++k) {
        state.s[k] = 1.0 - state.mu[k] * state.mu[k];
        state.pi0[k] = 0.0;
        state.tau0[k] = 0.0;
    }
}

void startAngularSums(Complex a1, Complex b1, const AngleLayout& layout, AngularState& state)
{
    const Complex a = 1.5 * a1;
    const Complex b = 1.5 * b1;
    for (int k = 0; k < layout.slotEnd; ++k) {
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
    // Slot by slot first, where the arrays are contiguous: the intensities of the slot's own
    // angle (from A + B) and of its supplementary one (A - B); then each output angle's copy.
    float own[3][kSlotCapacity], mirrored[3][kSlotCapacity];
    for (int k = 0; k < layout.slotEnd; ++k) {
        const double s1Re = state.s1aRe[k] + state.s1bRe[k], s1Im = state.s1aIm[k] + state.s1bIm[k];
        const double s2Re = state.s2aRe[k] + state.s2bRe[k], s2Im = state.s2aIm[k] + state.s2bIm[k];
        const double t1Re = state.s1aRe[k] - state.s1bRe[k], t1Im = state.s1aIm[k] - state.s1bIm[k];
        const double t2Re = state.s2aRe[k] - state.s2bRe[k], t2Im = state.s2aIm[k] - state.s2bIm[k];
        const double ownI1 = s1Re * s1Re + s1Im * s1Im, ownI2 = s2Re * s2Re + s2Im * s2Im;
        const double mirroredI1 = t1Re * t1Re + t1Im * t1Im, mirroredI2 = t2Re * t2Re + t2Im * t2Im;
        own[0][k] = static_cast<float>(ownI1);
        own[1][k] = static_cast<float>(ownI2);
        own[2][k] = static_cast<float>((ownI2 + ownI1) * 0.5);
        mirrored[0][k] = static_cast<float>(mirroredI1);
        mirrored[1][k] = static_cast<float>(mirroredI2);
        mirrored[2][k] = static_cast<float>((mirroredI2 + mirroredI1) * 0.5);
    }
    for (int j = 0; j < layout.nang; ++j) {
        const AngleSource source = layout.source[j];
        const float(&from)[3][kSlotCapacity] = source.mirror ? mirrored : own;
        i1[j] = from[0][source.slot];
        i2[j] = from[1][source.slot];
        pfn[j] = from[2][source.slot];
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

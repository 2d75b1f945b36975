// The angular kernel for processors with AVX2 and FMA: this file alone is compiled with
// -mavx2 -mfma, and runs only after the processor has been asked (chooseAngularKernel).
#include <immintrin.h>

#include "angular_kernels.h"

namespace {

using V = __m256d;

__attribute__((always_inline)) inline V fmadd(V a, V b, V c) { return _mm256_fmadd_pd(a, b, c); }
__attribute__((always_inline)) inline V fmsub(V a, V b, V c) { return _mm256_fmsub_pd(a, b, c); }
__attribute__((always_inline)) inline V fnmadd(V a, V b, V c) { return _mm256_fnmadd_pd(a, b, c); }

#include "angular_kernel.inc"

}  // namespace

void scatcal::advanceAnglesAvx2Fma(AngularState& state, const AngleLayout& layout,
                                   const AngularTerm* terms, int count)
{
    advanceAngles(state, layout, terms, count);
}

// The angular kernel for any processor: multiplies and adds rounded one by one.
#include "angular_kernels.h"

namespace {

using V = double __attribute__((vector_size(32)));

__attribute__((always_inline)) inline V fmadd(V a, V b, V c) { return a * b + c; }
__attribute__((always_inline)) inline V fmsub(V a, V b, V c) { return a * b - c; }
__attribute__((always_inline)) inline V fnmadd(V a, V b, V c) { return c - a * b; }

#include "angular_kernel.inc"

}  // namespace

void scatcal::advanceAnglesGeneric(AngularState& state, const AngleLayout& layout,
                                   const AngularTerm* terms, int count)
{
    advanceAngles(state, layout, terms, count);
}

#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "scatcal/miegxf.h"
#include "scatcal/work_area.h"

namespace scatcal_test {

// The fifteen arguments of one computation, owned by the caller as the program owns them.
struct MieArgs {
    std::array<float, SCATCAL_MAX_ANGLES> mu{}, i1{}, i2{}, pfn{};
    float m = 1.5f, k = 0.0f, x = 1.0f;
    float qext = 0, qsca = 0, qbak = 0, qabs = 0;
    int16_t nang = 0, ierr = 0, iflag = 1, ncheck = 20;

    MieArgs() = default;
    MieArgs(float realIndex, float imagIndex, float sizeParameter, const std::vector<float>& cosines = {})
        : m(realIndex), k(imagIndex), x(sizeParameter), nang(static_cast<int16_t>(cosines.size()))
    {
        std::copy(cosines.begin(), cosines.end(), mu.begin());
    }
};

// Calls through the exported routine of libscatcal.so.
inline void callExported(MieArgs& a)
{
    MIEGXF(a.mu.data(), a.i1.data(), a.i2.data(), a.pfn.data(), &a.m, &a.k, &a.x, &a.qext,
           &a.qsca, &a.qbak, &a.qabs, &a.nang, &a.ierr, &a.iflag, &a.ncheck);
}

// Calls the same routine on a work area of the test's own.
inline void callOn(scatcal::WorkArea& work, MieArgs& a)
{
    scatcal::miegxf(work, a.mu.data(), a.i1.data(), a.i2.data(), a.pfn.data(), &a.m, &a.k, &a.x,
                    &a.qext, &a.qsca, &a.qbak, &a.qabs, &a.nang, &a.ierr, &a.iflag, &a.ncheck);
}

// The caller's cycle without message dispatching: IFLAG 1, then call until it is 1 again.
// Returns the number of calls.
template <class Call>
int computeFully(MieArgs& a, Call call)
{
    a.iflag = 1;
    int calls = 0;
    do {
        call(a);
        ++calls;
    } while (a.iflag != 1);
    return calls;
}

inline int computeExported(MieArgs& a) { return computeFully(a, callExported); }

inline int computeOn(scatcal::WorkArea& work, MieArgs& a)
{
    return computeFully(a, [&](MieArgs& args) { callOn(work, args); });
}

// The cosines of NANG equally spaced angles from 0 to 180 degrees, as the program builds them.
inline std::vector<float> angleGrid(int nang)
{
    std::vector<float> mu;
    const double step = 180.0 / (nang - 1);
    for (int j = 0; j < nang; ++j) {
        mu.push_back(static_cast<float>(std::cos(j * step * std::numbers::pi / 180.0)));
    }
    return mu;
}

}  // namespace scatcal_test

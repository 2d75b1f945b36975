// The fast paths of the angular sums against the plain ones.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

#include "mie_call.h"

namespace scatcal_test {
namespace {

struct Case {
    float m, k, x;
};
// The last case's continued fraction takes several calls (|m X| = 5e5).
const Case kCases[] = {{1.33f, 0.0f, 0.5f},   {1.5f, 0.1f, 10.0f},    {1.33f, 1e-5f, 100.0f},
                       {2.5f, 1.5f, 400.0f},  {1.05f, 0.0f, 1000.0f}, {1250.0f, 0.0f, 400.0f}};

MieArgs compute(const Case& c, const std::vector<float>& mu, scatcal::AngularOptions options,
                int16_t ncheck = 32767)
{
    auto work = std::make_unique<scatcal::WorkArea>();
    work->angularOptions = options;
    MieArgs a(c.m, c.k, c.x, mu);
    a.ncheck = ncheck;
    computeOn(*work, a);
    return a;
}

bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Distance in units in the last place between two finite floats of the same sign.
int64_t ulpDistance(float a, float b)
{
    int32_t ia, ib;
    std::memcpy(&ia, &a, sizeof a);
    std::memcpy(&ib, &b, sizeof b);
    return std::llabs(static_cast<int64_t>(ia) - ib);
}

void expectBitIdentical(const MieArgs& a, const MieArgs& b, const char* what)
{
    EXPECT_TRUE(sameBits(a.qext, b.qext) && sameBits(a.qsca, b.qsca) && sameBits(a.qbak, b.qbak) &&
                sameBits(a.qabs, b.qabs))
        << what;
    for (int j = 0; j < a.nang; ++j) {
        ASSERT_TRUE(sameBits(a.i1[j], b.i1[j]) && sameBits(a.i2[j], b.i2[j]) &&
                    sameBits(a.pfn[j], b.pfn[j]))
            << what << ", angle " << j;
    }
}

TEST(Equivalence, SupplementaryAnglesFromSymmetryAreBitIdentical)
{
    for (bool fused : {false, true}) {
        for (int nang : {181, 37, 2, 10}) {
            for (const Case& c : kCases) {
                const auto mu = angleGrid(nang);
                const MieArgs plain = compute(c, mu, {.useSymmetry = false, .allowFused = fused});
                const MieArgs mirrored = compute(c, mu, {.useSymmetry = true, .allowFused = fused});
                expectBitIdentical(plain, mirrored, "symmetry");
            }
        }
    }
}

TEST(Equivalence, FusedKernelIsWithinOneFloatUlpOfTheGenericOne)
{
    const auto mu = angleGrid(181);
    int64_t worst = 0;
    for (const Case& c : kCases) {
        const MieArgs generic = compute(c, mu, {.useSymmetry = true, .allowFused = false});
        const MieArgs fused = compute(c, mu, {.useSymmetry = true, .allowFused = true});
        EXPECT_TRUE(sameBits(generic.qext, fused.qext)) << "the efficiencies do not use the kernel";
        for (int j = 0; j < 181; ++j) {
            worst = std::max({worst, ulpDistance(generic.i1[j], fused.i1[j]),
                              ulpDistance(generic.i2[j], fused.i2[j])});
        }
    }
    EXPECT_LE(worst, 1);
}

TEST(Equivalence, SliceSizeDoesNotChangeTheResults)
{
    const auto mu = angleGrid(181);
    for (const Case& c : kCases) {
        const MieArgs whole = compute(c, mu, {}, 32767);
        for (int16_t ncheck : {int16_t(1), int16_t(20), int16_t(63), int16_t(64)}) {
            expectBitIdentical(whole, compute(c, mu, {}, ncheck), "slice size");
        }
    }
}

}  // namespace
}  // namespace scatcal_test

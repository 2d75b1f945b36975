// The call cycle around MIEGXF: one pump call per slice, the stop test before each slice, the
// absorption residue, slicing that changes nothing, and the angular scaling.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "driver/mie_cycle.h"
#include "model/angle_grid.h"
#include "platform/message_pump.h"

namespace lumora::testing {
namespace {

// Counts its calls; sets `stop` at call `stopAt`.
class CountingPump final : public platform::MessagePump {
public:
    void dispatchWaiting() override
    {
        ++calls;
        if (calls == stopAt) stop = true;
    }
    int calls = 0;
    int stopAt = -1;
    bool stop = false;
};

struct Cycle {
    explicit Cycle(std::int16_t angles, std::int16_t slice) : NANG(angles), NCHECK(slice) { buildAngleGrid(grid, NANG); }
    void run(float x, float m, float k)
    {
        X = x;
        M = m;
        K = k;
        CycleControl control{pump, pump.stop, NCHECK};
        mieCycle(control, M, K, X, q, grid, NANG, IERR);
    }
    CountingPump pump;
    AngularArrays grid;
    std::int16_t NANG;
    std::int16_t NCHECK;
    std::int16_t IERR = -1;
    float X = 0, M = 0, K = 0;
    ScatteringResults q;
};

TEST(MieCycle, SlicingChangesNoBitOfTheResults)
{
    Cycle whole(37, 32767), default20(37, 20), single(37, 1);
    whole.run(50.0f, 1.33f, 0.01f);
    default20.run(50.0f, 1.33f, 0.01f);
    single.run(50.0f, 1.33f, 0.01f);
    EXPECT_EQ(whole.pump.calls, 1);
    EXPECT_GT(default20.pump.calls, 2);
    EXPECT_GT(single.pump.calls, default20.pump.calls);
    for (const Cycle* c : {&default20, &single}) {
        EXPECT_EQ(c->q.ext, whole.q.ext);
        EXPECT_EQ(c->q.sca, whole.q.sca);
        EXPECT_EQ(c->q.bak, whole.q.bak);
        EXPECT_EQ(c->q.abs, whole.q.abs);
        EXPECT_EQ(c->grid.PFN, whole.grid.PFN);
        EXPECT_EQ(c->grid.I1, whole.grid.I1);
        EXPECT_EQ(c->grid.I2, whole.grid.I2);
    }
    EXPECT_EQ(whole.IERR, 0);
}

TEST(MieCycle, ANonPositiveSliceSizeBecomesTwenty)
{
    Cycle c(0, 0);
    c.run(10.0f, 1.33f, 0.0f);
    EXPECT_EQ(c.NCHECK, 20);
}

TEST(MieCycle, LeavesBeforeTheNextSliceOnceStopIsRequested)
{
    Cycle whole(0, 1);
    whole.run(50.0f, 1.33f, 0.0f);
    ASSERT_GT(whole.pump.calls, 3);

    // STOP chosen during the second pump call: the slice after it still runs, then the cycle
    // tests the request before pumping again.
    Cycle stopped(0, 1);
    stopped.pump.stopAt = 2;
    stopped.run(50.0f, 1.33f, 0.0f);
    EXPECT_EQ(stopped.pump.calls, 2);
}

TEST(MieCycle, TheAbsorptionResidueOfAClearSphereIsZero)
{
    for (float x : {0.5f, 5.0f, 50.0f}) {
        Cycle c(0, 20);
        c.run(x, 1.33f, 0.0f);
        EXPECT_EQ(c.q.abs, 0.0f) << x;
        EXPECT_GT(c.q.ext, 0.0f);
    }
}

TEST(NormaliseAngular, ThePhaseFunctionIntegratesToOneOverTheSphere)
{
    Cycle c(181, 20);
    c.run(3.0f, 1.5f, 0.0f);
    normaliseAngular(c.grid, c.NANG, c.q.sca, c.X);
    // Simpson's rule in theta on the 1-degree grid: 2 pi times the integral of PFN sin(theta).
    const double h = std::numbers::pi / 180;
    double sum = 0;
    for (int j = 0; j <= 180; ++j) {
        const double weight = (j == 0 || j == 180) ? 1 : (j % 2 ? 4 : 2);
        sum += weight * c.grid.PFN[static_cast<std::size_t>(j)] * std::sin(j * h);
    }
    EXPECT_NEAR(2 * std::numbers::pi * sum * h / 3, 1.0, 2e-4);
    // I1 and I2 are scaled by the same factor: their mean is still PFN.
    EXPECT_NEAR((c.grid.I1[90] + c.grid.I2[90]) / 2, c.grid.PFN[90], 1e-6 * c.grid.PFN[90]);
}

}  // namespace
}  // namespace lumora::testing

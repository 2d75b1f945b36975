// What a run reports of its progress while it computes: nothing in its first half second, then
// at most every 100 ms, from inside the call cycle, with counts that match the run.

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "driver/run_progress.h"
#include "run_harness.h"

namespace lumora::testing {
namespace {

using namespace std::chrono_literals;

class RecordingProgress final : public ProgressListener {
public:
    void runProgress(const RunProgress& progress) override { reports.push_back(progress); }
    std::vector<RunProgress> reports;
};

// A run whose clock moves on by `perPumpCall` at every message check.
struct TimedRun {
    explicit TimedRun(ProgressClock::duration perPumpCall)
    {
        h.progress = &listener;
        h.clock = [this, perPumpCall] { return ProgressClock::time_point{} + h.pumpCalls() * perPumpCall; };
    }
    RunHarness h;
    RecordingProgress listener;
};

void expectPaced(const std::vector<RunProgress>& reports)
{
    ASSERT_FALSE(reports.empty());
    EXPECT_GE(reports.front().elapsed, progressDelay);
    for (std::size_t i = 1; i < reports.size(); ++i)
        EXPECT_GE(reports[i].elapsed - reports[i - 1].elapsed, progressInterval) << "report " << i;
}

TEST(RunProgress, ARangeReportsItsSizesAtMostEveryTenthOfASecond)
{
    TimedRun t(30ms);
    t.h.setAngles(0);
    t.h.setField(rows::radiusRange, field::last, 40.0f);  // 40 radii from 1 in steps of 1
    t.h.choose(rows::radiusRange);
    ASSERT_EQ(t.h.run(), RunOutcome::completed);

    const auto& reports = t.listener.reports;
    expectPaced(reports);
    int done = 0;
    for (const RunProgress& p : reports) {
        EXPECT_FALSE(p.distribution);
        EXPECT_EQ(p.sizeCount, 40);
        EXPECT_GE(p.sizesDone, done);
        EXPECT_LT(p.sizesDone, 40) << "the last size is still computing";
        done = p.sizesDone;
    }
    EXPECT_GT(done, 20);
}

TEST(RunProgress, ADistributionReportsItsLevelsAndRadii)
{
    TimedRun t(20ms);
    t.h.setAngles(7);
    t.h.setField(rows::logNormal, 3, 1.0e-11f);  // never converges: all NHALV = 5 levels
    t.h.choose(rows::logNormal);
    t.h.ui.messageBoxes.answer(platform::Answer::Ok);  // convergence warning
    t.h.ui.messageBoxes.answer(platform::Answer::Ok);  // cross sections
    ASSERT_EQ(t.h.run(), RunOutcome::completed);

    const auto& reports = t.listener.reports;
    expectPaced(reports);
    int level = 0;
    std::int64_t radii = 0;
    for (const RunProgress& p : reports) {
        EXPECT_TRUE(p.distribution);
        EXPECT_EQ(p.levels, 5);
        EXPECT_GE(p.level, level);
        EXPECT_GE(p.radiiDone, radii);
        // Level j computes the radii after the 2^(j-1) + 1 of the levels before it.
        if (p.level > 0) {
            EXPECT_GT(p.radiiDone, (std::int64_t{1} << (p.level - 1)));
            EXPECT_LE(p.radiiDone, (std::int64_t{1} << p.level));
        }
        level = p.level;
        radii = p.radiiDone;
    }
    EXPECT_EQ(level, 5);
    EXPECT_LT(radii, t.h.data.values.radiiUsed);
}

TEST(RunProgress, AShortRunReportsNothingAndNobodyListeningCostsNoClock)
{
    TimedRun quick(1ms);
    quick.h.setAngles(0);
    quick.h.choose(rows::radiusRange);
    ASSERT_EQ(quick.h.run(), RunOutcome::completed);
    ASSERT_LT(quick.h.pumpCalls() * 1ms, progressDelay);
    EXPECT_TRUE(quick.listener.reports.empty());

    RunHarness h;
    int readings = 0;
    h.clock = [&readings] {
        ++readings;
        return ProgressClock::now();
    };
    h.setAngles(0);
    h.choose(rows::radiusRange);
    ASSERT_EQ(h.run(), RunOutcome::completed);
    EXPECT_EQ(readings, 0);
}

}  // namespace
}  // namespace lumora::testing

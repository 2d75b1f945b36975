#pragma once

// How far a run has got, for whoever started it: the main window shows it at its foot, a
// terminal program can print it. The run reports from inside its call cycle, the first time once
// it has gone on for progressDelay and then at most every progressInterval, so a short run shows
// nothing. The clock is read at every clockEvery-th pass of the cycle only: a reading costs about
// a fiftieth of a typical slice.

#include <chrono>
#include <cstdint>
#include <functional>

namespace lumora {

using ProgressClock = std::chrono::steady_clock;

inline constexpr ProgressClock::duration progressDelay = std::chrono::milliseconds(500);
inline constexpr ProgressClock::duration progressInterval = std::chrono::milliseconds(100);
inline constexpr int clockEvery = 16;

// The counts of a run that is computing. Single sizes and ranges count sizes; a size
// distribution counts refinement levels and radii.
struct RunProgress {
    bool distribution = false;          // a size distribution: level, levels and radiiDone count
    int sizesDone = 0;                  // sizes whose results are complete
    int sizeCount = 0;                  // sizes the run computes (1 for one size parameter)
    int level = 0;                      // the refinement level being computed; 0 for the end points
    int levels = 0;                     // at most this many levels (NHALV)
    std::int64_t radiiDone = 0;         // radii whose Mie computation is complete
    ProgressClock::duration elapsed{};  // since the run started
};

// Implemented by the caller of a run. Called on the run's own thread, from inside the call
// cycle; it may dispatch nothing and must return quickly.
class ProgressListener {
public:
    virtual void runProgress(const RunProgress& progress) = 0;

protected:
    ~ProgressListener() = default;
};

// The run's side: holds the counts the computation keeps up to date and tells the listener when
// a report is due. The clock is the caller's, so that tests can move time by hand.
class ProgressMeter {
public:
    using Now = std::function<ProgressClock::time_point()>;

    // Starts the run's time now; `listener` may be nullptr (nobody listens, nothing is read).
    ProgressMeter(ProgressListener* listener, Now now);

    RunProgress& counts() { return counts_; }
    // Once per pass of the call cycle: reads the clock at every clockEvery-th call and reports
    // the counts when a report is due.
    void tick();

private:
    ProgressListener* listener_;
    Now now_;
    ProgressClock::time_point start_{};
    ProgressClock::time_point due_{};
    int passes_ = 0;
    RunProgress counts_;
};

}  // namespace lumora

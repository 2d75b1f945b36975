#include "driver/run_progress.h"

namespace lumora {

ProgressMeter::ProgressMeter(ProgressListener* listener, Now now) : listener_(listener), now_(std::move(now)) {
    if (!listener_) return;
    start_ = now_();
    due_ = start_ + progressDelay;
}

void ProgressMeter::tick() {
    if (!listener_ || ++passes_ < clockEvery) return;
    passes_ = 0;
    const ProgressClock::time_point now = now_();
    if (now < due_) return;
    counts_.elapsed = now - start_;
    listener_->runProgress(counts_);
    due_ = now + progressInterval;
}

}  // namespace lumora

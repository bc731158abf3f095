#include "platform/walk_clock.h"

#include "platform/linux/precise_wait.h"

namespace zi::platform {
namespace {

// The steady clock is the timerfd's CLOCK_MONOTONIC, so the counter's readings are the very
// moments the timer is armed on.
class TimerfdWalkClock final : public WalkClock {
 public:
  PerformanceCounter& Counter() override { return counter_; }
  std::unique_ptr<WalkWait> NewWait(QObject* parent) override { return std::make_unique<PreciseWait>(parent); }

 private:
  SteadyCounter counter_;
};

}  // namespace

std::unique_ptr<WalkClock> MakeWalkClock() { return std::make_unique<TimerfdWalkClock>(); }

}  // namespace zi::platform

/*
 * A walk clock on the steady counter whose waits are each a shell::PreciseWait. MakeWalkClock
 * gives a Clock, whose NewWait builds a Wait. Each Wait forwards its PreciseWait's timeout as its
 * own, so callers connect only to WalkWait::timeout.
 */
#include <chrono>

#include "platform/walk_clock.h"
#include "shell/precise_wait.h"

namespace zi::platform {
namespace {
class Wait final : public WalkWait {
 public:
  explicit Wait(QObject* parent) : WalkWait(parent) { connect(&wait_, &shell::PreciseWait::timeout, this, &WalkWait::timeout); }
  void StartAt(std::int64_t reading) override {
    // The reading is taken as a count of steady_clock ticks since that clock's epoch, so Counter's
    // readings must be in those units for a wait to end on time.
    wait_.StartAt(std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(reading)));
  }
  void Stop() override { wait_.Stop(); }
  bool IsActive() const override { return wait_.IsActive(); }
 private:
  shell::PreciseWait wait_;
};
class Clock final : public WalkClock {
 public:
  PerformanceCounter& Counter() override { return counter_; }
  std::unique_ptr<WalkWait> NewWait(QObject* parent) override { return std::make_unique<Wait>(parent); }
 private:
  SteadyCounter counter_;
};
}  // namespace
std::unique_ptr<WalkClock> MakeWalkClock() { return std::make_unique<Clock>(); }
}  // namespace zi::platform

#pragma once
// The walk's wait in Qt alone: a precise Qt timer, checked against the counter. Qt's timers
// count whole milliseconds and may fire a little early, so on each timeout the wait reads the
// counter and, short of its moment, waits again for what is left: it never ends early, and
// ends late by under a millisecond and a wake-up.
#include <QTimer>
#include <cstdint>
#include <memory>
#include <optional>

#include "session/session.h"  // the stopwatch's counter, a port of the rules core
#include "platform/walk_clock.h"

namespace zi::platform {

class PreciseTimerWait final : public WalkWait {
  Q_OBJECT

 public:
  // Reads `counter`, which must outlive it.
  explicit PreciseTimerWait(PerformanceCounter& counter, QObject* parent = nullptr);

  void StartAt(std::int64_t reading) override;
  void Stop() override;
  bool IsActive() const override { return reading_.has_value(); }

 private:
  // Arms the timer for what is left until the reading: whole milliseconds, rounded up.
  void Arm();
  void OnTimer();

  PerformanceCounter& counter_;
  std::int64_t countsPerSecond_ = 1'000'000'000;
  QTimer timer_;
  std::optional<std::int64_t> reading_;
};

// The steady counter with precise Qt timers: the clock of the build without Linux's own.
class PortableWalkClock final : public WalkClock {
 public:
  PerformanceCounter& Counter() override { return counter_; }
  std::unique_ptr<WalkWait> NewWait(QObject* parent = nullptr) override;

 private:
  SteadyCounter counter_;
};

}  // namespace zi::platform

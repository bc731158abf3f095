#pragma once
// A one-shot wait with microsecond precision that keeps the event loop running: a Linux timerfd
// watched by the event loop. Qt's own timers count whole milliseconds, which would stretch
// every frame of a walk by half a millisecond on average.
#include <QTimer>
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>

#include "platform/walk_clock.h"

class QSocketNotifier;

namespace zi::platform {

// How late this machine wakes a sleeping thread, learnt from the last waits: the least lateness
// among them but one. A wait armed that much ahead of its moment ends closer to it; one that wakes
// before the moment anyway is armed again on the moment itself, so nothing ever ends early.
class WakeLead {
 public:
  using Duration = std::chrono::nanoseconds;
  // Beyond this a wake-up is not the machine's usual lateness but a stall, and arming a wait
  // that far ahead would only wake it twice.
  static constexpr Duration kMost = std::chrono::milliseconds(2);

  void Saw(Duration lateness);
  Duration Lead() const;

 private:
  static constexpr std::size_t kKept = 16;
  std::array<Duration, kKept> seen_{};
  std::size_t count_ = 0;
  std::size_t next_ = 0;
};

// The Linux build's walk wait. Its counter readings are those of SteadyCounter: nanoseconds of
// the steady clock since its epoch.
class PreciseWait : public WalkWait {
  Q_OBJECT

 public:
  explicit PreciseWait(QObject* parent = nullptr);
  // Waits on `timer`, a non-blocking descriptor it then owns, instead of a timerfd of its own;
  // tests hand it one that is not a timer to see it carry on when the timer cannot be armed.
  PreciseWait(int timer, QObject* parent);
  ~PreciseWait() override;

  // The kernel may let every timer wake-up slip by 50 µs; this asks it for 1 µs, for the
  // calling thread and the threads it starts from then on. That reaches beyond any one wait,
  // so the program calls it once, at start-up, from the thread that runs the event loop.
  static void TightenTimerSlack();

  // Fires `timeout` once, `microseconds` from now (at once for 0 or less).
  void Start(long long microseconds);
  // Fires `timeout` once the steady clock has reached `deadline` (at once if it has already).
  // Armed on the absolute time, so that nothing done between reading the clock and arming the
  // timer stretches the wait, and ahead of it by the machine's usual lateness (see WakeLead).
  void StartAt(std::chrono::steady_clock::time_point deadline);
  // The same for a reading of SteadyCounter.
  void StartAt(std::int64_t reading) override;
  void Stop() override;
  bool IsActive() const override { return active_; }
  // What the waits have learnt of this machine's lateness; tests teach it one of their own.
  WakeLead& Lead() { return lead_; }

 private:
  void OnReadable();
  // Arms the timerfd on `when`; false if it cannot be.
  bool Arm(std::chrono::steady_clock::time_point when);

  int fd_ = -1;
  QSocketNotifier* notifier_ = nullptr;
  // Stands in where the timerfd cannot be made or armed.
  QTimer fallback_;
  bool active_ = false;
  WakeLead lead_;
  // The moment a StartAt wait is for, and the moment its timer is armed on.
  std::optional<std::chrono::steady_clock::time_point> deadline_;
  std::chrono::steady_clock::time_point armed_;
  // How often the timer has been armed or stopped: either clears an expiry not yet read.
  std::uint64_t arms_ = 0;
};

}  // namespace zi::platform

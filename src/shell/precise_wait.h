#pragma once
// A one-shot wait with microsecond precision that keeps the event loop running: a Linux timerfd
// watched by the event loop. Qt's own timers count whole milliseconds, which would stretch
// every frame of a walk by half a millisecond on average.
#include <QObject>
#include <QTimer>
#include <chrono>

class QSocketNotifier;

namespace zi::shell {

class PreciseWait : public QObject {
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
  // timer stretches the wait.
  void StartAt(std::chrono::steady_clock::time_point deadline);
  void Stop();
  bool IsActive() const { return active_; }

 signals:
  void timeout();

 private:
  void OnReadable();

  int fd_ = -1;
  QSocketNotifier* notifier_ = nullptr;
  // Stands in where the timerfd cannot be made or armed.
  QTimer fallback_;
  bool active_ = false;
};

}  // namespace zi::shell

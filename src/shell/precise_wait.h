#pragma once
// A one-shot wait with microsecond precision that keeps the event loop running: a Linux timerfd
// watched by the event loop. Qt's own timers count whole milliseconds, which would stretch
// every frame of a walk by half a millisecond on average.
#include <QObject>

class QSocketNotifier;

namespace zi::shell {

class PreciseWait : public QObject {
  Q_OBJECT

 public:
  explicit PreciseWait(QObject* parent = nullptr);
  ~PreciseWait() override;

  // Fires `timeout` once, `microseconds` from now (at once for 0 or less).
  void Start(long long microseconds);
  void Stop();
  bool IsActive() const { return active_; }

 signals:
  void timeout();

 private:
  void OnReadable();

  int fd_ = -1;
  QSocketNotifier* notifier_ = nullptr;
  bool active_ = false;
};

}  // namespace zi::shell

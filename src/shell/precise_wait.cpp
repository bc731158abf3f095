#include "shell/precise_wait.h"

#include <QSocketNotifier>
#include <QTimer>
#include <sys/prctl.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <cstdint>

namespace zi::shell {

PreciseWait::PreciseWait(QObject* parent) : QObject(parent) {
  fd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
  // The kernel may otherwise let a wake-up slip by 50 µs, on every frame.
  prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
  if (fd_ >= 0) {
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &PreciseWait::OnReadable);
  }
}

PreciseWait::~PreciseWait() {
  if (fd_ >= 0) close(fd_);
}

void PreciseWait::Start(long long microseconds) {
  active_ = true;
  if (microseconds < 1) microseconds = 1;  // a zero time would disarm the timer
  if (fd_ < 0) {
    // Without a timerfd the millisecond timer stands in, rounded up so no frame is short.
    QTimer::singleShot(static_cast<int>((microseconds + 999) / 1000), Qt::PreciseTimer, this,
                       [this] { OnReadable(); });
    return;
  }
  itimerspec when{};
  when.it_value.tv_sec = static_cast<time_t>(microseconds / 1'000'000);
  when.it_value.tv_nsec = static_cast<long>((microseconds % 1'000'000) * 1000);
  timerfd_settime(fd_, 0, &when, nullptr);
}

void PreciseWait::Stop() {
  active_ = false;
  if (fd_ >= 0) {
    itimerspec off{};
    timerfd_settime(fd_, 0, &off, nullptr);
  }
}

void PreciseWait::OnReadable() {
  if (fd_ >= 0) {
    std::uint64_t expirations = 0;
    if (read(fd_, &expirations, sizeof expirations) < 0) { /* nothing to drain */ }
  }
  if (!active_) return;
  active_ = false;
  emit timeout();
}

}  // namespace zi::shell

#include "platform/linux/precise_wait.h"

#include <QSocketNotifier>
#include <sys/prctl.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

namespace zi::platform {

PreciseWait::PreciseWait(QObject* parent)
    : PreciseWait(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC), parent) {}

PreciseWait::PreciseWait(int timer, QObject* parent) : WalkWait(parent), fd_(timer) {
  fallback_.setSingleShot(true);
  fallback_.setTimerType(Qt::PreciseTimer);
  connect(&fallback_, &QTimer::timeout, this, &PreciseWait::OnReadable);
  if (fd_ >= 0) {
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &PreciseWait::OnReadable);
  }
}

PreciseWait::~PreciseWait() {
  if (fd_ >= 0) close(fd_);
}

void PreciseWait::TightenTimerSlack() { prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL); }

void PreciseWait::Start(long long microseconds) {
  active_ = true;
  deadline_.reset();
  if (microseconds < 1) microseconds = 1;
  fallback_.stop();
  if (Arm(std::chrono::steady_clock::now() + std::chrono::microseconds(microseconds))) return;
  // The millisecond timer stands in, rounded up so no frame is short; a walk never stalls.
  fallback_.start(static_cast<int>((microseconds + 999) / 1000));
}

bool PreciseWait::Arm(std::chrono::steady_clock::time_point when) {
  const auto since = std::chrono::duration_cast<std::chrono::nanoseconds>(when.time_since_epoch()).count();
  if (fd_ < 0 || since <= 0) return false;
  itimerspec at{};
  at.it_value.tv_sec = static_cast<time_t>(since / 1'000'000'000);
  at.it_value.tv_nsec = static_cast<long>(since % 1'000'000'000);
  // A moment already past makes the timer expire at once.
  if (timerfd_settime(fd_, TFD_TIMER_ABSTIME, &at, nullptr) != 0) return false;
  ++arms_;
  armed_ = when;
  return true;
}

void PreciseWait::StartAt(std::chrono::steady_clock::time_point deadline) {
  // The steady clock is CLOCK_MONOTONIC on Linux, the clock the timer counts on.
  static_assert(std::chrono::steady_clock::is_steady);
  active_ = true;
  fallback_.stop();
  deadline_ = deadline;
  if (Arm(deadline - lead_.Lead())) return;
  deadline_.reset();
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
  fallback_.start(static_cast<int>(std::max<long long>(left, 0)));
}

void PreciseWait::StartAt(std::int64_t reading) {
  StartAt(std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(reading)));
}

void PreciseWait::Stop() {
  active_ = false;
  deadline_.reset();
  fallback_.stop();
  if (fd_ >= 0) {
    itimerspec off{};
    if (timerfd_settime(fd_, 0, &off, nullptr) == 0) ++arms_;
  }
}

void PreciseWait::OnReadable() {
  const std::uint64_t arms = arms_;
  if (active_ && deadline_) {
    const auto now = std::chrono::steady_clock::now();
    lead_.Saw(now - armed_);
    // Woken ahead of the moment: wait again, on the moment itself this time.
    if (now < *deadline_ && Arm(*deadline_)) return;
    deadline_.reset();
  }
  if (active_) {
    active_ = false;
    emit timeout();
  }
  // Arming the timer anew or stopping it, as the next frame of a walk does within `timeout`,
  // clears its expiry; a timer left as it was still has one to read, or the event loop would
  // report it again and again. Read after the timeout, so that a frame starts no later for it.
  if (arms_ == arms && fd_ >= 0) {
    std::uint64_t expirations = 0;
    if (read(fd_, &expirations, sizeof expirations) < 0) { /* nothing to drain */ }
  }
}

void WakeLead::Saw(Duration lateness) {
  seen_[next_] = std::clamp(lateness, Duration::zero(), kMost);
  next_ = (next_ + 1) % kKept;
  count_ = std::min(count_ + 1, kKept);
}

WakeLead::Duration WakeLead::Lead() const {
  if (count_ == 0) return Duration::zero();
  std::array<Duration, kKept> seen = seen_;
  // The least but one, so that a single wake-up quicker than the machine's usual does not set
  // the lead for the next sixteen: a lead too short costs every frame the difference.
  const std::size_t rank = std::min<std::size_t>(1, count_ - 1);
  std::nth_element(seen.begin(), seen.begin() + static_cast<long>(rank), seen.begin() + static_cast<long>(count_));
  return seen[rank];
}

}  // namespace zi::platform

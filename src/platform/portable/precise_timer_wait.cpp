#include "platform/portable/precise_timer_wait.h"

#include <algorithm>
#include <climits>

namespace zi::platform {

PreciseTimerWait::PreciseTimerWait(PerformanceCounter& counter, QObject* parent)
    : WalkWait(parent), counter_(counter) {
  // A counter that cannot say its rate is taken to count nanoseconds, as the steady one does.
  if (std::int64_t rate = 0; counter_.Frequency(rate) && rate > 0) countsPerSecond_ = rate;
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &PreciseTimerWait::OnTimer);
}

void PreciseTimerWait::StartAt(std::int64_t reading) {
  reading_ = reading;
  Arm();
}

void PreciseTimerWait::Stop() {
  reading_.reset();
  timer_.stop();
}

void PreciseTimerWait::Arm() {
  const std::int64_t left = std::max<std::int64_t>(*reading_ - counter_.Read(), 0);
  // In two parts, so that a reading far ahead cannot overflow the product.
  const std::int64_t whole = left / countsPerSecond_;
  const std::int64_t part = (left % countsPerSecond_ * 1000 + countsPerSecond_ - 1) / countsPerSecond_;
  const std::int64_t milliseconds = whole > INT_MAX / 1000 ? INT_MAX : std::min<std::int64_t>(whole * 1000 + part, INT_MAX);
  // A moment already reached still fires from the event loop, as a timer of 0 ms.
  timer_.start(static_cast<int>(milliseconds));
}

void PreciseTimerWait::OnTimer() {
  if (!reading_) return;
  // Woken ahead of the moment: wait out the rest.
  if (counter_.Read() < *reading_) {
    Arm();
    return;
  }
  reading_.reset();
  emit timeout();
}

std::unique_ptr<WalkWait> PortableWalkClock::NewWait(QObject* parent) {
  return std::make_unique<PreciseTimerWait>(counter_, parent);
}

}  // namespace zi::platform

/*
 * Reads steady_clock ticks through the counter interface and times the span between StartTimer and
 * StopTimer, taking off the measured cost of a reading.
 */
#include "model/stopwatch.h"

#include <chrono>
#include <cmath>

namespace zi {

bool SteadyCounter::Frequency(std::int64_t& countsPerSecond) {
  using Period = std::chrono::steady_clock::period;
  // Ticks per second of steady_clock's period, for example 1'000'000'000 for a nanosecond period.
  countsPerSecond = Period::den / Period::num;
  return true;
}

std::int64_t SteadyCounter::Read() {
  return static_cast<std::int64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

PerformanceTimer::PerformanceTimer(PerformanceCounter& counter) : counter_(&counter) {
  // Averages 1000 back-to-back reading pairs, rounded to whole counts; without a counter, a rate
  // of 1 keeps later divisions off zero.
  if (counter_->Frequency(counterRate_) && counterRate_ > 0) {
    constexpr int kPairs = 1000;
    std::int64_t sum = 0;
    for (int i = 0; i < kPairs; ++i) {
      startCount_ = counter_->Read();
      stopCount_ = counter_->Read();
      sum += stopCount_ - startCount_;
    }
    overhead_ = static_cast<std::int64_t>(std::nearbyint(static_cast<double>(sum) / kPairs));
  } else {
    counterRate_ = 1;
    overhead_ = 0;
  }
  // Cleared so that TimeElapsed reports 0 until the first StopTimer.
  startCount_ = 0;
  stopCount_ = 0;
}

void PerformanceTimer::StartTimer() {
  startCount_ = counter_->Read();
  stopCount_ = 0;
}

void PerformanceTimer::StopTimer() { stopCount_ = counter_->Read(); }

double PerformanceTimer::TimeElapsed(std::int32_t returnAccuracy) const {
  if (stopCount_ == 0) return 0.0;
  // At 1'000'000'000 counts per second, d = 2'500'000 with returnAccuracy 1000 gives 2.5
  // milliseconds.
  const std::int64_t d = stopCount_ - startCount_ - overhead_;
  return static_cast<double>(d) / static_cast<double>(counterRate_) * returnAccuracy;
}

std::int64_t PerformanceTimer::ReadingAfter(std::int64_t microseconds) const {
  // Whole counts first, then nudged by the very formula TimeElapsed uses, so that its floating
  // point rounding cannot put the answer one count early or late.
  std::int64_t counts = (microseconds * counterRate_ + 999'999) / 1'000'000;
  // 50'000 µs at 1'000'000'000 counts per second starts from 50'000'000 counts.
  const auto elapsed = [this](std::int64_t d) {
    return static_cast<double>(d) / static_cast<double>(counterRate_) * 1'000'000;
  };
  const auto target = static_cast<double>(microseconds);
  while (counts > 0 && elapsed(counts - 1) >= target) --counts;
  while (elapsed(counts) < target) ++counts;
  return startCount_ + overhead_ + counts;
}

}  // namespace zi

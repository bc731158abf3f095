#include "model/stopwatch.h"

#include <chrono>
#include <cmath>

namespace zi {

bool SteadyCounter::Frequency(std::int64_t& countsPerSecond) {
  using Period = std::chrono::steady_clock::period;
  countsPerSecond = Period::den / Period::num;
  return true;
}

std::int64_t SteadyCounter::Read() {
  return static_cast<std::int64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

PerformanceTimer::PerformanceTimer(PerformanceCounter& counter) : counter_(&counter) {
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
  const std::int64_t d = stopCount_ - startCount_ - overhead_;
  return static_cast<double>(d) / static_cast<double>(counterRate_) * returnAccuracy;
}

}  // namespace zi

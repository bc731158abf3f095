#pragma once
// The stopwatch that paces a token's walk, over a monotonic high-resolution counter.
#include <cstdint>

namespace zi {

// Where the stopwatch reads its counts; tests put a scripted counter in its place.
class PerformanceCounter {
 public:
  virtual ~PerformanceCounter() = default;
  // Counts per second; false when the platform has no such counter.
  virtual bool Frequency(std::int64_t& countsPerSecond) = 0;
  virtual std::int64_t Read() = 0;
};

// std::chrono::steady_clock, which always advances.
class SteadyCounter final : public PerformanceCounter {
 public:
  bool Frequency(std::int64_t& countsPerSecond) override;
  std::int64_t Read() override;
};

class PerformanceTimer {
 public:
  // Measures what two back-to-back readings cost, to take it off every measurement.
  explicit PerformanceTimer(PerformanceCounter& counter);

  void StartTimer();
  void StopTimer();
  // Time from the start reading to the last stop reading, in 1/returnAccuracy seconds;
  // 0 while no stop reading has been taken since the start.
  double TimeElapsed(std::int32_t returnAccuracy) const;

  // The first counter reading at which TimeElapsed(1'000'000) reaches `microseconds` since the
  // start reading: where a wait must end for the stopwatch to say that the time has passed.
  std::int64_t ReadingAfter(std::int64_t microseconds) const;

  std::int64_t Overhead() const { return overhead_; }

 private:
  PerformanceCounter* counter_;
  std::int64_t counterRate_ = 0;
  std::int64_t startCount_ = 0;
  std::int64_t stopCount_ = 0;
  std::int64_t overhead_ = 0;
};

}  // namespace zi

/*
 * Tests PerformanceTimer against a FakeCounter that hands out scripted readings. The constructor
 * calibrates an overhead from 1000 pairs of readings. StartTimer and StopTimer each take a
 * reading, and TimeElapsed scales the difference, minus the overhead, by the counter's rate.
 * ReadingAfter gives the counter value at which a given number of microseconds has passed. One
 * test runs against the real SteadyCounter.
 */
#include <gtest/gtest.h>

#include "model/stopwatch.h"
#include "fixture.h"

namespace zi {
namespace {

using test::FakeCounter;

// Calibration readings whose pair differences add up to `sum`, spread over 1000 pairs.
void ScriptCalibration(FakeCounter& c, std::int64_t sum) {
  for (int i = 0; i < 1000; ++i) {
    // Every pair gets sum / 1000, and the first sum % 1000 pairs get one more. For 1740, 740 pairs
    // differ by 2 and 260 pairs by 1, which adds up to 1740.
    const std::int64_t d = sum / 1000 + (i < sum % 1000 ? 1 : 0);
    c.readings.push_back(100 * i);
    c.readings.push_back(100 * i + d);
  }
}

class Calibration : public testing::TestWithParam<std::pair<std::int64_t, std::int64_t>> {};

// The mean pair difference is rounded to a whole count: 1740 gives a mean of 1.74 and rounds to 2,
// and 1240 gives 1.24 and rounds to 1.
TEST_P(Calibration, RoundsTheMeanPairCostToAWholeCount) {
  FakeCounter counter;
  ScriptCalibration(counter, GetParam().first);
  PerformanceTimer timer(counter);
  EXPECT_EQ(timer.Overhead(), GetParam().second);
  EXPECT_TRUE(counter.readings.empty()) << "calibration reads the counter 2000 times";
}

INSTANTIATE_TEST_SUITE_P(Stopwatch, Calibration,
                         testing::Values(std::pair<std::int64_t, std::int64_t>{1740, 2},
                                         std::pair<std::int64_t, std::int64_t>{1240, 1},
                                         std::pair<std::int64_t, std::int64_t>{0, 0}));

TEST(Stopwatch, MeasuresWithTheOverheadTakenOff) {
  FakeCounter counter;
  ScriptCalibration(counter, 300'000);  // overhead 300
  PerformanceTimer timer(counter);
  // 1,250,300 minus 1,000,000, less the overhead of 300, leaves 250,000 counts. These read as
  // 25,000 µs, which holds at the fake's default rate of 10,000,000 per second.
  counter.readings = {1'000'000, 1'250'300};
  timer.StartTimer();
  timer.StopTimer();
  EXPECT_DOUBLE_EQ(timer.TimeElapsed(1'000'000), 25'000.0);
  EXPECT_DOUBLE_EQ(timer.TimeElapsed(1'000), 25.0);
  EXPECT_DOUBLE_EQ(timer.TimeElapsed(1), 0.025);
}

// The reading where a frame's wait must end: the stopwatch says the time has passed there and
// not one count before, whatever the counter's rate, overhead and start.
struct Deadline {
  std::int64_t frequency;
  std::int64_t overheadSum;  // over the 1000 calibration pairs
  std::int64_t start;
  std::int64_t microseconds;
};

class ReadingAfter : public testing::TestWithParam<Deadline> {};

TEST_P(ReadingAfter, IsTheFirstReadingThatMeasuresTheWholeTime) {
  const Deadline& d = GetParam();
  FakeCounter counter;
  counter.frequency = d.frequency;
  ScriptCalibration(counter, d.overheadSum);
  PerformanceTimer timer(counter);
  // Only the start reading is scripted here. The two stop readings are supplied after ReadingAfter
  // has answered.
  counter.readings = {d.start};
  timer.StartTimer();
  const std::int64_t at = timer.ReadingAfter(d.microseconds);
  // The first stop reads exactly `at` and must measure the whole time. The second reads one count
  // earlier and must fall short of it.
  counter.readings = {at, at - 1};
  timer.StopTimer();
  EXPECT_GE(timer.TimeElapsed(1'000'000), static_cast<double>(d.microseconds)) << "at " << at;
  timer.StopTimer();
  EXPECT_LT(timer.TimeElapsed(1'000'000), static_cast<double>(d.microseconds)) << "one count before " << at;
}

// The rates include nanoseconds, counts that do not divide evenly into microseconds, and very slow
// counters. Some overheads are zero.
INSTANTIATE_TEST_SUITE_P(Stopwatch, ReadingAfter,
                         testing::Values(Deadline{1'000'000'000, 40'000, 7'000'000'123, 25'000},  // steady clock, ns
                                         Deadline{10'000'000, 300'000, 1'000'000, 25'000},
                                         Deadline{3'579'545, 2'000, 123'456'789, 25'000},  // not whole per µs
                                         Deadline{1'193'182, 0, 5, 1},
                                         Deadline{1'000, 0, 42, 25'000}));

// Step 100 places readings further apart than the overhead, so a start followed by a stop measures
// more than zero. TimeElapsed answers 0 before any start and again right after a new start.
TEST(Stopwatch, AnswersZeroUntilAStopReadingFollowsTheStart) {
  FakeCounter counter;
  PerformanceTimer timer(counter);
  counter.step = 100;  // readings now lie further apart than the calibrated overhead
  EXPECT_EQ(timer.TimeElapsed(1'000'000), 0.0);
  timer.StartTimer();
  timer.StopTimer();
  EXPECT_GT(timer.TimeElapsed(1'000'000), 0.0);
  timer.StartTimer();
  EXPECT_EQ(timer.TimeElapsed(1'000'000), 0.0);
  // Several stop readings may follow one start; each measures from that start.
  counter.readings = {5000, 6000};
  timer.StopTimer();
  const double first = timer.TimeElapsed(1'000'000);
  timer.StopTimer();
  EXPECT_GT(timer.TimeElapsed(1'000'000), first);
}

// Without a counter, calibration takes no readings: both scripted values stay unused and the
// overhead is 0.
TEST(Stopwatch, WithoutACounterTheRateIsOneAndNothingIsCalibrated) {
  FakeCounter counter;
  counter.hasCounter = false;
  counter.readings = {10, 11};
  PerformanceTimer timer(counter);
  EXPECT_EQ(timer.Overhead(), 0);
  EXPECT_EQ(counter.readings.size(), 2u);
}

TEST(Stopwatch, TheSteadyClockAdvances) {
  SteadyCounter counter;
  PerformanceTimer timer(counter);
  timer.StartTimer();
  double elapsed = 0;
  // Keeps taking stop readings until the real clock has moved past the start.
  while (elapsed <= 0) {
    timer.StopTimer();
    elapsed = timer.TimeElapsed(1'000'000);
  }
  EXPECT_GT(elapsed, 0.0);
}

}  // namespace
}  // namespace zi

#pragma once
// The fuzz targets never read the walk's stopwatch; a counter that stands still spares the two
// thousand clock readings with which every start-up (an undo that replays from the start
// included) measures what a reading costs, and no run depends on the clock.
#include <cstdint>

#include "model/stopwatch.h"

namespace zi::fuzz {

class StillCounter final : public PerformanceCounter {
 public:
  bool Frequency(std::int64_t& countsPerSecond) override {
    countsPerSecond = 1'000'000;
    return true;
  }
  std::int64_t Read() override { return 0; }
};

}  // namespace zi::fuzz

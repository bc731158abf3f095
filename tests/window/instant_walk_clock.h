#pragma once
// A walk clock for the window tests on which no real time passes: its counter reads a held
// value, and a wait moves that value on to its reading and fires from the event loop, so the
// loop still turns between the frames of a walk but a walk takes no longer than its work.
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <memory>

#include "platform/walk_clock.h"

namespace window_test {

class InstantCounter final : public zi::PerformanceCounter {
 public:
  // Nanoseconds, as the steady counter counts; far from zero, as a real counter reads.
  static constexpr std::int64_t kStart = 1'000'000'000'000;

  bool Frequency(std::int64_t& countsPerSecond) override {
    countsPerSecond = 1'000'000'000;
    return true;
  }
  std::int64_t Read() override { return held_; }
  // Never backwards: the walk's stopwatch counts on a counter that only advances.
  void MoveTo(std::int64_t reading) { held_ = std::max(held_, reading); }

 private:
  std::int64_t held_ = kStart;
};

class InstantWait final : public zi::platform::WalkWait {
 public:
  InstantWait(InstantCounter& counter, QObject* parent) : WalkWait(parent), counter_(counter) {
    // A 0 ms timer rather than a queued call, so that Stop can take a firing back.
    fire_.setSingleShot(true);
    QObject::connect(&fire_, &QTimer::timeout, this, [this] {
      active_ = false;
      emit timeout();
    });
  }

  void StartAt(std::int64_t reading) override {
    counter_.MoveTo(reading);
    active_ = true;
    fire_.start(0);
  }
  void Stop() override {
    active_ = false;
    fire_.stop();
  }
  bool IsActive() const override { return active_; }

 private:
  InstantCounter& counter_;
  QTimer fire_;
  bool active_ = false;
};

class InstantWalkClock final : public zi::platform::WalkClock {
 public:
  InstantCounter& Counter() override { return counter_; }
  std::unique_ptr<zi::platform::WalkWait> NewWait(QObject* parent = nullptr) override {
    return std::make_unique<InstantWait>(counter_, parent);
  }

 private:
  InstantCounter counter_;
};

}  // namespace window_test

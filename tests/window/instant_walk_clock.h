#pragma once
// Temporary stand-in.
#include <QMetaObject>

#include "platform/walk_clock.h"

namespace window_test {

class InstantCounter final : public zi::PerformanceCounter {
 public:
  bool Frequency(std::int64_t& perSecond) override { perSecond = 1'000'000'000; return true; }
  std::int64_t Read() override { return now; }
  std::int64_t now = 1'000'000'000;
};

class InstantWait final : public zi::platform::WalkWait {
 public:
  InstantWait(InstantCounter& counter, QObject* parent) : WalkWait(parent), counter_(counter) {}
  void StartAt(std::int64_t reading) override {
    if (reading > counter_.now) counter_.now = reading;
    const unsigned serial = ++serial_;
    active_ = true;
    QMetaObject::invokeMethod(this, [this, serial] {
      if (!active_ || serial != serial_) return;
      active_ = false;
      emit timeout();
    }, Qt::QueuedConnection);
  }
  void Stop() override { active_ = false; ++serial_; }
  bool IsActive() const override { return active_; }
 private:
  InstantCounter& counter_;
  unsigned serial_ = 0;
  bool active_ = false;
};

class InstantWalkClock final : public zi::platform::WalkClock {
 public:
  zi::PerformanceCounter& Counter() override { return counter_; }
  std::unique_ptr<zi::platform::WalkWait> NewWait(QObject* parent = nullptr) override {
    return std::make_unique<InstantWait>(counter_, parent);
  }
 private:
  InstantCounter counter_;
};

}  // namespace window_test

#pragma once
#include <QObject>
#include <cstdint>
#include <memory>

#include "model/stopwatch.h"

namespace zi::platform {

class WalkWait : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  virtual void StartAt(std::int64_t reading) = 0;
  virtual void Stop() = 0;
  virtual bool IsActive() const = 0;
 signals:
  void timeout();
};

class WalkClock {
 public:
  virtual ~WalkClock() = default;
  virtual PerformanceCounter& Counter() = 0;
  virtual std::unique_ptr<WalkWait> NewWait(QObject* parent = nullptr) = 0;
};

std::unique_ptr<WalkClock> MakeWalkClock();

}  // namespace zi::platform

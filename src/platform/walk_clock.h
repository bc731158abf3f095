#pragma once
// The clock a token's walk is paced by: a counter to read and waits that end when it reads a
// given value. Each build brings its own (see MakeWalkClock); window tests bring one on which no
// real time passes.
#include <QObject>
#include <cstdint>
#include <memory>

#include "session/session.h"  // the stopwatch's counter, a port of the rules core

namespace zi::platform {

// One wait at a time, with the event loop running: no busy waiting, no nested event loop.
class WalkWait : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // Fires `timeout` once, when the clock's counter reads `reading` or more (at once if it
  // already does), from the event loop, never from within this call. A wait already running is
  // replaced: only the last moment asked for fires.
  virtual void StartAt(std::int64_t reading) = 0;
  // The wait running, if any, does not fire.
  virtual void Stop() = 0;
  // From StartAt until `timeout` has fired or Stop.
  virtual bool IsActive() const = 0;

 signals:
  void timeout();
};

class WalkClock {
 public:
  virtual ~WalkClock() = default;
  // What the walk's stopwatch reads; the readings StartAt takes are this counter's.
  virtual PerformanceCounter& Counter() = 0;
  // A wait on this clock's counter; the clock must outlive it. With a parent, the wait must be
  // destroyed before the parent's own destructor deletes its children (a member of the parent
  // is), or both would delete it.
  virtual std::unique_ptr<WalkWait> NewWait(QObject* parent = nullptr) = 0;
};

// The build's own clock: the steady counter, and on Linux a timerfd wait, elsewhere a precise Qt
// timer.
std::unique_ptr<WalkClock> MakeWalkClock();

}  // namespace zi::platform

// The clocks a walk is paced by: whichever the build brings, the precise Qt timer every build
// has, and the window tests' own on which no real time passes. Each wait fires once, never
// before its reading, can be taken back, and gives way to the next one asked for.
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <cstdint>
#include <memory>

#include "instant_walk_clock.h"
#include "platform/portable/precise_timer_wait.h"
#include "platform/walk_clock.h"

using zi::platform::WalkClock;
using zi::platform::WalkWait;

namespace {

// A counter that runs at half the speed it claims: every timer set from it wakes its wait
// before the moment, which must then wait out the rest.
class HalfSpeedCounter final : public zi::PerformanceCounter {
 public:
  bool Frequency(std::int64_t& countsPerSecond) override {
    countsPerSecond = 1'000'000'000;
    return true;
  }
  std::int64_t Read() override { return steady_.Read() / 2; }

 private:
  zi::SteadyCounter steady_;
};

class HalfSpeedClock final : public WalkClock {
 public:
  zi::PerformanceCounter& Counter() override { return counter_; }
  std::unique_ptr<WalkWait> NewWait(QObject* parent) override {
    return std::make_unique<zi::platform::PreciseTimerWait>(counter_, parent);
  }

 private:
  HalfSpeedCounter counter_;
};

enum Clock { kBuilds, kQtTimer, kQtTimerBehind, kInstant };

std::unique_ptr<WalkClock> MakeClock(int clock) {
  switch (clock) {
    case kBuilds: return zi::platform::MakeWalkClock();
    case kQtTimer: return std::make_unique<zi::platform::PortableWalkClock>();
    case kQtTimerBehind: return std::make_unique<HalfSpeedClock>();
    default: return std::make_unique<window_test::InstantWalkClock>();
  }
}

constexpr std::int64_t kMillisecond = 1'000'000;  // every clock here counts nanoseconds

// Each clock, with `moments` (a name and how far from the counter's present reading) beside it.
void AddClockRows(std::initializer_list<std::pair<const char*, std::int64_t>> moments) {
  QTest::addColumn<int>("clock");
  QTest::addColumn<std::int64_t>("ahead");
  const std::pair<const char*, int> clocks[] = {{"the build's own clock", kBuilds},
                                                {"a precise Qt timer", kQtTimer},
                                                {"a precise Qt timer that wakes early", kQtTimerBehind},
                                                {"the instant clock", kInstant}};
  for (const auto& [clockName, clock] : clocks) {
    for (const auto& [momentName, ahead] : moments) {
      QTest::addRow("%s, %s", clockName, momentName) << clock << ahead;
    }
  }
}

}  // namespace

class WalkClockTest : public QObject {
  Q_OBJECT

 private slots:
  void firesOnceNeverBeforeItsReading_data() {
    AddClockRows({{"2.5 ms ahead", 5 * kMillisecond / 2}, {"a frame ahead", 25 * kMillisecond}, {"already past", -3 * kMillisecond}});
  }
  void firesOnceNeverBeforeItsReading() {
    QFETCH(int, clock);
    QFETCH(std::int64_t, ahead);
    auto walk = MakeClock(clock);
    auto wait = walk->NewWait();
    QSignalSpy timeouts(wait.get(), &WalkWait::timeout);
    std::int64_t readAtTimeout = 0;
    connect(wait.get(), &WalkWait::timeout, this, [&] { readAtTimeout = walk->Counter().Read(); });
    const std::int64_t reading = walk->Counter().Read() + ahead;
    wait->StartAt(reading);
    QVERIFY(wait->IsActive());
    QCOMPARE(timeouts.size(), 0);  // from the event loop, even for a moment already past
    QVERIFY(timeouts.wait(5000));
    QVERIFY2(readAtTimeout >= reading, qPrintable(QStringLiteral("%1 counts early").arg(reading - readAtTimeout)));
    QVERIFY(!wait->IsActive());
    QTest::qWait(40);
    QCOMPARE(timeouts.size(), 1);
  }

  void stopTakesTheWaitBack_data() { AddClockRows({{"2 ms ahead", 2 * kMillisecond}, {"already past", -kMillisecond}}); }
  void stopTakesTheWaitBack() {
    QFETCH(int, clock);
    QFETCH(std::int64_t, ahead);
    auto walk = MakeClock(clock);
    auto wait = walk->NewWait();
    QSignalSpy timeouts(wait.get(), &WalkWait::timeout);
    wait->StartAt(walk->Counter().Read() + ahead);
    wait->Stop();
    QVERIFY(!wait->IsActive());
    QTest::qWait(40);
    QCOMPARE(timeouts.size(), 0);
    // And it waits again when asked.
    const std::int64_t reading = walk->Counter().Read() + kMillisecond;
    wait->StartAt(reading);
    QVERIFY(timeouts.wait(5000));
    QVERIFY(walk->Counter().Read() >= reading);
    QCOMPARE(timeouts.size(), 1);
  }

  // Only the last moment asked for fires, whether sooner or later than the one it replaces.
  void aSecondStartReplacesTheFirst_data() {
    AddClockRows({{"a later one", 2 * kMillisecond}, {"a sooner one", 150 * kMillisecond}});
  }
  void aSecondStartReplacesTheFirst() {
    QFETCH(int, clock);
    QFETCH(std::int64_t, ahead);  // of the first; the second is 20 ms ahead
    auto walk = MakeClock(clock);
    auto wait = walk->NewWait();
    QSignalSpy timeouts(wait.get(), &WalkWait::timeout);
    std::int64_t readAtTimeout = 0;
    connect(wait.get(), &WalkWait::timeout, this, [&] { readAtTimeout = walk->Counter().Read(); });
    wait->StartAt(walk->Counter().Read() + ahead);
    const std::int64_t second = walk->Counter().Read() + 20 * kMillisecond;
    wait->StartAt(second);
    QVERIFY(timeouts.wait(5000));
    QVERIFY(readAtTimeout >= second);
    QVERIFY(!wait->IsActive());
    QTest::qWait(200);  // past the first moment of either
    QCOMPARE(timeouts.size(), 1);
  }

  // A walk of a hundred frames of 25 ms on the instant clock: the counter says 2.5 s have
  // passed, each frame exactly its 25 ms, and a moment already past does not turn it back.
  void theInstantClockMovesItsCounterOnlyToTheReading() {
    window_test::InstantWalkClock walk;
    auto wait = walk.NewWait();
    QSignalSpy timeouts(wait.get(), &WalkWait::timeout);
    const std::int64_t start = walk.Counter().Read();
    QCOMPARE(start, window_test::InstantCounter::kStart);
    for (int frame = 1; frame <= 100; ++frame) {
      wait->StartAt(walk.Counter().Read() + 25 * kMillisecond);
      QCOMPARE(walk.Counter().Read(), start + frame * 25 * kMillisecond);
      QVERIFY(wait->IsActive());
      QVERIFY(timeouts.wait(5000));
      QCOMPARE(timeouts.size(), frame);
      QVERIFY(!wait->IsActive());
    }
    wait->StartAt(start);
    QCOMPARE(walk.Counter().Read(), start + 100 * 25 * kMillisecond);
    QVERIFY(timeouts.wait(5000));
    QCOMPARE(timeouts.size(), 101);
  }
};

QTEST_GUILESS_MAIN(WalkClockTest)
#include "walk_clock_test.moc"

// The frame wait of the walk: it fires once, never early, whether or not its timerfd can be
// armed.
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <sys/eventfd.h>

#include <chrono>
#include <memory>

#include "platform/linux/precise_wait.h"

using zi::platform::PreciseWait;
using zi::platform::WakeLead;
using std::chrono::microseconds;

namespace {

std::unique_ptr<PreciseWait> MakeWait(bool armable) {
  // An event counter is watchable like a timer but refuses to be armed as one.
  if (!armable) return std::make_unique<PreciseWait>(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC), nullptr);
  return std::make_unique<PreciseWait>();
}

void AddCases() {
  QTest::addColumn<bool>("armable");
  QTest::newRow("its own timer") << true;
  QTest::newRow("a timer that cannot be armed") << false;
}

}  // namespace

class PreciseWaitTest : public QObject {
  Q_OBJECT

 private slots:
  void firesOnceAndNeverEarly_data() { AddCases(); }
  void firesOnceAndNeverEarly() {
    QFETCH(bool, armable);
    auto wait = MakeWait(armable);
    QSignalSpy timeouts(wait.get(), &PreciseWait::timeout);
    QElapsedTimer clock;
    clock.start();
    wait->Start(1500);
    QVERIFY(wait->IsActive());
    QVERIFY(timeouts.wait(5000));
    QVERIFY(clock.nsecsElapsed() >= 1'500'000);
    QCOMPARE(timeouts.size(), 1);
    QVERIFY(!wait->IsActive());
  }

  // Armed on an absolute moment: never before it, once, and at once for a moment already past.
  void anAbsoluteDeadlineIsNeverRunAhead_data() { AddCases(); }
  void anAbsoluteDeadlineIsNeverRunAhead() {
    QFETCH(bool, armable);
    auto wait = MakeWait(armable);
    QSignalSpy timeouts(wait.get(), &PreciseWait::timeout);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::microseconds(2500);
    wait->StartAt(deadline);
    QVERIFY(wait->IsActive());
    QVERIFY(timeouts.wait(5000));
    QVERIFY(std::chrono::steady_clock::now() >= deadline);
    QCOMPARE(timeouts.size(), 1);
    QVERIFY(!wait->IsActive());

    wait->StartAt(std::chrono::steady_clock::now() - std::chrono::milliseconds(3));
    QVERIFY(timeouts.wait(5000));
    QCOMPARE(timeouts.size(), 2);
  }

  // Taught that this machine wakes 2 ms late, the wait is armed 2 ms ahead of its moment; it
  // then wakes before the moment and must wait again rather than end early.
  void aLearntLeadNeverEndsAWaitEarly_data() { AddCases(); }
  void aLearntLeadNeverEndsAWaitEarly() {
    QFETCH(bool, armable);
    auto wait = MakeWait(armable);
    for (int i = 0; i < 20; ++i) wait->Lead().Saw(std::chrono::milliseconds(2));
    QSignalSpy timeouts(wait.get(), &PreciseWait::timeout);
    for (int round = 1; round <= 3; ++round) {
      const auto deadline = std::chrono::steady_clock::now() + microseconds(2500);
      wait->StartAt(deadline);
      QVERIFY(timeouts.wait(5000));
      QVERIFY(std::chrono::steady_clock::now() >= deadline);
      QCOMPARE(timeouts.size(), round);
      QVERIFY(!wait->IsActive());
    }
    // Every wake-up taught it something real, and a real one is far below 2 ms.
    if (armable) QVERIFY(wait->Lead().Lead() < std::chrono::milliseconds(2));
  }

  // The lead is the least lateness but one of the last sixteen wake-ups, never below zero, never
  // above the bound that tells a stall from lateness.
  void theLeadIsTheLeastButOneRecentLateness() {
    WakeLead lead;
    QCOMPARE(lead.Lead(), WakeLead::Duration::zero());
    lead.Saw(microseconds(150));
    QCOMPARE(lead.Lead(), microseconds(150));  // the only one yet
    lead.Saw(microseconds(90));
    lead.Saw(microseconds(400));
    QCOMPARE(lead.Lead(), microseconds(150));  // one quick wake-up alone does not set it
    lead.Saw(microseconds(95));
    QCOMPARE(lead.Lead(), microseconds(95));
    for (int i = 0; i < 16; ++i) lead.Saw(microseconds(120));
    QCOMPARE(lead.Lead(), microseconds(120));  // the 90 and the 95 are more than sixteen back
    lead.Saw(microseconds(-5));
    QCOMPARE(lead.Lead(), microseconds(120));
    lead.Saw(microseconds(-5));
    QCOMPARE(lead.Lead(), WakeLead::Duration::zero());
    WakeLead stalled;
    stalled.Saw(std::chrono::seconds(1));
    QCOMPARE(stalled.Lead(), WakeLead::kMost);
  }

  // A wait stopped and started again counts from the new start only.
  void aRestartReplacesTheStoppedWait_data() { AddCases(); }
  void aRestartReplacesTheStoppedWait() {
    QFETCH(bool, armable);
    auto wait = MakeWait(armable);
    QSignalSpy timeouts(wait.get(), &PreciseWait::timeout);
    wait->Start(1000);
    wait->Stop();
    QVERIFY(!wait->IsActive());
    QElapsedTimer clock;
    clock.start();
    wait->Start(30'000);
    QVERIFY(timeouts.wait(5000));
    QVERIFY(clock.nsecsElapsed() >= 30'000'000);
    QCOMPARE(timeouts.size(), 1);
  }
};

QTEST_GUILESS_MAIN(PreciseWaitTest)
#include "precise_wait_test.moc"

// The walk in the real window: forced rolls walked frame by frame on the stopwatch; each frame's
// length, the walk's total against paced frames x 25 ms, and the process's CPU time during
// the walk, from its first frame to its landing, as a share of the wall time (the roll's click
// before it is reported on its own). The bench sleeps in the event loop while the window
// walks, as a player's desktop would, so the figures are the window's alone.
// With --sound the game's sounds play (a step at each square, the dice, a card's and the jail's
// sounds) through the sound module built beside the game; without it the sound is off.
//   walk_bench [--short] [--log] [--journal] [--slow-disk] [--sound]
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <poll.h>
#include <sys/resource.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <thread>

#include <QTemporaryDir>

#include "shell/journal_file.h"
#include "shell/main_window.h"
#include "platform/process_start.h"
#include "shell/skin_button.h"
#include "shell/sound_player.h"
#include "view/geometry.h"

namespace {

// A disk that takes 20 ms over every write of the journal, counting the writes that fall
// inside a walk: the journal is written between the player's actions, never within a frame.
class SlowJournal final : public zi::shell::JournalFile {
 public:
  SlowJournal(QString folder, const zi::shell::MainWindow& window)
      : JournalFile(std::move(folder)), window_(window) {}
  bool Append(const std::vector<std::string>& lines) override {
    Slow();
    return JournalFile::Append(lines);
  }
  bool Replace(const std::string& script) override {
    Slow();
    return JournalFile::Replace(script);
  }
  bool Begin(const std::string& script) override {
    Slow();
    return JournalFile::Begin(script);
  }
  int writes = 0;
  int writesInWalk = 0;

 private:
  void Slow() {
    ++writes;
    if (window_.Walking()) ++writesInWalk;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  const zi::shell::MainWindow& window_;
};

SlowJournal* slowDisk = nullptr;

double SystemSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_stime.tv_sec + usage.ru_stime.tv_usec / 1e6;
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// What the machine itself adds to a frame: bare 25 ms waits on an absolute timerfd deadline,
// with nothing but poll() between, as late as the kernel wakes them. A frame cannot end sooner
// after its 25 ms than this.
void MachineWakeUp() {
  const int fd = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC);
  if (fd < 0) return;
  const auto now = [] {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1'000'000'000LL + t.tv_nsec;
  };
  std::vector<double> late;
  const double cpu0 = CpuSeconds();
  const long long start = now();
  for (int i = 0; i < 40; ++i) {
    const long long deadline = now() + 25'000'000;
    itimerspec when{};
    when.it_value.tv_sec = static_cast<time_t>(deadline / 1'000'000'000);
    when.it_value.tv_nsec = static_cast<long>(deadline % 1'000'000'000);
    if (timerfd_settime(fd, TFD_TIMER_ABSTIME, &when, nullptr) != 0) break;
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, -1) != 1) break;
    late.push_back((now() - deadline) / 1000.0);
    std::uint64_t expirations = 0;
    if (read(fd, &expirations, sizeof expirations) < 0) break;
  }
  const double cpu = CpuSeconds() - cpu0;
  const double seconds = (now() - start) / 1e9;
  close(fd);
  if (late.empty()) return;
  const auto [lo, hi] = std::minmax_element(late.begin(), late.end());
  std::printf("the machine's own wake-up: %zu bare 25 ms timerfd waits end min %.0f us, mean %.0f us, max %.0f us late\n",
              late.size(), *lo, std::accumulate(late.begin(), late.end(), 0.0) / late.size(), *hi);
  // The floor of a walk's CPU share on this machine: waking 40 times a second and nothing else.
  std::printf("  CPU of those bare waits %.1f ms = %.2f %% of one core\n", cpu * 1000, 100 * cpu / seconds);
}

// Rolls, then waits for every walk that follows; reports the walks' frames.
void Walk(zi::shell::MainWindow& w, const char* what, int first, int second, int card) {
  zi::Session& game = w.session();
  if (card != 0) {
    auto deck = game.State().cardDeck;
    deck[1] = static_cast<std::int16_t>(card);
    game.StackDeck(deck);
  }
  game.ForceDice(first, second);
  const std::size_t before = w.FrameLengths().size();
  const int writesBefore = slowDisk != nullptr ? slowDisk->writes : 0;
  const int inWalkBefore = slowDisk != nullptr ? slowDisk->writesInWalk : 0;
  // The walk is timed from its first frame: the click that rolls the dice, the dice shown and
  // the pause before the token sets off come before it, and are reported on their own.
  const double click0 = CpuSeconds();
  double cpu0 = 0, system0 = 0;
  QElapsedTimer wall;
  bool started = false;
  const QMetaObject::Connection start = QObject::connect(&w, &zi::shell::MainWindow::WalkStarted, [&] {
    if (started) return;
    started = true;
    cpu0 = CpuSeconds();
    system0 = SystemSeconds();
    wall.start();
  });
  // Pressed as a player does, so that the window also writes the roll to its journal.
  QTest::mouseClick(w.findChild<zi::shell::SkinButton*>("cmdRoll"), Qt::LeftButton);
  // Asleep until the walk has ended (a walk to a card may be followed by another); the
  // safety timer only keeps a walk that never comes from hanging the bench.
  while (!started || game.State().moving || w.Walking()) {
    QEventLoop loop;
    QObject::connect(&w, &zi::shell::MainWindow::WalkEnded, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
  }
  QObject::disconnect(start);
  const double click = cpu0 - click0;  // with the repaint it set going, up to the first frame
  const double seconds = wall.nsecsElapsed() / 1e9;
  const double cpu = CpuSeconds() - cpu0;
  const double system = SystemSeconds() - system0;
  std::vector<double> frames(w.FrameLengths().begin() + static_cast<long>(before), w.FrameLengths().end());
  const double total = std::accumulate(frames.begin(), frames.end(), 0.0);
  const auto [lo, hi] = std::minmax_element(frames.begin(), frames.end());
  std::printf("%s: %zu paced frames; frame min %.3f ms, mean %.3f ms, max %.3f ms (goals: min >= 25.0, mean <= 25.15)\n",
              what, frames.size(), *lo / 1000, total / frames.size() / 1000, *hi / 1000);
  std::printf("  frames' total %.1f ms against %zu x 25 ms = %.1f ms; wall time %.1f ms\n", total / 1000,
              frames.size(), frames.size() * 25.0, seconds * 1000);
  std::printf("  CPU (user + system) %.1f ms = %.2f %% of one core during the walk (goal <= 1.5 %%)\n", cpu * 1000,
              100 * cpu / seconds);
  std::printf("  CPU before the walk (the click that rolled, its repaint, the pause): %.1f ms\n", click * 1000);
  // The kernel's share: waking up, the X connection, the timer.
  std::printf("  of which in the kernel %.1f ms\n", system * 1000);
  if (slowDisk != nullptr) {
    const auto late = std::count_if(frames.begin(), frames.end(), [](double f) { return f > 25150; });
    std::printf("  journal writes: %d inside the walk, %d in all, each 20 ms; frames over 25.15 ms: %ld\n",
                slowDisk->writesInWalk - inWalkBefore, slowDisk->writes - writesBefore, static_cast<long>(late));
  }
  // Next player, so that the next forced roll is a fresh turn.
  if (game.Ui().cmdNext.visible) {
    game.Apply(zi::act::PressNext{});
    w.SyncWithRules();
  }
}

}  // namespace

int main(int argc, char** argv) {
  // As the game starts, so the frames measured are the game's.
  zi::platform::ProcessStart start;
  QApplication app(argc, argv);
  start.Ready();
  zi::MemorySettings settings;
  // With --log the game log is open beside the window and follows every frame.
  if (QCoreApplication::arguments().contains(QStringLiteral("--log"))) {
    settings.Write("ZembaronINT", "Settings", "LogWindow", "1");
  }
  const bool sound = QCoreApplication::arguments().contains(QStringLiteral("--sound"));
  settings.Write("ZembaronINT", "Settings", "Sound", sound ? "1" : "0");
  zi::FixedLocale locale("English");
  QTemporaryDir state;  // made before the window, so that it outlives the journal's lock in it
  zi::shell::MainWindow window(settings, locale, nullptr,
                               std::make_unique<zi::shell::ModuleSoundPort>(QStringList{ZEMBARON_SOUND_MODULE}));
  window.RecordFrameLengths();
  // With --journal the game is kept in a folder of its own, every action flushed to the disk,
  // to show that the journal's writes cost no frame.
  // With --slow-disk every write of that journal takes 20 ms more.
  const bool slow = QCoreApplication::arguments().contains(QStringLiteral("--slow-disk"));
  const bool journal = slow || QCoreApplication::arguments().contains(QStringLiteral("--journal"));
  if (slow) {
    auto disk = std::make_unique<SlowJournal>(state.path(), window);
    slowDisk = disk.get();
    window.KeepJournal(std::move(disk));
  } else if (journal) {
    window.KeepJournal(std::make_unique<zi::shell::JournalFile>(state.path()));
  }
  window.StartUp(1);
  if (!QTest::qWaitForWindowExposed(&window)) std::fprintf(stderr, "the window was not shown\n");
  if (QCoreApplication::arguments().contains(QStringLiteral("--log")) &&
      !QTest::qWaitFor([&] { return window.findChild<QWidget*>("logPanel") != nullptr; }, 5000)) {
    std::fprintf(stderr, "the log did not open\n");
  }
  window.session().Apply(zi::act::PressStart{});
  window.SyncWithRules();
  std::printf("platform: %s, device pixel ratio %.2f, sound %s, journal %s\n", qPrintable(QGuiApplication::platformName()),
              window.devicePixelRatioF(), sound ? "on" : "off", !journal ? "not kept"
              : slow  ? "kept, each action flushed to a disk that takes 20 ms more per write"
                      : "kept, each action flushed to the disk");
  MachineWakeUp();
  Walk(window, "a 6 from GO (player 1)", 2, 4, 0);
  if (QCoreApplication::arguments().contains(QStringLiteral("--short"))) return 0;
  // Player 2 from GO to square 8, whose card sends him to jail: 37 squares back.
  Walk(window, "to square 8, then to jail (player 2)", 3, 4, 11);
  return 0;
}

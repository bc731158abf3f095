// The walk in the real window: forced rolls walked frame by frame on the stopwatch; each frame's
// length, the walk's total against paced frames x 25 ms, and the process's CPU time during
// the walk as a share of the wall time.
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <numeric>

#include <QTemporaryDir>

#include "shell/journal_file.h"
#include "shell/main_window.h"
#include "shell/precise_wait.h"
#include "shell/skin_button.h"
#include "view/geometry.h"

namespace {

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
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
  const double cpu0 = CpuSeconds();
  QElapsedTimer wall;
  wall.start();
  // Pressed as a player does, so that the window also writes the roll to its journal.
  QTest::mouseClick(w.findChild<zi::shell::SkinButton*>("cmdRoll"), Qt::LeftButton);
  while (game.State().moving || w.Walking()) QTest::qWait(1);
  const double seconds = wall.nsecsElapsed() / 1e9;
  const double cpu = CpuSeconds() - cpu0;
  std::vector<double> frames(w.FrameLengths().begin() + static_cast<long>(before), w.FrameLengths().end());
  const double total = std::accumulate(frames.begin(), frames.end(), 0.0);
  const auto [lo, hi] = std::minmax_element(frames.begin(), frames.end());
  std::printf("%s: %zu paced frames; frame min %.3f ms, mean %.3f ms, max %.3f ms (goals: min >= 25.0, mean <= 25.5)\n",
              what, frames.size(), *lo / 1000, total / frames.size() / 1000, *hi / 1000);
  std::printf("  frames' total %.1f ms against %zu x 25 ms = %.1f ms; wall time %.1f ms\n", total / 1000,
              frames.size(), frames.size() * 25.0, seconds * 1000);
  std::printf("  CPU (user + system) %.1f ms = %.2f %% of one core during the walk (goal <= 3 %%)\n", cpu * 1000,
              100 * cpu / seconds);
  // Next player, so that the next forced roll is a fresh turn.
  if (game.Ui().cmdNext.visible) {
    game.Apply(zi::act::PressNext{});
    w.SyncWithRules();
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // As the game does at start-up, so the frames measured are the game's.
  zi::shell::PreciseWait::TightenTimerSlack();
  zi::view::LoadGameFonts();
  zi::MemorySettings settings;
  // With --log the game log is open beside the window and follows every frame.
  if (QCoreApplication::arguments().contains(QStringLiteral("--log"))) {
    settings.Write("ZembaronINT", "Settings", "LogWindow", "1");
  }
  zi::FixedLocale locale("English");
  zi::shell::MainWindow window(settings, locale);
  // With --journal the game is kept in a folder of its own, every action flushed to the disk,
  // to show that the journal's writes cost no frame.
  QTemporaryDir state;
  const bool journal = QCoreApplication::arguments().contains(QStringLiteral("--journal"));
  if (journal) window.KeepJournal(std::make_unique<zi::shell::JournalFile>(state.path()));
  window.StartUp(1);
  if (!QTest::qWaitForWindowExposed(&window)) std::fprintf(stderr, "the window was not shown\n");
  if (QCoreApplication::arguments().contains(QStringLiteral("--log")) &&
      !QTest::qWaitFor([&] { return window.findChild<QWidget*>("logWindow") != nullptr; }, 5000)) {
    std::fprintf(stderr, "the log did not open\n");
  }
  window.session().Apply(zi::act::PressStart{});
  window.SyncWithRules();
  std::printf("platform: %s, device pixel ratio %.2f, journal %s\n", qPrintable(QGuiApplication::platformName()),
              window.devicePixelRatioF(), journal ? "kept, each action flushed to the disk" : "not kept");
  Walk(window, "a 6 from GO (player 1)", 2, 4, 0);
  if (QCoreApplication::arguments().contains(QStringLiteral("--short"))) return 0;
  // Player 2 from GO to square 8, whose card sends him to jail: 37 squares back.
  Walk(window, "to square 8, then to jail (player 2)", 3, 4, 11);
  return 0;
}

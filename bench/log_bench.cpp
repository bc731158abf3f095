// The game log over a long game, in the real window: opening a game of 1,000 turns with the log
// open, an action's new lines, and an undo and a redo that take lines back and bring them again,
// each timed with the list's layout that follows it, against the same window with the log closed.
// Medians over the runs.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "shell/log_panel.h"
#include "shell/main_window.h"
#include "platform/process_start.h"
#include "view/geometry.h"
#include "view/story_log.h"

#include "thousand_turns.h"

namespace {

// Milliseconds of `work` and of the event loop's round after it, where the list lays out. Kept
// out of line so that callgrind can count each step alone (--toggle-collect and --dump-after on
// it: the fifth dump of a run is the open with the log open).
[[gnu::noinline]] double Timed(const std::function<void()>& work) {
  QElapsedTimer timer;
  timer.start();
  work();
  QCoreApplication::processEvents();
  return timer.nsecsElapsed() / 1e6;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

struct Window {
  zi::MemorySettings settings;
  zi::FixedLocale locale{"English"};
  std::unique_ptr<zi::shell::MainWindow> w;
  explicit Window(bool log, bool chart = false) {
    if (log) settings.Write("ZembaronINT", "Settings", "LogWindow", "1");
    if (chart) settings.Write("ZembaronINT", "Settings", "LogTab", "1");
    w = std::make_unique<zi::shell::MainWindow>(settings, locale);
    w->StartUp(1);
    if (!QTest::qWaitForWindowExposed(w.get())) std::fprintf(stderr, "the window was not shown\n");
    // A log remembered open opens once the board has been painted.
    const auto open = [this] {
      const auto* window = w->findChild<zi::shell::LogPanel*>("logPanel");
      return window != nullptr && window->isVisible();
    };
    if (log && !QTest::qWaitFor(open, 5000)) std::fprintf(stderr, "the log did not open\n");
  }
};

}  // namespace

int main(int argc, char** argv) {
  zi::platform::ProcessStart start;  // as the game starts
  QApplication app(argc, argv);
  start.Ready();
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  QTemporaryDir folder;
  const QString path = folder.path() + "/long.zembaron";
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write(QByteArray::fromStdString(zi::bench::ThousandTurnJournal()));
  }
  std::vector<double> open[2], action[2], undo[2], redo[2];
  int rows = 0;
  for (int run = 0; run < runs; ++run) {
    for (const bool log : {false, true}) {
      Window window(log);
      zi::shell::MainWindow& w = *window.w;
      open[log].push_back(Timed([&] {
        if (w.OpenGame(path)) std::fprintf(stderr, "the game did not open\n");
      }));
      if (log) rows = w.findChild<zi::shell::LogPanel*>("logPanel")->List()->Model()->rowCount();
      std::string error;
      action[log].push_back(Timed([&] {
        w.session().RunLine(w.session().Ui().cmdRoll.visible ? "roll" : "next", error);
        w.SyncWithRules();
      }));
      undo[log].push_back(Timed([&] { w.Undo(); }));
      redo[log].push_back(Timed([&] { w.Redo(); }));
    }
  }
  // The log open on its capital chart: New Game on the long game and undo and redo across it,
  // each step with the chart drawn again after it. The worst of every step of every run.
  std::vector<double> chartOpen, chartNew, chartUndo, chartRedo;
  for (int run = 0; run < runs; ++run) {
    Window window(true, true);
    zi::shell::MainWindow& w = *window.w;
    chartOpen.push_back(Timed([&] {
      if (w.OpenGame(path)) std::fprintf(stderr, "the game did not open\n");
    }));
    const auto* log = w.findChild<zi::shell::LogPanel*>("logPanel");
    if (log == nullptr || log->Chart() == nullptr) std::fprintf(stderr, "the chart was not shown\n");
    std::string error;
    chartNew.push_back(Timed([&] {
      w.session().RunLine("newgame", error);
      w.SyncWithRules();
    }));
    chartUndo.push_back(Timed([&] { w.Undo(); }));
    chartRedo.push_back(Timed([&] { w.Redo(); }));
  }
  const auto worst = [](const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); };
  std::printf("the log open on its capital chart; median and worst of %d runs\n", runs);
  std::printf("  chart, open the game: %7.2f ms, worst %7.2f ms\n", Median(chartOpen), worst(chartOpen));
  std::printf("  chart, new game:      %7.2f ms, worst %7.2f ms\n", Median(chartNew), worst(chartNew));
  std::printf("  chart, undo:          %7.2f ms, worst %7.2f ms\n", Median(chartUndo), worst(chartUndo));
  std::printf("  chart, redo:          %7.2f ms, worst %7.2f ms\n", Median(chartRedo), worst(chartRedo));
  std::printf("a game of 1,000 turns, %d lines in the log; medians of %d runs, log closed -> open\n", rows, runs);
  std::printf("  open the game:  %7.2f ms -> %7.2f ms\n", Median(open[0]), Median(open[1]));
  std::printf("  an action:      %7.2f ms -> %7.2f ms\n", Median(action[0]), Median(action[1]));
  std::printf("  undo:           %7.2f ms -> %7.2f ms\n", Median(undo[0]), Median(undo[1]));
  std::printf("  redo:           %7.2f ms -> %7.2f ms\n", Median(redo[0]), Median(redo[1]));
  return 0;
}

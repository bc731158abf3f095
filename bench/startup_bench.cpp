// Start-up and memory of the game's window against a bare Qt window of the same size, measured
// in the same run: time from launch to the first painted frame, VmRSS and VmHWM one second
// after it, as medians over the runs and as ratios to the bare window; then the game's memory
// with its game log open (remembered open in its settings), and with the log open on its capital
// chart over a game of 1,000 turns, against the same bare window. Every
// launch gets fresh, empty settings and state folders of its own, so that no game kept by an
// earlier run, nor the user's own, is resumed, locked or written.
//   startup_bench GAME BARE_WINDOW [RUNS]
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <cstdlib>
#include <ctime>
#include <sstream>
#include <string>
#include <vector>

#include "thousand_turns.h"

extern char** environ;

namespace {

struct Sample {
  double startupMs = 0;
  double settledMs = 0;  // the last paint within a second of the first
  double rssMiB = 0;
  double hwmMiB = 0;
};

long long NowNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// What a launch shows beside the board: nothing, the game log, or the log on its capital chart
// with a game of 1,000 turns opened.
enum class Log { Closed, Open, Chart };

// Fresh XDG_CONFIG_HOME and XDG_STATE_HOME for one launch, removed after it, with the settings
// that open the log as `log` asks, and the long game's file where it asks for one.
class FreshFolders {
 public:
  explicit FreshFolders(Log log) {
    char name[] = "/tmp/startup_bench-XXXXXX";
    if (mkdtemp(name) == nullptr) return;
    root_ = name;
    std::filesystem::create_directories(root_ / "config");
    std::filesystem::create_directories(root_ / "state");
    if (log == Log::Open) std::ofstream(root_ / "config" / "ZembaronINT.conf") << "[Settings]\nLogWindow=1\n";
    if (log == Log::Chart) {
      std::ofstream(root_ / "config" / "ZembaronINT.conf") << "[Settings]\nLogWindow=1\nLogTab=1\n";
      game_ = root_ / "long.zembaron";
      static const std::string journal = zi::bench::ThousandTurnJournal();
      std::ofstream(game_) << journal;
    }
    setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
    setenv("XDG_STATE_HOME", (root_ / "state").c_str(), 1);
  }
  // The saved game to open, or empty.
  const std::filesystem::path& Game() const { return game_; }
  ~FreshFolders() {
    std::error_code ignored;
    if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
  }
  bool Made() const { return !root_.empty(); }

 private:
  std::filesystem::path root_;
  std::filesystem::path game_;
};

bool Run(const char* program, Sample& sample, Log log = Log::Closed) {
  const FreshFolders folders(log);
  if (!folders.Made()) return false;
  int out[2];
  if (pipe(out) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  char* argv[] = {const_cast<char*>(program), folders.Game().empty() ? nullptr : const_cast<char*>(folders.Game().c_str()),
                  nullptr};
  pid_t pid = 0;
  const long long start = NowNs();
  const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) return false;
  std::string text;
  char buffer[512];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  std::istringstream lines(text);
  std::string key;
  bool painted = false;
  while (lines >> key) {
    if (key == "first-paint-ns") {
      long long at = 0;
      lines >> at;
      sample.startupMs = (at - start) / 1e6;
      painted = true;
    } else if (key == "last-paint-ns") {
      long long at = 0;
      lines >> at;
      sample.settledMs = (at - start) / 1e6;
    } else if (key == "VmRSS:" || key == "VmHWM:") {
      double kb = 0;
      lines >> kb;
      (key == "VmRSS:" ? sample.rssMiB : sample.hwmMiB) = kb / 1024.0;
    }
  }
  return painted && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : (v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: startup_bench GAME BARE_WINDOW [RUNS]\n");
    return 2;
  }
  const int runs = argc > 3 ? std::atoi(argv[3]) : 10;
  setenv("ZEMBARON_BENCH_FIRST_PAINT", "1", 1);
  std::vector<Sample> game, bare;
  for (int i = 0; i < runs; ++i) {
    // Alternating, so that both see the same machine load and caches.
    Sample g, b;
    if (!Run(argv[1], g) || !Run(argv[2], b)) {
      std::fprintf(stderr, "a run failed\n");
      return 1;
    }
    game.push_back(g);
    bare.push_back(b);
  }
  std::vector<Sample> logged, charted;
  for (int i = 0; i < runs; ++i) {
    Sample g, c;
    if (!Run(argv[1], g, Log::Open) || !Run(argv[1], c, Log::Chart)) {
      std::fprintf(stderr, "a run with the log open failed\n");
      return 1;
    }
    logged.push_back(g);
    charted.push_back(c);
  }
  auto column = [](const std::vector<Sample>& s, double Sample::*field) {
    std::vector<double> v;
    for (const Sample& x : s) v.push_back(x.*field);
    return Median(v);
  };
  const double gs = column(game, &Sample::startupMs), bs = column(bare, &Sample::startupMs);
  const double gl = column(game, &Sample::settledMs), bl = column(bare, &Sample::settledMs);
  const double gr = column(game, &Sample::rssMiB), br = column(bare, &Sample::rssMiB);
  const double gh = column(game, &Sample::hwmMiB), bh = column(bare, &Sample::hwmMiB);
  std::printf("runs: %d (medians)\n", runs);
  std::printf("start-up to first paint: game %.1f ms, bare window %.1f ms, ratio %.2f (goal <= 1.4)\n", gs, bs, gs / bs);
  std::printf("window settled (its last paint within 1 s of the first): game %.1f ms, bare window %.1f ms, ratio %.2f "
              "(goal <= 1.4)\n", gl, bl, gl / bl);
  std::printf("VmRSS after 1 s: game %.1f MiB, bare window %.1f MiB, difference %+.1f MiB (goal <= +15)\n", gr, br, gr - br);
  std::printf("VmHWM after 1 s: game %.1f MiB, bare window %.1f MiB, difference %+.1f MiB\n", gh, bh, gh - bh);
  const double lr = column(logged, &Sample::rssMiB);
  std::printf("VmRSS with the game log open after 1 s: game %.1f MiB, bare window %.1f MiB, difference %+.1f MiB "
              "(the chart's tab not shown)\n", lr, br, lr - br);
  const double cr = column(charted, &Sample::rssMiB);
  std::printf("VmRSS with the log and chart shown: game %.1f MiB, bare window %.1f MiB, difference %+.1f MiB "
              "(goal <= +30; a game of 1,000 turns open, the log on its capital chart)\n", cr, br, cr - br);
  return 0;
}

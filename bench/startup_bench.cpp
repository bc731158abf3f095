// Start-up and memory of the game's window against a bare Qt window of the same size, measured
// in the same run and from the X server's side (screen_watch.h): from launch to the window's
// first whole frame, the last change of its pixels before they stood still for 400 ms, and to the
// window's mapping, as medians with their spread over alternating launches, and the ratio of the
// medians; VmRSS and VmHWM one second after that frame, read from outside; then the game's memory
// with its game log open (remembered open in its settings), and with the log open on its capital
// chart over a game of 1,000 turns, against the same bare window. Every launch gets fresh, empty
// settings and state folders of its own, so that no game kept by an earlier run, nor the user's
// own, is resumed, locked or written. The programs find a session message bus as on a desktop:
// the one given in DBUS_SESSION_BUS_ADDRESS, else a dbus-daemon started for the run.
//   startup_bench GAME BARE_WINDOW [RUNS]
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "screen_watch.h"
#include "thousand_turns.h"

extern char** environ;

namespace {

struct Sample {
  zi::bench::ScreenSample screen;
  double rssMiB = 0;
  double hwmMiB = 0;
};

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

// A session message bus for the programs, as a desktop has one: the one given, else a
// dbus-daemon of the run's own, ended with it.
class SessionBus {
 public:
  SessionBus() {
    if (const char* given = std::getenv("DBUS_SESSION_BUS_ADDRESS"); given != nullptr && *given != '\0') {
      std::printf("session bus: the one given (%s)\n", given);
      return;
    }
    int out[2];
    if (pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // It says on every start that it may not raise its file limit, which is no matter here.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>("dbus-daemon"), const_cast<char*>("--session"), const_cast<char*>("--nofork"),
                    const_cast<char*>("--print-address=1"), nullptr};
    const int spawned = posix_spawnp(&pid_, "dbus-daemon", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string address;
    char c = 0;
    while (spawned == 0 && read(out[0], &c, 1) == 1 && c != '\n') address += c;
    close(out[0]);
    if (spawned != 0 || address.empty()) {
      if (spawned == 0) End();
      pid_ = 0;
      std::printf("session bus: none (dbus-daemon could not be started); the programs look for one in vain\n");
      return;
    }
    setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    std::printf("session bus: a dbus-daemon started for the run\n");
  }
  ~SessionBus() { End(); }
  SessionBus(const SessionBus&) = delete;
  SessionBus& operator=(const SessionBus&) = delete;

 private:
  void End() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }
  pid_t pid_ = 0;
};

// Ends a launched program: asked first, as a desktop's close would, then forced.
bool End(pid_t pid) {
  kill(pid, SIGTERM);
  for (int i = 0; i < 500; ++i) {
    int status = 0;
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) return (WIFEXITED(status) && WEXITSTATUS(status) == 0) || (WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return false;
}

bool Run(zi::bench::ScreenWatch& watch, const char* program, Sample& sample, Log log = Log::Closed) {
  const FreshFolders folders(log);
  if (!folders.Made()) return false;
  char* argv[] = {const_cast<char*>(program), folders.Game().empty() ? nullptr : const_cast<char*>(folders.Game().c_str()),
                  nullptr};
  const double start = zi::bench::NowMs();
  sample.screen = watch.Launch(argv);
  const zi::bench::ScreenSample& s = sample.screen;
  if (s.pid <= 0) {
    std::fprintf(stderr, "%s: %s\n", program, s.error.c_str());
    return false;
  }
  bool ok = s.error.empty();
  if (!ok) std::fprintf(stderr, "%s: %s\n", program, s.error.c_str());
  // The memory one second after the first whole frame.
  const double readAt = start + s.frameMs + 1000;
  if (const double wait = readAt - zi::bench::NowMs(); wait > 0) {
    std::this_thread::sleep_for(std::chrono::microseconds(static_cast<long long>(wait * 1000)));
  }
  std::ifstream status("/proc/" + std::to_string(s.pid) + "/status");
  bool read = false;
  for (std::string line; std::getline(status, line);) {
    std::istringstream fields(line);
    std::string key;
    double kb = 0;
    fields >> key >> kb;
    if (key == "VmRSS:") sample.rssMiB = kb / 1024.0, read = true;
    if (key == "VmHWM:") sample.hwmMiB = kb / 1024.0;
  }
  if (!read) {
    std::fprintf(stderr, "%s: gone before its memory was read\n", program);
    ok = false;
  }
  if (!End(s.pid)) {
    std::fprintf(stderr, "%s: did not end cleanly when asked\n", program);
    ok = false;
  }
  return ok;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : (v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2);
}

struct Spread {
  double median = 0, min = 0, max = 0;
};

Spread Of(const std::vector<double>& v) {
  if (v.empty()) return {};
  return {Median(v), *std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end())};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: startup_bench GAME BARE_WINDOW [RUNS]\n");
    return 2;
  }
  const int runs = argc > 3 ? std::atoi(argv[3]) : 10;
  zi::bench::ScreenWatch watch;
  if (!watch.Error().empty()) {
    std::fprintf(stderr, "startup_bench: %s\n", watch.Error().c_str());
    return 1;
  }
  const SessionBus bus;
  std::fflush(stdout);
  std::vector<Sample> game, bare;
  for (int i = 0; i < runs; ++i) {
    // Alternating, so that both see the same machine load and caches.
    Sample g, b;
    if (!Run(watch, argv[1], g) || !Run(watch, argv[2], b)) {
      std::fprintf(stderr, "a run failed\n");
      return 1;
    }
    std::printf("launch %d: game mapped %.1f ms, whole frame %.1f ms (%d changes); bare window mapped %.1f ms, "
                "whole frame %.1f ms (%d changes)\n",
                i + 1, g.screen.mapMs, g.screen.frameMs, g.screen.damages, b.screen.mapMs, b.screen.frameMs,
                b.screen.damages);
    std::fflush(stdout);
    game.push_back(g);
    bare.push_back(b);
  }
  std::vector<Sample> logged, charted;
  for (int i = 0; i < runs; ++i) {
    Sample g, c;
    if (!Run(watch, argv[1], g, Log::Open) || !Run(watch, argv[1], c, Log::Chart)) {
      std::fprintf(stderr, "a run with the log open failed\n");
      return 1;
    }
    logged.push_back(g);
    charted.push_back(c);
  }
  auto column = [](const std::vector<Sample>& s, auto field) {
    std::vector<double> v;
    for (const Sample& x : s) v.push_back(field(x));
    return Of(v);
  };
  auto frame = [](const Sample& x) { return x.screen.frameMs; };
  auto map = [](const Sample& x) { return x.screen.mapMs; };
  auto rss = [](const Sample& x) { return x.rssMiB; };
  auto hwm = [](const Sample& x) { return x.hwmMiB; };
  const Spread gf = column(game, frame), bf = column(bare, frame);
  const Spread gm = column(game, map), bm = column(bare, map);
  std::printf("runs: %d alternating launches of each (medians, min - max)\n", runs);
  std::printf("first whole frame (launch to the window's last change before 400 ms of stillness, seen by the X server): "
              "game %.1f ms (%.1f - %.1f), bare window %.1f ms (%.1f - %.1f), ratio %.2f (goal <= 1.4)\n",
              gf.median, gf.min, gf.max, bf.median, bf.min, bf.max, gf.median / bf.median);
  std::printf("window mapped: game %.1f ms (%.1f - %.1f), bare window %.1f ms (%.1f - %.1f), ratio %.2f\n", gm.median,
              gm.min, gm.max, bm.median, bm.min, bm.max, gm.median / bm.median);
  const double gr = column(game, rss).median, br = column(bare, rss).median;
  const double gh = column(game, hwm).median, bh = column(bare, hwm).median;
  std::printf("VmRSS after 1 s: game %.1f MiB, bare window %.1f MiB, difference %+.1f MiB (goal <= +15)\n", gr, br, gr - br);
  std::printf("VmHWM after 1 s: game %.1f MiB, bare window %.1f MiB, difference %+.1f MiB\n", gh, bh, gh - bh);
  const double lr = column(logged, rss).median;
  std::printf("VmRSS with the game log open after 1 s: game %.1f MiB, bare window %.1f MiB, difference %+.1f MiB "
              "(the chart's tab not shown)\n", lr, br, lr - br);
  const double cr = column(charted, rss).median;
  std::printf("VmRSS with the log and chart shown: game %.1f MiB, bare window %.1f MiB, difference %+.1f MiB "
              "(goal <= +30; a game of 1,000 turns open, the log on its capital chart)\n", cr, br, cr - br);
  return 0;
}

// Start-up and memory of the game's window against a bare Qt window of the same size, measured
// in the same run: time from launch to the first painted frame, VmRSS and VmHWM one second
// after it, as medians over the runs and as ratios to the bare window.
//   startup_bench GAME BARE_WINDOW [RUNS]
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Sample {
  double startupMs = 0;
  double rssMiB = 0;
  double hwmMiB = 0;
};

long long NowNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

bool Run(const char* program, Sample& sample) {
  int out[2];
  if (pipe(out) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  char* argv[] = {const_cast<char*>(program), nullptr};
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
  auto column = [](const std::vector<Sample>& s, double Sample::*field) {
    std::vector<double> v;
    for (const Sample& x : s) v.push_back(x.*field);
    return Median(v);
  };
  const double gs = column(game, &Sample::startupMs), bs = column(bare, &Sample::startupMs);
  const double gr = column(game, &Sample::rssMiB), br = column(bare, &Sample::rssMiB);
  const double gh = column(game, &Sample::hwmMiB), bh = column(bare, &Sample::hwmMiB);
  std::printf("runs: %d (medians)\n", runs);
  std::printf("start-up to first paint: game %.1f ms, bare window %.1f ms, ratio %.2f (goal <= 1.5)\n", gs, bs, gs / bs);
  std::printf("VmRSS after 1 s: game %.1f MiB, bare window %.1f MiB, difference %+.1f MiB (goal <= +15)\n", gr, br, gr - br);
  std::printf("VmHWM after 1 s: game %.1f MiB, bare window %.1f MiB, difference %+.1f MiB\n", gh, bh, gh - bh);
  return 0;
}

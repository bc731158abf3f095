// screen_watch: one launch of a program watched from the X server's side, for looking at one
// program by hand: when its window was mapped, its first and last change of pixels before
// 400 ms of stillness, and how many changes there were; the launch's moment on CLOCK_MONOTONIC,
// to set beside what the program itself writes to its output, which goes to the file OUT when
// given. The program is ended after.
//   screen_watch [--out OUT] PROGRAM [ARGUMENTS...]
#include <signal.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstring>

#include "screen_watch.h"

int main(int argc, char** argv) {
  const char* out = "/dev/null";
  if (argc > 2 && std::strcmp(argv[1], "--out") == 0) {
    out = argv[2];
    argv += 2;
    argc -= 2;
  }
  if (argc < 2) {
    std::fprintf(stderr, "usage: screen_watch [--out OUT] PROGRAM [ARGUMENTS...]\n");
    return 2;
  }
  zi::bench::ScreenWatch watch;
  if (!watch.Error().empty()) {
    std::fprintf(stderr, "screen_watch: %s\n", watch.Error().c_str());
    return 1;
  }
  const zi::bench::ScreenSample s = watch.Launch(argv + 1, out);
  if (s.pid > 0) {
    kill(s.pid, SIGTERM);
    waitpid(s.pid, nullptr, 0);
  }
  std::printf("launched at %.3f ms, mapped %.1f ms, first change %.1f ms, last change %.1f ms, %d changes%s%s\n", s.launchedAt, s.mapMs,
              s.firstDamageMs, s.frameMs, s.damages, s.error.empty() ? "" : ": ", s.error.c_str());
  return s.error.empty() ? 0 : 1;
}

#pragma once
// Start-up as the display server sees it: launches a program and watches, from a connection of
// its own to the X server, for the program's top-level window to be mapped and for every change
// of that window's pixels (the Damage extension). The launch's figure is the last change before
// the window has stood still for a while: the first whole frame the user sees, however the
// program gets there and whatever it does or reports after. Nothing in the program helps.
#include <sys/types.h>

#include <string>

namespace zi::bench {

struct ScreenSample {
  pid_t pid = 0;            // still running: the caller reads what it wants and ends it
  double launchedAt = 0;    // NowMs() at the launch
  double mapMs = 0;         // launch -> the top-level window mapped
  double firstDamageMs = 0;  // launch -> its first change of pixels
  double frameMs = 0;       // launch -> its last change before the stillness
  int damages = 0;          // changes seen up to then (raw rectangles)
  std::string error;        // empty when the figures hold
};

class ScreenWatch {
 public:
  // Connects to $DISPLAY; Error() says why not.
  ScreenWatch();
  ~ScreenWatch();
  ScreenWatch(const ScreenWatch&) = delete;
  ScreenWatch& operator=(const ScreenWatch&) = delete;
  const std::string& Error() const { return error_; }

  // Launches argv (argv[0] a path) with the process's environment, its stdout to the file
  // `out`, and watches until the window has not changed for stillMs after a change, or capMs
  // after launch.
  ScreenSample Launch(char* const argv[], const char* out = "/dev/null", double stillMs = 400, double capMs = 5000);

 private:
  struct Connection;
  Connection* x_ = nullptr;
  std::string error_;
};

// CLOCK_MONOTONIC in ms.
double NowMs();

}  // namespace zi::bench

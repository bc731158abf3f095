#include "platform/restart.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace zi::platform {
namespace {

// The size a restart was asked for travels with it, so that it holds even where the settings
// cannot be written.
constexpr const char* kRestartSize = "ZEMBARON_RESTART_SIZE";

}  // namespace

std::optional<int> TakeRestartSize() {
  const char* asked = std::getenv(kRestartSize);
  if (asked == nullptr) return std::nullopt;
  const int percent = std::atoi(asked);
  unsetenv(kRestartSize);
  return percent;
}

// The same program again, over the game kept in the journal, which comes back where it was: the
// same process, so whoever started the game (a desktop session, a script) still has it.
void StartAgainAtSize(const char* program, int percent) {
  setenv(kRestartSize, std::to_string(percent).c_str(), 1);
  char* const arguments[] = {const_cast<char*>(program), nullptr};
  execv("/proc/self/exe", arguments);
  std::fprintf(stderr, "zembaron: cannot start again at the new size: %s\n", std::strerror(errno));
  std::exit(1);
}

void EndNow(int status) { _exit(status); }

}  // namespace zi::platform

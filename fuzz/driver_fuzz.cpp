// Fuzz target: any byte string fed to the text driver ends in a clear error or a valid run,
// and a valid run keeps every rule of the game.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <istream>
#include <ostream>

#include "cli/driver.h"
#include "still_counter.h"

namespace {

class Sink final : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// The input read where the fuzzer put it, without a copy: a read past its end is then a
// read past the fuzzer's buffer, which the address sanitizer reports.
class InputBytes final : public std::streambuf {
 public:
  InputBytes(const std::uint8_t* data, std::size_t size) {
    char* begin = const_cast<char*>(reinterpret_cast<const char*>(data));
    setg(begin, begin, begin + size);
  }
};

// The session as the driver starts its own, with seed 1: started up, its window shown and the
// start-up's events taken. Every input starts from a copy of it; a start-up of its own was a
// fifth of each run.
struct StartedUp {
  zi::MemorySettings settings;
  zi::FixedLocale locale;
  zi::fuzz::StillCounter counter;
  zi::Session session{settings, locale, counter};
  StartedUp() {
    session.StartUp(1);
    session.ShowWindow();
    session.TakeEvents();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static StartedUp start;
  Sink sink;
  std::ostream out(&sink);
  InputBytes bytes(data, size);
  std::istream in(&bytes);
  zi::MemorySettings settings = start.settings;
  zi::Session session(start.session, settings);
  zi::cli::Driver driver(out, session, /*takeEvents=*/true);
  const int status = driver.Run(in, out, /*check=*/true);
  if (status == 1) std::abort();  // a rule of the game was broken
  return 0;
}

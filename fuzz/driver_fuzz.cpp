// Fuzz target: any byte string fed to the text driver ends in a clear error or a valid run,
// and a valid run keeps every rule of the game.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <istream>
#include <ostream>

#include "cli/driver.h"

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

// The text driver never reads the walk's stopwatch; a counter that only counts spares every
// input the two thousand clock readings with which start-up, and every undo that replays from
// it, measures what a reading costs. The run no longer depends on the clock either.
class CountingCounter final : public zi::PerformanceCounter {
 public:
  bool Frequency(std::int64_t& countsPerSecond) override {
    countsPerSecond = 1'000'000;
    return true;
  }
  std::int64_t Read() override { return ++count_; }

 private:
  std::int64_t count_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Sink sink;
  std::ostream out(&sink);
  InputBytes bytes(data, size);
  std::istream in(&bytes);
  // A session started up as the driver starts its own, with seed 1, over the counter above.
  zi::MemorySettings settings;
  zi::FixedLocale locale;
  CountingCounter counter;
  zi::Session session(settings, locale, counter);
  session.StartUp(1);
  session.ShowWindow();
  session.TakeEvents();
  zi::cli::Driver driver(out, session, /*takeEvents=*/true);
  const int status = driver.Run(in, out, /*check=*/true);
  if (status == 1) std::abort();  // a rule of the game was broken
  return 0;
}

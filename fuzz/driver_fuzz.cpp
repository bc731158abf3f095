// Fuzz target: any byte string fed to the text driver ends in a clear error or a valid run,
// and a valid run keeps every rule of the game.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "cli/driver.h"

namespace {

class Sink final : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Sink sink;
  std::ostream out(&sink);
  std::ostream err(&sink);
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  zi::cli::Driver driver(out, 1);
  const int status = driver.Run(in, err, /*check=*/true);
  if (status == 1) std::abort();  // a rule of the game was broken
  return 0;
}

// zembaron-cli: plays scripted games through the rules core, for replays, tests and bug reports.
#include <chrono>
#include <charconv>
#include <fstream>
#include <iostream>
#include <string_view>

#include "cli/driver.h"

namespace {

int Usage(std::string_view problem) {
  std::cerr << "error: " << problem << "\n"
            << "usage: zembaron-cli [--seed N] [SCRIPT]\n"
            << "Reads commands from SCRIPT, or from standard input without one.\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t seed = static_cast<std::uint64_t>(
      std::chrono::system_clock::now().time_since_epoch().count());
  const char* scriptPath = nullptr;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--seed") {
      if (i + 1 >= argc) return Usage("--seed needs a number");
      const std::string_view value = argv[++i];
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seed);
      if (error != std::errc{} || end != value.data() + value.size()) {
        return Usage("--seed needs a whole number from 0 to 18446744073709551615");
      }
    } else if (arg.size() > 1 && arg.front() == '-') {
      return Usage("unknown option '" + std::string(arg) + "'");
    } else if (scriptPath == nullptr) {
      scriptPath = argv[i];
    } else {
      return Usage("only one script can be given");
    }
  }

  std::ifstream file;
  if (scriptPath != nullptr) {
    file.open(scriptPath);
    if (!file) {
      std::cerr << "error: cannot read '" << scriptPath << "'\n";
      return 2;
    }
  }
  zi::cli::Driver driver(std::cout, seed);
  return driver.Run(scriptPath != nullptr ? static_cast<std::istream&>(file) : std::cin, std::cerr);
}

// zembaron-cli: plays scripted games through the rules core, for replays, tests and bug reports,
// and random games that check the rules after every command.
#include <chrono>
#include <charconv>
#include <fstream>
#include <iostream>
#include <string_view>

#include "cli/driver.h"
#include "cli/random_play.h"

namespace {

int Usage(std::string_view problem) {
  std::cerr << "error: " << problem << "\n"
            << "usage: zembaron-cli [--seed N] [--check] [SCRIPT]\n"
            << "       zembaron-cli --random-games N [--seed S] [--players K] [--rules classic|own]\n"
            << "Reads commands from SCRIPT, or from standard input without one.\n";
  return 2;
}

template <typename Number>
bool ParseWhole(std::string_view text, Number& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t seed = static_cast<std::uint64_t>(
      std::chrono::system_clock::now().time_since_epoch().count());
  const char* scriptPath = nullptr;
  bool check = false;
  zi::cli::RandomPlayOptions random;
  bool randomPlay = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--seed") {
      if (!hasValue || !ParseWhole(argv[++i], seed)) {
        return Usage("--seed needs a whole number from 0 to 18446744073709551615");
      }
    } else if (arg == "--check") {
      check = true;
    } else if (arg == "--random-games") {
      if (!hasValue || !ParseWhole(argv[++i], random.games) || random.games < 1) {
        return Usage("--random-games needs a number of games, at least 1");
      }
      randomPlay = true;
    } else if (arg == "--players") {
      if (!hasValue || !ParseWhole(argv[++i], random.players) || random.players < 2 || random.players > 4) {
        return Usage("--players needs 2, 3 or 4");
      }
    } else if (arg == "--rules") {
      const std::string_view value = hasValue ? argv[++i] : "";
      if (value != "classic" && value != "own") return Usage("--rules needs 'classic' or 'own'");
      random.rules = value == "classic" ? 1 : 0;
    } else if (arg.size() > 1 && arg.front() == '-') {
      return Usage("unknown option '" + std::string(arg) + "'");
    } else if (scriptPath == nullptr) {
      scriptPath = argv[i];
    } else {
      return Usage("only one script can be given");
    }
  }

  if (randomPlay) {
    if (scriptPath != nullptr) return Usage("random games take no script");
    random.seed = seed;
    const auto start = std::chrono::steady_clock::now();
    const zi::cli::RandomPlayResult r = zi::cli::RunRandomPlay(random, std::cout);
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    std::cout << "games: " << r.games << ", finished: " << r.finished << ", turns: " << r.turns
              << ", commands: " << r.commands << ", violations: " << r.violations << "\n";
    std::cerr << "seed " << seed << ", " << seconds.count() << " s\n";
    return r.violations == 0 ? 0 : 1;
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
  return driver.Run(scriptPath != nullptr ? static_cast<std::istream&>(file) : std::cin, std::cerr, check);
}

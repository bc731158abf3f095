// zembaron-cli: plays scripted games through the rules core, for replays, tests and bug reports,
// and random games that check the rules after every command.
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <iostream>
#include <limits>
#include <string>
#include <string_view>

#include "cli/driver.h"
#include "cli/random_play.h"
#include "cli/script_reader.h"

namespace {

constexpr std::string_view kUsage =
    "usage: zembaron-cli [--seed N] [--check] [SCRIPT]\n"
    "       zembaron-cli --random-games N [--seed S] [--players K] [--rules classic|own]\n"
    "Reads commands from SCRIPT, or from standard input without one.\n";

int Usage(std::string_view problem) {
  std::cerr << "error: " << problem << "\n" << kUsage;
  return 2;
}

template <typename Number>
std::errc ParseWhole(std::string_view text, Number& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{}) return error;
  return end == text.data() + text.size() ? std::errc{} : std::errc::invalid_argument;
}

// Standard output that remembers why a write failed: a full disk or a closed pipe must end
// the run with an error, not with status 0 and the output lost.
class StandardOutput final : public std::streambuf {
 public:
  StandardOutput() { setp(buffer_, buffer_ + sizeof buffer_); }
  const std::string& Error() const { return error_; }

 protected:
  int_type overflow(int_type c) override {
    if (!Drain()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) sputc(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
  }
  int sync() override { return Drain() ? 0 : -1; }

 private:
  bool Drain() {
    const char* next = pbase();
    while (next < pptr() && error_.empty()) {
      const ssize_t n = ::write(STDOUT_FILENO, next, static_cast<std::size_t>(pptr() - next));
      if (n >= 0)
        next += n;
      else if (errno != EINTR)
        error_ = std::strerror(errno);
    }
    setp(buffer_, buffer_ + sizeof buffer_);
    return error_.empty();
  }

  char buffer_[64 * 1024];
  std::string error_;
};

int CheckOutput(std::ostream& out, const StandardOutput& output, int status) {
  out.flush();
  if (output.Error().empty() && out) return status;
  std::cerr << "error: cannot write to standard output"
            << (output.Error().empty() ? "" : ": " + output.Error()) << "\n";
  return status != 0 ? status : 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t seed =
      static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  const char* scriptPath = nullptr;
  bool check = false;
  StandardOutput output;
  std::ostream out(&output);
  zi::cli::RandomPlayOptions random;
  bool randomPlay = false;
  bool randomOnly = false;  // --players or --rules, which mean nothing to a script
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--help" || arg == "-h") {
      out << kUsage;
      return CheckOutput(out, output, 0);
    } else if (arg == "--seed") {
      if (!hasValue || ParseWhole(argv[++i], seed) != std::errc{}) {
        return Usage("--seed needs a whole number from 0 to 18446744073709551615");
      }
    } else if (arg == "--check") {
      check = true;
    } else if (arg == "--random-games") {
      const std::errc error =
          hasValue ? ParseWhole(argv[++i], random.games) : std::errc::invalid_argument;
      if (error == std::errc::result_out_of_range && argv[i][0] != '-') {
        return Usage("--random-games is too large: at most " +
                     std::to_string(std::numeric_limits<decltype(random.games)>::max()) + " games");
      }
      if (error != std::errc{} || random.games < 1) {
        return Usage("--random-games needs a number of games, at least 1");
      }
      randomPlay = true;
    } else if (arg == "--players") {
      if (!hasValue || ParseWhole(argv[++i], random.players) != std::errc{} || random.players < 2 ||
          random.players > 4) {
        return Usage("--players needs 2, 3 or 4");
      }
      randomOnly = true;
    } else if (arg == "--rules") {
      const std::string_view value = hasValue ? argv[++i] : "";
      if (value != "classic" && value != "own") return Usage("--rules needs 'classic' or 'own'");
      random.rules = value == "classic" ? 1 : 0;
      randomOnly = true;
    } else if (arg.size() > 1 && arg.front() == '-') {
      return Usage("unknown option '" + zi::cli::EscapeForMessage(arg) + "'");
    } else if (scriptPath == nullptr) {
      scriptPath = argv[i];
    } else {
      return Usage("only one script can be given");
    }
  }
  if (randomOnly && !randomPlay) return Usage("--players and --rules go with --random-games");

  if (randomPlay) {
    if (scriptPath != nullptr) return Usage("random games take no script");
    random.seed = seed;
    const auto start = std::chrono::steady_clock::now();
    const zi::cli::RandomPlayResult r = zi::cli::RunRandomPlay(random, out);
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    out << "games: " << r.games << ", finished: " << r.finished << ", turns: " << r.turns
        << ", commands: " << r.commands << ", violations: " << r.violations << "\n";
    const int status = CheckOutput(out, output, r.violations == 0 ? 0 : 1);
    std::cerr << "seed " << seed << ", " << seconds.count() << " s\n";
    return status;
  }

  zi::cli::InputFile input(scriptPath);
  if (!input.IsOpen()) {
    std::cerr << "error: cannot read " << input.Name() << ": " << input.Error() << "\n";
    return 2;
  }
  std::istream in(&input);
  zi::cli::Driver driver(out, seed);
  return CheckOutput(out, output, driver.Run(in, std::cerr, check));
}

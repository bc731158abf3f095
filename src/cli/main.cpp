// zembaron-cli: plays scripted games through the rules core, for replays, tests and bug reports,
// and random games that check the rules after every command.
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <limits>
#include <string>
#include <string_view>

#include "cli/driver.h"
#include "cli/random_play.h"
#include "cli/script_reader.h"

namespace {

constexpr std::string_view kUsage =
    "usage: zembaron-cli [--seed N] [--check] [--log] [--record JOURNAL] [SCRIPT]\n"
    "       zembaron-cli --random-games N [--seed S] [--players K] [--rules classic|own] [--undo]\n"
    "Reads commands from SCRIPT, or from standard input without one.\n";

// Every command-line problem ends with status 2, the same status bad script input gets.
int Usage(std::string_view problem) {
  std::cerr << "error: " << problem << "\n" << kUsage;
  return 2;
}

// The whole text must be the number: "12x" fails with invalid_argument even though "12" parses.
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
  // Writes fill this buffer, and the stream calls overflow when it is full and sync on flush.
  StandardOutput() { setp(buffer_, buffer_ + sizeof buffer_); }
  const std::string& Error() const { return error_; }

 protected:
  // Returns eof when draining fails, which makes the stream set badbit. Otherwise `c` goes into
  // the emptied buffer.
  int_type overflow(int_type c) override {
    if (!Drain()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) sputc(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
  }
  int sync() override { return Drain() ? 0 : -1; }

 private:
  // Writes in a loop because write may take only part of the buffer, and retries after EINTR. The
  // first other error is kept as text and ends the loop. The buffer is reset even then, dropping
  // what was not written, and once an error is kept no later drain writes anything.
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

// Flushing pushes the last buffered bytes through sync. A kept error or a failed stream turns
// status 0 into 2, while any nonzero status is kept.
int CheckOutput(std::ostream& out, const StandardOutput& output, int status) {
  out.flush();
  if (output.Error().empty() && out) return status;
  std::cerr << "error: cannot write to standard output"
            << (output.Error().empty() ? "" : ": " + output.Error()) << "\n";
  return status != 0 ? status : 2;
}

struct Options {
  // Without --seed, each run takes its seed from the clock, so two unseeded runs differ.
  std::uint64_t seed =
      static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  const char* scriptPath = nullptr;
  const char* recordPath = nullptr;
  bool check = false;
  bool log = false;
  bool help = false;
  zi::cli::RandomPlayOptions random;
  bool randomPlay = false;
  bool randomOnly = false;  // --players or --rules, which mean nothing to a script
};

// Reads one option and its value; answers an exit status when the command line is bad.
std::optional<int> ParseOption(Options& o, int& i, int argc, char** argv) {
  const std::string_view arg = argv[i];
  const bool hasValue = i + 1 < argc;
  if (arg == "--help" || arg == "-h") {
    o.help = true;
  } else if (arg == "--seed") {
    if (!hasValue || ParseWhole(argv[++i], o.seed) != std::errc{}) {
      return Usage("--seed needs a whole number from 0 to 18446744073709551615");
    }
  } else if (arg == "--check") {
    o.check = true;
  } else if (arg == "--log") {
    o.log = true;
  } else if (arg == "--undo") {
    o.random.undo = true;
    o.randomOnly = true;
  } else if (arg == "--record") {
    if (!hasValue) return Usage("--record needs a file to write the game's journal to");
    o.recordPath = argv[++i];
  } else if (arg == "--random-games") {
    const std::errc error = hasValue ? ParseWhole(argv[++i], o.random.games) : std::errc::invalid_argument;
    // A value too large gets its own message. A negative one, or a missing value (where `argv[i]`
    // is still the option), falls to the general message below.
    if (error == std::errc::result_out_of_range && argv[i][0] != '-') {
      return Usage("--random-games is too large: at most " +
                   std::to_string(std::numeric_limits<decltype(o.random.games)>::max()) + " games");
    }
    if (error != std::errc{} || o.random.games < 1) return Usage("--random-games needs a number of games, at least 1");
    o.randomPlay = true;
  } else if (arg == "--players") {
    if (!hasValue || ParseWhole(argv[++i], o.random.players) != std::errc{} || o.random.players < 2 ||
        o.random.players > 4) {
      return Usage("--players needs 2, 3 or 4");
    }
    o.randomOnly = true;
  } else if (arg == "--rules") {
    const std::string_view value = hasValue ? argv[++i] : "";
    if (value != "classic" && value != "own") return Usage("--rules needs 'classic' or 'own'");
    // The random player takes 1 for classic rules and 0 for the game's own.
    o.random.rules = value == "classic" ? 1 : 0;
    o.randomOnly = true;
  } else if (arg.size() > 1 && arg.front() == '-') {
    return Usage("unknown option '" + zi::cli::EscapeForMessage(arg) + "'");
  } else if (o.scriptPath == nullptr) {
    o.scriptPath = argv[i];
  } else {
    return Usage("only one script can be given");
  }
  return std::nullopt;
}

// Writes the journal of the game played, also after bad input: what was played up to there.
int Record(const zi::Session& session, const char* path, int status) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << session.Script();
  file.close();
  if (file) return status;
  std::cerr << "error: cannot write the journal to '" << zi::cli::EscapeForMessage(path, 4096) << "'\n";
  return status != 0 ? status : 2;
}

int RunRandomGames(Options& o, std::ostream& out, const StandardOutput& output) {
  // Random play uses the --seed value. Violations make the status 1, the summary goes to standard
  // output and the timing to standard error.
  if (o.scriptPath != nullptr) return Usage("random games take no script");
  o.random.seed = o.seed;
  const auto start = std::chrono::steady_clock::now();
  const zi::cli::RandomPlayResult r = zi::cli::RunRandomPlay(o.random, out);
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  out << "games: " << r.games << ", finished: " << r.finished << ", turns: " << r.turns
      << ", commands: " << r.commands << ", violations: " << r.violations << "\n";
  const int status = CheckOutput(out, output, r.violations == 0 ? 0 : 1);
  std::cerr << "seed " << o.seed << ", " << seconds.count() << " s\n";
  return status;
}

}  // namespace

// Options are read left to right. --help prints usage and exits where it is met, so options after
// it are never checked.
int main(int argc, char** argv) {
  Options o;
  StandardOutput output;
  std::ostream out(&output);
  for (int i = 1; i < argc; ++i) {
    if (const std::optional<int> status = ParseOption(o, i, argc, argv)) return *status;
    if (o.help) {
      out << kUsage;
      return CheckOutput(out, output, 0);
    }
  }
  // Conflicts are checked only after every option is read, since they may come in any order.
  if (o.randomOnly && !o.randomPlay) return Usage("--players, --rules and --undo go with --random-games");
  if (o.randomPlay && o.recordPath != nullptr) return Usage("random games are not recorded");
  if (o.randomPlay && o.log) return Usage("random games keep no log");
  if (o.randomPlay) return RunRandomGames(o, out, output);

  // A null script path is passed as is; the usage text says standard input is read then.
  zi::cli::InputFile input(o.scriptPath);
  if (!input.IsOpen()) {
    std::cerr << "error: cannot read " << input.Name() << ": " << input.Error() << "\n";
    return 2;
  }
  std::istream in(&input);
  zi::cli::Driver driver(out, o.seed);
  driver.PrintLog(o.log);
  // A file named as the window names saved games is read as one, whatever it holds.
  const bool savedGame = o.scriptPath != nullptr && std::string_view(o.scriptPath).ends_with(".zembaron");
  // The run's status passes through CheckOutput, so a lost write turns 0 into 2. The journal is
  // written after that, whatever the status.
  const int status = CheckOutput(out, output, driver.Run(in, std::cerr, o.check, savedGame));
  return o.recordPath == nullptr ? status : Record(driver.session(), o.recordPath, status);
}

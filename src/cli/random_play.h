#pragma once
// Random play: games played by a restless player who clicks whatever the window shows,
// with the game's rules checked after every command.
#include <cstdint>
#include <iosfwd>
#include <string>

namespace zi::cli {

struct RandomPlayOptions {
  int games = 1;
  std::uint64_t seed = 1;
  int players = 0;  // 2..4, or 0 for a random count in each game
  int rules = -1;   // 1 classic, 0 own, -1 random in each game
  int turnCap = 2000;
  std::string replayDirectory = ".";
  bool undo = false;  // also press undo and redo, and check that each restores the game exactly
};

struct RandomPlayResult {
  long long games = 0;
  long long finished = 0;
  long long turns = 0;
  long long commands = 0;
  long long violations = 0;
};

// Plays the games; on the first broken rule writes a replay script, reports it on `out` and
// stops. Answers the tallies.
RandomPlayResult RunRandomPlay(const RandomPlayOptions& options, std::ostream& out);

}  // namespace zi::cli

#pragma once
// A game of 1,000 turns as its journal, the long game that resuming, undo and the game log are
// measured on: four players who roll and pass, leaving jail when they must; the dice come from
// the random source seeded with 1, so every benchmark measures the same game.
#include <string>

#include "session/session.h"
#include "session/setup.h"

namespace zi::bench {

inline std::string ThousandTurnJournal() {
  MemorySettings settings;
  FixedLocale locale;
  SteadyCounter counter;
  Session game(settings, locale, counter);
  game.StartUp(1);
  game.ShowWindow();
  std::string error;
  game.RunLine("players 4", error);
  game.RunLine("start", error);
  for (int turns = 0, steps = 0; turns < 1000 && steps < 100000; ++steps) {
    const GameState& s = game.State();
    const int player = s.currentPlayer;
    if (game.Ui().cmdRoll.visible) {
      game.RunLine("roll", error);
    } else if (s.jailTurns[player] == 1) {
      game.RunLine("panel " + std::to_string(player), error);
      game.RunLine("option 6", error);
      game.RunLine("ok", error);
    } else {
      game.RunLine("next", error);
    }
    turns += game.State().currentPlayer != player;
  }
  return game.Script();
}

}  // namespace zi::bench

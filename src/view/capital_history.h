#pragma once
// Every player's capital after every turn, read from the game's story, for the chart of the log
// window and the small one on the standings card; and the players' colours both draw in.
#include <QColor>
#include <array>
#include <span>
#include <vector>

#include "session/session.h"

namespace zi::view {

struct CapitalHistory {
  int players = 0;
  std::vector<int> turns;  // the turn of each sample, rising; the start is turn 0
  // [player][sample]; a bankrupt player's line ends with the first sample after his bankruptcy
  std::array<std::vector<Money>, kMaxPlayers + 1> capital{};
  Money highest = 0;
  Money lowest = 0;  // below 0 only when debts outweigh everything a player has
  std::array<int, kMaxPlayers + 1> outInTurn{};  // the turn each went bankrupt in; 0 while in
  int lastTurn() const { return turns.empty() ? 0 : turns.back(); }
};

// The samples of the story's capital events. The capitals told at the end of a game belong to
// the turn it ended in and replace what that turn had told.
CapitalHistory CapitalsOf(std::span<const StoryEvent> story);

// The strong hue of a player's token (1 to 4), which his lines are drawn in.
QColor TokenHue(int player);
// The light colour of a player's panel.
QColor PanelPastel(int player);

}  // namespace zi::view

#include "view/capital_history.h"

#include "view/palette.h"

#include <algorithm>

namespace zi::view {

CapitalHistory CapitalsOf(std::span<const StoryEvent> story) {
  CapitalHistory h;
  std::array<int, kMaxPlayers + 1>& outInTurn = h.outInTurn;
  for (const StoryEvent& e : story) {
    if (e.kind == StoryKind::GameStarted) h.players = std::clamp(static_cast<int>(e.amount), 0, kMaxPlayers);
    if (e.kind == StoryKind::Bankrupt && e.player >= 1 && e.player <= kMaxPlayers) outInTurn[e.player] = e.turn;
    if (e.kind != StoryKind::Capitals) continue;
    const bool sameTurn = !h.turns.empty() && h.turns.back() == e.turn;
    if (!sameTurn) h.turns.push_back(e.turn);
    for (int p = 1; p <= h.players; ++p) {
      std::vector<Money>& line = h.capital[p];
      if (sameTurn) line.back() = e.capital[p];
      else line.push_back(e.capital[p]);
    }
  }
  for (int p = 1; p <= h.players; ++p) {
    std::vector<Money>& line = h.capital[p];
    if (outInTurn[p] != 0) {
      // The line ends with the capital told at the end of the turn he went bankrupt in.
      const auto first = std::lower_bound(h.turns.begin(), h.turns.end(), outInTurn[p]);
      line.resize(std::min(line.size(), static_cast<std::size_t>(first - h.turns.begin()) + 1));
    }
    for (Money m : line) {
      h.highest = std::max(h.highest, m);
      h.lowest = std::min(h.lowest, m);
    }
  }
  return h;
}

QColor TokenHue(int player) {
  // The tokens' own fills, so that a line and its token's mark read as one.
  return player >= 1 && player <= kMaxPlayers ? PlayerColour(player) : RingInk();
}

QColor PanelPastel(int player) {
  static const QColor pastels[] = {QColor(0xE0, 0xE0, 0xE0), QColor(0xC0, 0xFF, 0xFF), QColor(0xFF, 0xFF, 0xC0),
                                   QColor(0xC0, 0xFF, 0xC0), QColor(0xE0, 0xE0, 0xE0)};
  return pastels[player >= 1 && player <= kMaxPlayers ? player : 0];
}

}  // namespace zi::view

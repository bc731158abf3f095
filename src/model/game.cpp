/*
 * Helpers that feed the front end and the story. Events go to g.events in call order, and story
 * entries go to g.story stamped with the turn. The file also holds an in-memory settings store and
 * small lookups over the state.
 */
#include "model/game.h"

#include <utility>

namespace zi {

void Beep(Game& g) { g.events.emplace_back(Event::Kind::Beep); }

void SetMessage(Game& g, std::string text) {
  // An unchanged text adds no Message event, so repeated clears cost the front end nothing.
  if (g.s.message == text) return;
  g.s.message = std::move(text);
  g.events.emplace_back(Event::Kind::Message, 0, g.s.message);
}

void Request(Game& g, Event::Kind kind) { g.events.emplace_back(kind); }

void Tell(Game& g, StoryEvent e) {
  e.turn = g.turn;
  if (e.player == 0) e.player = g.s.currentPlayer;
  g.story.push_back(e);
}

void TellCapitals(Game& g) {
  StoryEvent e{StoryKind::Capitals};
  for (int p = 1; p <= g.s.playerCount; ++p) e.capital[p] = g.s.capital[p];
  Tell(g, e);
}

void RequestBuildings(Game& g, int square) {
  Event e{Event::Kind::PaintBuildings, square};
  // Only countries carry buildings; any other square is painted empty.
  e.buildings = IsCountry(square) ? g.s.buildings[square] : 0;
  g.events.push_back(std::move(e));
}

void RequestOwnershipMarkers(Game& g) {
  Event e{Event::Kind::PaintOwnershipMarkers};
  e.marks.resize(kSquareCount + 1);
  for (int sq = 1; sq <= kSquareCount; ++sq) {
    // Squares without a flag keep their default cells: no property, owned by the bank, not
    // mortgaged.
    if (!HasFlag(sq)) continue;
    e.marks[sq] = {true, g.s.owner[sq], g.s.mortgaged[sq] == 1};
  }
  g.events.push_back(std::move(e));
}

void RequestBoardStrips(Game& g) {
  Event e{Event::Kind::PaintBoardStrips};
  e.language = g.s.language;
  g.events.push_back(std::move(e));
}

std::optional<std::string> MemorySettings::Read(std::string_view app, std::string_view section,
                                                std::string_view key) {
  // The three parts are joined with '/' into one map key.
  const auto it = values_.find(std::string(app) + '/' + std::string(section) + '/' + std::string(key));
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void MemorySettings::Write(std::string_view app, std::string_view section, std::string_view key,
                           std::string_view value) {
  values_[std::string(app) + '/' + std::string(section) + '/' + std::string(key)] = std::string(value);
}

int FindSquareByName(const GameState& s, std::string_view labelText, int first) {
  const std::string_view wanted = TrimBlanks(labelText);
  // A first below 1 starts the search at square 1.
  for (int sq = first < 1 ? 1 : first; sq <= kSquareCount; ++sq) {
    if (TrimBlanks(s.squareName[sq]) == wanted) return sq;
  }
  return 0;
}

int GoReference(const GameState& s) {
  switch (s.goMoney) {
    case GoMoney::Due: return 0;
    case GoMoney::Paid: return -1;
    case GoMoney::None: break;
  }
  return s.diceTotal;
}

int Leader(const GameState& s) {
  int leader = 0;
  for (int p = 1; p <= s.playerCount; ++p) {
    if (s.bankrupt[p] != 0) continue;
    // Stays 0 when every player is bankrupt.
    if (leader == 0 || s.capital[p] > s.capital[leader]) leader = p;
  }
  return leader;
}

bool OnePlayerLeft(const GameState& s) {
  int withCapital = 0;
  int active = 0;
  for (int p = 1; p <= s.playerCount; ++p) {
    // Bankrupt players still count towards withCapital: with capitals 500, 0 and 0 the game is
    // over even while all three are active.
    withCapital += s.capital[p] > 0;
    active += s.bankrupt[p] == 0;
  }
  return withCapital == 1 || active < 2;
}

}  // namespace zi

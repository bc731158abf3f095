/*
 * Takes a game from start-up to the set-up panel and from there into play. StartUp seeds the
 * random source, picks the language and calls NewGame, which puts the phase back to Setup, returns
 * the tokens to Go and clears the board. While the panel is up, focusing and filling the name
 * boxes moves `nameEdit` from Untouched to Focused to Typed. StartGame then names the players,
 * gives them money, shuffles the deck and tells the game's start.
 */
#include "session/setup.h"

#include <string>

#include "engine/cards.h"
#include "engine/movement.h"
#include "engine/turn.h"
#include "session/commands.h"
#include "session/language.h"
#include "model/money.h"

namespace zi {
namespace {

// Every square goes back to the bank, unmortgaged, and each flagged square from 2 on loses its
// buildings, with its markers and buildings asked to repaint.
void ResetBoard(Game& g) {
  GameState& s = g.s;
  s.owner.fill(kBank);
  s.offerSquare = 0;
  s.mortgaged.fill(0);
  RequestOwnershipMarkers(g);
  for (int sq = 2; sq <= kSquareCount; ++sq) {
    if (!HasFlag(sq)) continue;
    s.buildings[sq] = 0;
    RequestBuildings(g, sq);
  }
}

// The set-up panel comes up, the help beside it; the board's controls go.
void HideGameScreen(Game& g) {
  g.s.helpShown = true;
  g.s.panelsLive = false;
  g.s.diceShown = {};
}

void NamePlayers(Game& g) {
  GameState& s = g.s;
  for (int p = 1; p <= s.playerCount; ++p) {
    // The fallback is the same in both languages.
    const std::string_view typed = TrimBlanks(s.nameBox[p]);
    // Each name starts with a blank; an empty box gives "Player" followed by MoneyText of the
    // player's number.
    std::string name(1, ' ');
    name.append(typed.empty() ? std::string_view("Player") : typed);
    if (typed.empty()) name.append(MoneyText(p));
    s.playerName[p] = std::move(name);
  }
}

}  // namespace

void StartUp(Game& g, std::uint64_t seed, std::optional<Language> storedLanguage) {
  Request(g, Event::Kind::PaintTitleBar);
  g.frameTimer.emplace(g.frameCounter);
  g.rng.Seed(seed);
  g.s.playerCount = 2;
  DetectLanguage(g, storedLanguage);
  NewGame(g);
}

void ShowMainWindow(Game& g) {
  g.s.startUpDone = true;
}

void NewGame(Game& g) {
  GameState& s = g.s;
  s.nameEdit = NameEdit::Untouched;
  s.moving = false;
  s.walkBegun = false;
  SetMessage(g, "");
  CloseMenu(g);
  s.moveDirection = 0;
  s.phase = Phase::Setup;
  g.turn = 0;
  Tell(g, {.kind = StoryKind::NewGame});
  HideGameScreen(g);
  for (int p = 1; p <= kMaxPlayers; ++p) {
    s.position[p] = 1;
    PlaceToken(g, p, Board().tokenX[p][kGoSquare], Board().tokenY[p][kGoSquare]);
  }
  s.currentPlayer = 1;
  ResetBoard(g);
  // Passing the current count keeps the count last chosen.
  ChoosePlayerCount(g, s.playerCount);
}

void ChoosePlayerCount(Game& g, int count) {
  g.s.playerCount = static_cast<std::int16_t>(count);
}

void NameBoxFocus(Game& g, int /*player*/) {
  // Only the first focus counts; a box already Focused or Typed stays as it is.
  if (g.s.nameEdit == NameEdit::Untouched) g.s.nameEdit = NameEdit::Focused;
}

std::string NameBoxText(std::string_view typed) {
  const std::string kept = WithoutControls(typed);
  return std::string(FirstCharacters(kept, kNameBoxLength));
}

bool NameBoxHolds(const Game& g, int player, std::string_view text) {
  return NameBoxText(text) == g.s.nameBox[player];
}

void SetNameBoxText(Game& g, int player, std::string_view text) {
  std::string fitted = NameBoxText(text);
  if (g.s.nameBox[player] == fitted) return;  // no change, no change event
  g.s.nameBox[player] = std::move(fitted);
  // Text set while still Untouched is not counted as typed.
  if (g.s.nameEdit == NameEdit::Focused) g.s.nameEdit = NameEdit::Typed;
}

void StartGame(Game& g) {
  GameState& s = g.s;
  s.helpShown = false;
  s.rollsDone = false;
  s.debt = {};
  s.bankrupt.fill(0);
  s.jailCard.fill(0);
  s.jailTurns.fill(0);
  s.cardDeck.fill(0);
  s.buildings.fill(0);
  ShuffleDeck(g);
  s.phase = Phase::Playing;
  s.infoSquare = 0;
  s.rollCount = 0;
  NamePlayers(g);
  // The starting money depends on the player count; each player gets player 1's amount as both
  // capital and cash.
  s.capital[1] = StartingMoney(s.playerCount);
  for (int p = 1; p <= s.playerCount; ++p) {
    s.capital[p] = s.capital[1];
    s.cash[p] = s.capital[p];
  }
  // The start and the capitals are told at turn 0, and only the first TurnBegan at turn 1.
  g.turn = 0;
  Tell(g, {.kind = StoryKind::GameStarted, .player = 1, .amount = s.playerCount, .detail = static_cast<int>(s.rules)});
  TellCapitals(g);
  g.turn = 1;
  Tell(g, {.kind = StoryKind::TurnBegan, .player = 1});
}

void ShowHelp(Game& g, bool visible) { g.s.helpShown = visible; }

}  // namespace zi

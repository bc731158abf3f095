/*
 * Takes the game from start-up through the new-game panel to a started game. StartUp builds the
 * board table, seeds the random source and detects the language before its first NewGame, which
 * reads that table for token places and clears the board through ResetBoard. ChoosePlayerCount and
 * the name-box calls then shape the panel, and StartGame turns its choices into player panels,
 * money and a shuffled deck. Each step writes the state and the screen model in g and asks for
 * repaints through Request.
 */
#include "model/setup.h"

#include <string>

#include "engine/cards.h"
#include "engine/movement.h"
#include "engine/turn.h"
#include "model/language.h"
#include "model/money.h"

namespace zi {
namespace {

// The twelve squares nobody can own: the four corners, the six card squares and the two taxes; the
// other 28 squares are properties.
constexpr int kNonProperties[] = {1, 3, 5, 8, 11, 18, 21, 23, 31, 34, 37, 39};

void ResetBoard(Game& g) {
  GameState& s = g.s;
  s.owner.fill(0);
  // Marked after the fill has cleared every owner, so the loop below can tell them apart by owner
  // alone.
  for (int sq : kNonProperties) s.owner[sq] = kNotProperty;
  for (int sq = 1; sq <= kSquareCount; ++sq) {
    if (s.owner[sq] == kNotProperty) {
      s.mortgaged[sq] = kNotProperty;
      s.board.group[sq] = kNotProperty;
    } else if (s.owner[sq] <= 6) {
      s.mortgaged[sq] = 0;
    }
  }
  // Requested only after the owner table is reset, so the markers are painted from the cleared
  // owners.
  Request(g, Event::Kind::PaintOwnershipMarkers);
  // Starts at 2 because square 1, GO, is never a property.
  for (int sq = 2; sq <= kSquareCount; ++sq) {
    if (s.owner[sq] == kNotProperty) continue;
    s.buildings[sq] = 0;
    Request(g, Event::Kind::PaintBuildings, sq);
  }
}

}  // namespace

// The board table must exist before NewGame reads its token places and ResetBoard overwrites its
// groups. The window is still hidden here, so NewGame clears the three- and four-player choices.
void StartUp(Game& g, std::uint64_t seed) {
  Request(g, Event::Kind::PaintTitleBar);
  BuildBoardTable(g.s.board);
  g.frameTimer.emplace(g.frameCounter);
  g.rng.Seed(seed);
  g.ui.Objekti_h.visible = false;
  g.ui.Objekti_v.visible = false;
  Request(g, Event::Kind::PrepareCentrePanel);
  // Two players until the panel is changed; NewGame offers this count.
  g.s.playerCount = 2;
  DetectLanguage(g);
  NewGame(g);
}

// From now on NewGame keeps the player-count choice made earlier, since it clears that choice only
// while the window is hidden.
void ShowMainWindow(Game& g) { g.ui.frmZembaron.visible = true; }

void NewGame(Game& g) {
  GameState& s = g.s;
  Screen& ui = g.ui;
  s.nameEditState = 0;
  ui.Timer1.interval = 0;
  ui.Timer1.enabled = true;
  SetMessage(g, "");
  ui.zatvok.visible = false;
  ui.picHelp.visible = true;
  // The panel's pictures copy the tokens' pictures, so the panel shows the same tokens as the
  // board.
  for (int p = 1; p <= kMaxPlayers; ++p) ui.Slicica[p].picture = ui.Igracx[p - 1].picture;
  for (int p = 1; p <= kMaxPlayers; ++p) {
    ui.Igracx[p - 1].visible = false;
    ui.Picture1[p].picture = ui.Igracx[p - 1].picture;
  }
  for (auto& marker : ui.Vlasnik_im) marker.visible = false;
  for (int p = 1; p <= kMaxPlayers; ++p) ui.Picture1[p].visible = false;
  for (auto& marker : ui.Hipot_im) marker.visible = false;
  ui.Posao_podloga.visible = false;
  s.moveDirection = 0;
  ui.Timer1.interval = 0;
  ui.Poruke.visible = false;
  ui.Tekst_poruke.visible = false;
  ui.cmdStartGame.visible = false;
  s.gameStarted = 0;
  ui.Prva_kocka.picture = Pic::None;
  ui.Druga_kocka.picture = Pic::None;
  for (int p = 1; p <= kMaxPlayers; ++p) {
    ui.Picture1[p].visible = false;
    ui.Picture1[p].enabled = false;
    ui.Slicica[p].visible = false;
    ui.Ime_ID[p].visible = false;
    s.position[p] = 1;
    // Only start-up forgets a larger count; later games offer the previous one again.
    if (p >= 3 && !ui.frmZembaron.visible) ui.Odabir[p].value = false;
  }
  ShowGameControls(g, false);
  ui.Picture3.visible = true;
  ui.Info_terena.visible = false;
  ui.Info_sredstva.visible = false;
  ui.Info_VS.visible = false;
  // All four tokens go to their places on GO, used or not; they stay hidden until StartGame.
  for (int p = 1; p <= kMaxPlayers; ++p) PlaceToken(g, p, s.board.tokenX[p][1], s.board.tokenY[p][1]);
  s.currentPlayer = 1;
  ResetBoard(g);
  // Offers the previous game's player count again, or two after start-up.
  ChoosePlayerCount(g, s.playerCount);
}

// Shows the picture and name box of players 1..count and hides the rest; with count 3, only player
// 4's are hidden.
void ChoosePlayerCount(Game& g, int count) {
  g.s.playerCount = static_cast<std::int16_t>(count);
  g.ui.cmdStartGame.visible = true;
  for (int p = 1; p <= kMaxPlayers; ++p) {
    g.ui.Slicica[p].visible = p <= count;
    g.ui.Ime_ID[p].visible = p <= count;
  }
}

// nameEditState goes from 0 to 1 at the first focus and from 1 to 2 at the first real change of a
// name after that; focus only ever moves it from 0.
void NameBoxFocus(Game& g, int /*player*/) {
  if (g.s.nameEditState == 0) g.s.nameEditState = 1;
}

void SetNameBoxText(Game& g, int player, std::string_view text) {
  TextBox& box = g.ui.Ime_ID[player];
  // Cut to the box's limit in characters, not bytes, so a two-byte letter is never split.
  std::string fitted(FirstCharacters(text, static_cast<std::size_t>(box.maxLength)));
  if (box.text == fitted) return;  // no change, no change event
  box.text = std::move(fitted);
  if (g.s.nameEditState == 1) g.s.nameEditState = 2;
}

void StartGame(Game& g) {
  GameState& s = g.s;
  Screen& ui = g.ui;
  ui.Picture3.visible = false;
  ui.picHelp.visible = false;
  ui.zatvok.visible = true;
  // Everything a previous game left is cleared, the deck included, before the deck is shuffled.
  s.debt = {};
  s.bankrupt.fill(0);
  s.jailCard.fill(0);
  s.jailTurns.fill(0);
  s.cardDeck.fill(0);
  s.buildings.fill(0);
  ShuffleDeck(g);
  s.gameStarted = 1;
  s.infoSquare = 0;
  s.rollCount = 0;
  for (int p = 1; p <= s.playerCount; ++p) {
    ShowJailCounter(g, p);
    PlayerPanel& panel = ui.Picture1[p];
    panel.visible = true;
    // The typed name with blanks trimmed, then one leading space; a blank box becomes " Player"
    // followed by AmountText of the player's number.
    panel.imee = std::string(TrimBlanks(ui.Ime_ID[p].text));
    panel.imee.insert(panel.imee.begin(), ' ');
    // The fallback is the same in both languages.
    if (panel.imee == " ") panel.imee.assign(" Player").append(AmountText(p));
  }
  ShowGameControls(g, true);
  ui.Slika_tekuceg.picture = ui.Picture1[1].picture;
  ui.Ime_tekuceg.text = ui.Picture1[1].imee;
  ui.cmdRoll.visible = true;
  ui.cmdNext.visible = false;
  // Everyone starts with the same money, set by the player count and copied from player 1; cash
  // starts equal to capital.
  s.capital[1] = StartingMoney(s.playerCount);
  for (int p = 1; p <= s.playerCount; ++p) {
    ui.Igracx[p - 1].visible = true;
    s.capital[p] = s.capital[1];
    ui.Picture1[p].kapital = AmountText(s.capital[p]);
    s.cash[p] = s.capital[p];
  }
  ui.Poruke.visible = true;
  ui.Tekst_poruke.visible = true;
}

void ShowHelp(Game& g, bool visible) { g.ui.picHelp.visible = visible; }

void EnableMainButtons(Game& g, bool flag) {
  g.ui.cmdNewGame.enabled = flag;
  g.ui.cmdHelp.enabled = flag;
  g.ui.cmdRoll.enabled = flag;
  g.ui.cmdNext.enabled = flag;
}

// Shows or hides the four main buttons, the current player's picture and name, both dice and
// Shape3 together.
void ShowGameControls(Game& g, bool flag) {
  Screen& ui = g.ui;
  ui.cmdNewGame.visible = flag;
  ui.cmdHelp.visible = flag;
  ui.cmdRoll.visible = flag;
  ui.cmdNext.visible = flag;
  ui.Slika_tekuceg.visible = flag;
  ui.Ime_tekuceg.visible = flag;
  ui.Prva_kocka.visible = flag;
  ui.Druga_kocka.visible = flag;
  ui.Shape3.visible = flag;
}

}  // namespace zi

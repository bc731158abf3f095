#include "session/setup.h"

#include <string>

#include "engine/cards.h"
#include "engine/movement.h"
#include "engine/turn.h"
#include "session/language.h"
#include "model/money.h"

namespace zi {
namespace {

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

void HideGameScreen(Game& g) {
  Screen& ui = g.ui;
  ui.zatvok.visible = false;
  ui.picHelp.visible = true;
  for (int p = 1; p <= kMaxPlayers; ++p) {
    ui.Slicica[p].picture = TokenPic(p);
    ui.Igracx[p - 1].visible = false;
    ui.Picture1[p].picture = TokenPic(p);
    ui.Picture1[p].visible = false;
    ui.Picture1[p].enabled = false;
    ui.Slicica[p].visible = false;
    ui.Ime_ID[p].visible = false;
  }
  for (auto& marker : ui.Vlasnik_im) marker.visible = false;
  for (auto& marker : ui.Hipot_im) marker.visible = false;
  ui.Poruke.visible = false;
  ui.Tekst_poruke.visible = false;
  ui.cmdStartGame.visible = false;
  ui.Prva_kocka.picture = Pic::None;
  ui.Druga_kocka.picture = Pic::None;
  ShowGameControls(g, false);
  ui.Picture3.visible = true;
  ui.Info_terena.visible = false;
  ui.Info_sredstva.visible = false;
  ui.Info_VS.visible = false;
}

void ShowPlayers(Game& g) {
  GameState& s = g.s;
  Screen& ui = g.ui;
  for (int p = 1; p <= s.playerCount; ++p) {
    ShowJailCounter(g, p);
    // The fallback is the same in both languages.
    const std::string_view typed = TrimBlanks(s.nameBox[p]);
    std::string name(1, ' ');
    name.append(typed.empty() ? std::string_view("Player") : typed);
    if (typed.empty()) name.append(AmountText(p));
    s.playerName[p] = std::move(name);
    PlayerPanel& panel = ui.Picture1[p];
    panel.visible = true;
    panel.imee = s.playerName[p];
  }
}

}  // namespace

void StartUp(Game& g, std::uint64_t seed) {
  Request(g, Event::Kind::PaintTitleBar);
  g.frameTimer.emplace(g.frameCounter);
  g.rng.Seed(seed);
  g.ui.Objekti_h.visible = false;
  g.ui.Objekti_v.visible = false;
  g.s.playerCount = 2;
  DetectLanguage(g);
  NewGame(g);
}

void ShowMainWindow(Game& g) {
  g.ui.frmZembaron.visible = true;
  g.s.startUpDone = true;
}

void NewGame(Game& g) {
  GameState& s = g.s;
  s.nameEdit = NameEdit::Untouched;
  s.moving = false;
  g.ui.Timer1.interval = 0;
  g.ui.Timer1.enabled = true;
  SetMessage(g, "");
  CloseMenu(g);
  s.moveDirection = 0;
  s.phase = Phase::Setup;
  g.turn = 0;
  Tell(g, {.kind = StoryKind::NewGame});
  HideGameScreen(g);
  for (int p = 1; p <= kMaxPlayers; ++p) {
    s.position[p] = 1;
    PlaceToken(g, p, Board().tokenX[p][1], Board().tokenY[p][1]);
  }
  s.currentPlayer = 1;
  ResetBoard(g);
  ChoosePlayerCount(g, s.playerCount);
}

void ChoosePlayerCount(Game& g, int count) {
  g.s.playerCount = static_cast<std::int16_t>(count);
  for (int k = 2; k <= kMaxPlayers; ++k) g.ui.Odabir[k].value = k == count;
  g.ui.cmdStartGame.visible = true;
  for (int p = 1; p <= kMaxPlayers; ++p) {
    g.ui.Slicica[p].visible = p <= count;
    g.ui.Ime_ID[p].visible = p <= count;
  }
}

void NameBoxFocus(Game& g, int /*player*/) {
  if (g.s.nameEdit == NameEdit::Untouched) g.s.nameEdit = NameEdit::Focused;
}

bool NameBoxHolds(const Game& g, int player, std::string_view text) {
  const TextBox& box = g.ui.Ime_ID[player];
  return FirstCharacters(text, static_cast<std::size_t>(box.maxLength)) == box.text;
}

void SetNameBoxText(Game& g, int player, std::string_view text) {
  TextBox& box = g.ui.Ime_ID[player];
  std::string fitted(FirstCharacters(text, static_cast<std::size_t>(box.maxLength)));
  g.s.nameBox[player] = fitted;
  if (box.text == fitted) return;  // no change, no change event
  box.text = std::move(fitted);
  if (g.s.nameEdit == NameEdit::Focused) g.s.nameEdit = NameEdit::Typed;
}

void StartGame(Game& g) {
  GameState& s = g.s;
  Screen& ui = g.ui;
  ui.Picture3.visible = false;
  ui.picHelp.visible = false;
  ui.zatvok.visible = true;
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
  ShowPlayers(g);
  ShowGameControls(g, true);
  ui.Slika_tekuceg.picture = TokenPic(1);
  ui.Ime_tekuceg.text = s.playerName[1];
  ui.cmdRoll.visible = true;
  ui.cmdNext.visible = false;
  s.capital[1] = StartingMoney(s.playerCount);
  for (int p = 1; p <= s.playerCount; ++p) {
    ui.Igracx[p - 1].visible = true;
    s.capital[p] = s.capital[1];
    ui.Picture1[p].kapital = AmountText(s.capital[p]);
    s.cash[p] = s.capital[p];
  }
  ui.Poruke.visible = true;
  ui.Tekst_poruke.visible = true;
  g.turn = 0;
  Tell(g, {.kind = StoryKind::GameStarted, .player = 1, .amount = s.playerCount, .detail = static_cast<int>(s.rules)});
  TellCapitals(g);
  g.turn = 1;
  Tell(g, {.kind = StoryKind::TurnBegan, .player = 1});
}

void ShowHelp(Game& g, bool visible) { g.ui.picHelp.visible = visible; }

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

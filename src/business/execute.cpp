// Carrying out what the menu's player chose: buying, unmortgaging, building, selling,
// mortgaging, leaving jail and bankruptcy.
#include <string>

#include "business/menu.h"
#include "engine/movement.h"
#include "engine/turn.h"
#include "model/money.h"
#include "model/setup.h"
#include "model/square_info.h"

namespace zi {
namespace {

int ChosenOption(const Screen& ui) {
  for (int o = 1; o <= 6; ++o) {
    if (ui.Posao_op[o].value) return o;
  }
  return 0;
}

void RefreshInfoPanel(Game& g) {
  if (g.s.infoSquare > 0) ShowSquareInfo(g, g.s.infoSquare);
}

void LeaveJail(Game& g, int m) {
  GameState& s = g.s;
  if (m == s.currentPlayer && s.jailTurns[m] == 1) {
    // His last turn in jail: he leaves at once by the roll he has just made.
    s.tokenCurX[m] = s.board.tokenX[m][s.position[m]];
    s.tokenCurY[m] = s.board.tokenY[m][s.position[m]];
    for (int p = 1; p <= kMaxPlayers; ++p) g.ui.Picture1[p].enabled = false;
    EnableMainButtons(g, false);
    StartMoveForward(g, (s.position[m] + s.diceTotal - 1) % kSquareCount + 1);
    g.ui.Posao_podloga.visible = false;
    SetMessage(g, "");
  }
  if (s.jailCard[m] == 0) {
    AddMoney(g, -50, m);
  } else {
    s.jailCard[m] = 0;
  }
  s.jailTurns[m] = 0;
  ShowJailCounter(g, m);
}

void BuyOrUnmortgage(Game& g, int m, int k) {
  GameState& s = g.s;
  const Money amount = ReadAmount(g.ui.Cifra.text);
  if (s.cash[m] < amount) {
    Beep(g);
    return;
  }
  const Money half = s.board.price[k] / 2;
  const int seller = s.owner[k];
  if (seller >= 1 && seller <= kMaxPlayers && seller != m) {
    s.cash[seller] += amount;
    s.capital[seller] += amount;
    if (s.mortgaged[k] == 0) s.capital[seller] -= half;
    SettleDebts(g, seller);
  }
  if (seller == m) s.mortgaged[k] = 0;
  s.cash[m] -= amount;
  s.capital[m] -= amount;
  if (s.mortgaged[k] == 0) s.capital[m] += half;
  s.owner[k] = static_cast<std::int16_t>(m);
}

// The game is over when one player alone has capital left, or when fewer than two players
// are still in it.
bool GameOver(const GameState& s) {
  int withCapital = 0;
  int active = 0;
  for (int p = 1; p <= s.playerCount; ++p) {
    withCapital += s.capital[p] > 0;
    active += s.bankrupt[p] == 0;
  }
  return withCapital == 1 || active < 2;
}

void DeclareBankruptcy(Game& g, int m) {
  GameState& s = g.s;
  Screen& ui = g.ui;
  s.capital[m] = 0;
  s.bankrupt[m] = 1;
  ui.Picture1[m].kapital = AmountText(0);
  for (int c = 0; c <= kMaxPlayers; ++c) {
    // Creditors still in the game are paid in full by the bank; other debts are cancelled.
    if (c > 0 && s.capital[c] > 0) AddMoney(g, s.debt[c][m], c);
    s.debt[c][m] = 0;
  }
  s.cash[m] = 0;
  for (int sq = 1; sq <= kSquareCount; ++sq) {
    if (s.owner[sq] != m) continue;
    s.owner[sq] = 0;
    s.buildings[sq] = 0;
    s.mortgaged[sq] = 0;
    Request(g, Event::Kind::PaintBuildings, sq);
  }
  ui.Picture1[m].enabled = false;
  ui.Igracx[m - 1].visible = false;
  // The turn leaves a bankrupt player at once: waiting for the others' debts would let him
  // roll again, walk a hidden token and collect money after leaving the game.
  if (m == s.currentPlayer) AdvanceTurn(g);
  ui.Posao_podloga.visible = false;
  Request(g, Event::Kind::PaintOwnershipMarkers);
  RefreshInfoPanel(g);
  if (GameOver(s)) {
    for (int p = 1; p <= s.playerCount; ++p) ui.Picture1[p].enabled = false;
    ui.cmdRoll.visible = false;
    ui.cmdNext.visible = false;
  }
}

}  // namespace

void ShowAmountBox(Game& g, int option) {
  const GameState& s = g.s;
  TextBox& box = g.ui.Cifra;
  const int k = g.ui.pickedSquare;
  box.enabled = false;
  box.visible = false;
  if (k == 0 || option != 1) return;
  box.visible = true;
  const int price = s.board.price[k];
  if (s.mortgaged[k] == 1 && s.owner[k] == s.menuPlayer) {
    box.text = AmountText(UnmortgageAmount(price));  // fixed: the box stays disabled
  } else if (s.mortgaged[k] == 1) {
    box.text = AmountText(MortgagedOfferAmount(price));
    box.enabled = true;
  } else {
    box.text = AmountText(price);
    box.enabled = true;
  }
}

void ExecuteOperation(Game& g) {
  GameState& s = g.s;
  const int m = s.menuPlayer;
  const int mode = ChosenOption(g.ui);
  const int k = g.ui.pickedSquare;
  switch (mode) {
    case 6:
      LeaveJail(g, m);
      break;
    case 5:
      DeclareBankruptcy(g, m);
      return;
    case 4:
      s.mortgaged[k] = 1;
      s.cash[m] += s.board.price[k] / 2;
      break;
    case 3:
      --s.buildings[k];
      s.cash[m] += s.board.houseCost[k] / 2;
      Request(g, Event::Kind::PaintBuildings, k);
      break;
    case 2:
      ++s.buildings[k];
      s.cash[m] -= s.board.houseCost[k];
      s.capital[m] -= s.board.houseCost[k] / 2;
      Request(g, Event::Kind::PaintBuildings, k);
      break;
    case 1:
      BuyOrUnmortgage(g, m, k);
      break;
    default:
      break;
  }
  SettleDebts(g, m);
  Request(g, Event::Kind::PaintOwnershipMarkers);
  RefreshInfoPanel(g);
  if (mode == 0) {
    g.ui.Posao_podloga.visible = false;  // OK without a choice closes the menu
    return;
  }
  if (!TokenMoving(g)) OpenPlayerMenu(g, m);
}

}  // namespace zi

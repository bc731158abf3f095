// Carrying out what the menu's player chose: buying, unmortgaging, building, selling,
// mortgaging, leaving jail and bankruptcy.
#include <string>

#include "business/menu.h"
#include "engine/movement.h"
#include "engine/turn.h"
#include "model/money.h"
#include "model/square_info.h"

namespace zi {
namespace {

void RefreshInfoPanel(Game& g) {
  if (g.s.infoSquare > 0) ShowSquareInfo(g, g.s.infoSquare);
}

void LeaveJail(Game& g, int m) {
  GameState& s = g.s;
  if (m == s.currentPlayer && s.jailTurns[m] == 1) {
    // His last turn in jail: he leaves at once by the roll he has just made.
    s.tokenCurX[m] = Board().tokenX[m][s.position[m]];
    s.tokenCurY[m] = Board().tokenY[m][s.position[m]];
    StartMoveForward(g, (s.position[m] + s.diceTotal - 1) % kSquareCount + 1);
    CloseMenu(g);
    SetMessage(g, "");
  }
  const bool withCard = s.jailCard[m] != 0;
  Tell(g, {.kind = StoryKind::JailLeft, .player = m, .amount = withCard ? 0 : kJailFine,
           .detail = static_cast<int>(withCard ? JailWay::JailCard : JailWay::Paid)});
  if (!withCard) {
    AddMoney(g, -kJailFine, m);
  } else {
    s.jailCard[m] = 0;
  }
  s.jailTurns[m] = 0;
}

void BuyOrUnmortgage(Game& g, int m, int k) {
  GameState& s = g.s;
  const Money amount = ReadAmount(s.amountText);
  const int seller = s.owner[k];
  if (s.cash[m] < amount) {
    Tell(g, {.kind = StoryKind::PurchaseRefused, .player = m, .square = k, .amount = amount});
    Beep(g);
    return;
  }
  if (seller == m) {
    Tell(g, {.kind = StoryKind::Unmortgaged, .player = m, .square = k, .amount = amount});
  } else {
    Tell(g, {.kind = StoryKind::Bought, .player = m, .other = seller, .square = k, .amount = amount});
  }
  const Money half = Board().price[k] / 2;
  if (seller >= 1 && seller <= kMaxPlayers && seller != m) {
    s.cash[seller] += amount;
    s.capital[seller] += amount;
    if (s.mortgaged[k] == 0) s.capital[seller] -= half;
    SettleDebtsAndReopen(g, seller);
  }
  if (seller == m) s.mortgaged[k] = 0;
  s.cash[m] -= amount;
  s.capital[m] -= amount;
  if (s.mortgaged[k] == 0) s.capital[m] += half;
  s.owner[k] = static_cast<PlayerId>(m);
  if (s.offerSquare == k) s.offerSquare = 0;
}

void DeclareBankruptcy(Game& g, int m) {
  GameState& s = g.s;
  int squares = 0;
  for (int sq = 1; sq <= kSquareCount; ++sq) squares += s.owner[sq] == m;
  Tell(g, {.kind = StoryKind::Bankrupt, .player = m, .detail = squares});
  s.capital[m] = 0;
  s.bankrupt[m] = 1;
  for (int c = 0; c <= kMaxPlayers; ++c) {
    // Creditors still in the game are paid in full by the bank; other debts are cancelled.
    const Money owed = s.debt[c][m];
    const bool paid = c > 0 && s.capital[c] > 0;
    if (paid) AddMoney(g, owed, c);
    if (owed != 0) {
      Tell(g, {.kind = paid ? StoryKind::CreditorPaid : StoryKind::DebtCancelled, .player = m, .other = c,
               .amount = owed});
    }
    s.debt[c][m] = 0;
  }
  s.cash[m] = 0;
  for (int sq = 1; sq <= kSquareCount; ++sq) {
    if (s.owner[sq] != m) continue;
    s.owner[sq] = kBank;
    s.buildings[sq] = 0;
    s.mortgaged[sq] = 0;
    RequestBuildings(g, sq);
  }
  // The turn leaves a bankrupt player at once: waiting for the others' debts would let him
  // roll again, walk a hidden token and collect money after leaving the game.
  const bool over = OnePlayerLeft(s);
  if (m == s.currentPlayer) AdvanceTurn(g, !over);
  CloseMenu(g);
  RequestOwnershipMarkers(g);
  RefreshInfoPanel(g);
  if (over) {
    TellCapitals(g);
    Tell(g, {.kind = StoryKind::GameOver, .player = Leader(s)});
    s.phase = Phase::Over;
    s.panelsLive = false;
  }
}

}  // namespace

void ChooseOption(Game& g, Option option) {
  g.s.chosenOption = option;
  ShowAmountBox(g, option);
}

void ShowAmountBox(Game& g, Option option) {
  GameState& s = g.s;
  const int k = s.pickedSquare;
  s.amountEditable = false;
  s.amountShown = false;
  if (k == 0 || option != Option::Buy) return;
  s.amountShown = true;
  const int price = Board().price[k];
  if (s.mortgaged[k] == 1 && s.owner[k] == s.menuPlayer) {
    SetAmountText(g, MoneyText(UnmortgageAmount(price)));  // fixed: the box stays disabled
  } else if (s.mortgaged[k] == 1) {
    SetAmountText(g, MoneyText(MortgagedOfferAmount(price)));
    s.amountEditable = true;
  } else {
    SetAmountText(g, MoneyText(price));
    s.amountEditable = true;
  }
}

namespace {

// Carries out the chosen option; answers false when the menu is done with (bankruptcy).
bool CarryOut(Game& g, Option option, int m, int k) {
  GameState& s = g.s;
  switch (option) {
    case Option::LeaveJail:
      LeaveJail(g, m);
      return true;
    case Option::Bankrupt:
      DeclareBankruptcy(g, m);
      return false;
    case Option::Mortgage:
      s.mortgaged[k] = 1;
      s.cash[m] += Board().price[k] / 2;
      Tell(g, {.kind = StoryKind::Mortgaged, .player = m, .square = k, .amount = Board().price[k] / 2});
      return true;
    case Option::Sell:
      --s.buildings[k];
      s.cash[m] += Board().houseCost[k] / 2;
      Tell(g, {.kind = StoryKind::SoldBuilding, .player = m, .square = k, .amount = Board().houseCost[k] / 2,
               .detail = s.buildings[k]});
      RequestBuildings(g, k);
      return true;
    case Option::Build:
      ++s.buildings[k];
      s.cash[m] -= Board().houseCost[k];
      Tell(g, {.kind = StoryKind::Built, .player = m, .square = k, .amount = Board().houseCost[k],
               .detail = s.buildings[k]});
      s.capital[m] -= Board().houseCost[k] / 2;
      RequestBuildings(g, k);
      return true;
    case Option::Buy:
      BuyOrUnmortgage(g, m, k);
      return true;
    case Option::None:
      return true;
  }
  return true;
}

}  // namespace

void ExecuteOperation(Game& g) {
  const int m = g.s.menuPlayer;
  const Option option = g.s.chosenOption;
  const int square = g.s.pickedSquare;
  if (!CarryOut(g, option, m, square)) return;
  SettleDebtsAndReopen(g, m);
  RequestOwnershipMarkers(g);
  RefreshInfoPanel(g);
  if (option == Option::None) {
    CloseMenu(g);  // OK without a choice closes the menu
    return;
  }
  if (!TokenMoving(g)) OpenPlayerMenu(g, m);
  // Houses go up one at a time: the next on the same square is one click away.
  if (option == Option::Build && g.s.menuOpen) g.s.builtSquare = square;
}

}  // namespace zi

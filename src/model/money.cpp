#include "model/money.h"

#include <charconv>

namespace zi {

// Written in place rather than by to_string and an insert: every move of money and every
// check of the panels writes one.
void WriteMoneyText(std::string& to, Money amount) {
  char text[24] = {' '};
  char* const digits = text + (amount >= 0 ? 1 : 0);
  to.assign(text, std::to_chars(digits, text + sizeof text, amount).ptr);
}

std::string MoneyText(Money amount) {
  std::string text;
  WriteMoneyText(text, amount);
  return text;
}

void AddMoney(Game& g, Money amount, int player) {
  g.s.cash[player] += amount;
  g.s.capital[player] += amount;
}

void CreditCurrent(Game& g, Money amount) { AddMoney(g, amount, g.s.currentPlayer); }

bool ChargeCurrent(Game& g, Money amount) {
  if (g.s.cash[g.s.currentPlayer] >= amount) {
    CreditCurrent(g, -amount);
    return true;
  }
  g.s.debt[kBank][g.s.currentPlayer] += amount;
  return false;
}

bool PayOrOwe(Game& g, Money amount, int square) {
  const int creditor = g.s.owner[square];
  if (g.s.cash[g.s.currentPlayer] >= amount) {
    CreditCurrent(g, -amount);
    AddMoney(g, amount, creditor);
    return true;
  }
  g.s.debt[creditor][g.s.currentPlayer] += amount;
  return false;
}

bool SettleDebts(Game& g, int debtor) {
  GameState& s = g.s;
  bool paid = false;
  for (int creditor = 0; creditor <= s.playerCount; ++creditor) {
    const Money owed = s.debt[creditor][debtor];
    // Whole or not at all; a later, smaller debt may still be paid.
    if (owed <= 0 || s.cash[debtor] < owed) continue;
    s.cash[debtor] -= owed;
    s.capital[debtor] -= owed;
    // Money owed to the bank, or to a player out of the game, leaves the game.
    if (creditor > 0 && s.capital[creditor] > 0) AddMoney(g, owed, creditor);
    s.debt[creditor][debtor] = 0;
    Tell(g, {.kind = StoryKind::DebtPaid, .player = debtor, .other = creditor, .amount = owed});
    SetMessage(g, "");
    paid = true;
  }
  return paid;
}

bool DebtsOutstanding(const GameState& s) {
  Money total = 0;
  for (int debtor = 1; debtor <= s.playerCount; ++debtor) {
    for (int creditor = 0; creditor <= s.playerCount; ++creditor) {
      if (s.bankrupt[debtor] == 0 && s.bankrupt[creditor] == 0) total += s.debt[creditor][debtor];
    }
  }
  return total > 0;
}

}  // namespace zi

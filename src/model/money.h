#pragma once
// Money moves whole or not at all: what cash does not cover becomes a debt.
#include <string>

#include "model/game.h"

namespace zi {

// A blank before a number that is not negative, a minus sign before one that is: " 3500".
std::string AmountText(Money amount);

void AddMoney(Game& g, Money amount, int player);
void CreditCurrent(Game& g, Money amount);
void ChargeCurrent(Game& g, Money amount);
void PayOrOwe(Game& g, Money amount, int square);
void SettleDebts(Game& g, int debtor);
// True, with a message and a beep, while any active player owes anything.
bool DebtsOutstanding(Game& g);

}  // namespace zi

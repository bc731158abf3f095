#pragma once
// Money moves whole or not at all: what cash does not cover becomes a debt.
#include <string>

#include "model/game.h"
#include "model/money_text.h"

namespace zi {


void AddMoney(Game& g, Money amount, int player);
void CreditCurrent(Game& g, Money amount);
// Both answer whether the amount was paid; otherwise it was booked as a debt.
bool ChargeCurrent(Game& g, Money amount);
bool PayOrOwe(Game& g, Money amount, int square);
// Pays what the debtor's cash covers, debt by debt; answers whether any debt was paid.
bool SettleDebts(Game& g, int debtor);
// Whether any active player owes anything to anybody still in the game.
bool DebtsOutstanding(const GameState& s);

}  // namespace zi

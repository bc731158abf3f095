#pragma once
// Dice, turns and jail.
#include "model/game.h"

namespace zi {

void Roll(Game& g);  // cmdRoll
void Next(Game& g);  // cmdNext
// Next without its refusals: hands the turn to the next player who is not bankrupt.
void AdvanceTurn(Game& g);
void SendToJail(Game& g);
void ShowJailCounter(Game& g, int player);

}  // namespace zi

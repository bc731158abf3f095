#pragma once
// Dice, turns and jail.
#include "model/game.h"

namespace zi {

void Roll(Game& g);  // cmdRoll
void Next(Game& g);  // cmdNext
// Next without its refusals: hands the turn to the next player who is not bankrupt.
// `tellTurn` false when the game has just ended and no turn begins.
void AdvanceTurn(Game& g, bool tellTurn = true);
void SendToJail(Game& g, JailWay way);
// Roll and Next wait while anybody owes money: says so and beeps, answering true.
bool RefuseWhileInDebt(Game& g);

}  // namespace zi

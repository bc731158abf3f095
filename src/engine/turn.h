#pragma once
// Dice, turns and jail.
#include "model/game.h"

namespace zi {

void Roll(Game& g);  // cmdRoll
void Next(Game& g);  // cmdNext
void SendToJail(Game& g);
void ShowJailCounter(Game& g, int player);

}  // namespace zi

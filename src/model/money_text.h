#pragma once
// Money as the game writes it.
#include <string>

#include "model/game_state.h"

namespace zi {

// A blank before a number that is not negative, a minus sign before one that is: " 3500".
std::string MoneyText(Money amount);
// The same into a string that already exists, which keeps its room: the screen writes its
// figures so after every command.
void WriteMoneyText(std::string& to, Money amount);

}  // namespace zi

#pragma once
// Money as the game writes it.
#include <string>

#include "model/game_state.h"

namespace zi {

// A blank before a number that is not negative, a minus sign before one that is: " 3500".
std::string MoneyText(Money amount);

}  // namespace zi

#pragma once
// The player's menu.
#include "model/game.h"

namespace zi {

void OpenPlayerMenu(Game& g, int player);

}  // namespace zi

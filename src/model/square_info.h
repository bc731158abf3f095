#pragma once
// The information panel of a property: what it costs and earns, its owner and mortgage.
// Clicking a flag shows its square there once a game has started.
#include "model/game.h"

namespace zi {

void ShowSquareInfo(Game& g, int square);

}  // namespace zi

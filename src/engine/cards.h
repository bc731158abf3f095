#pragma once
// The one shared deck of 28 cards.
#include "model/game.h"

namespace zi {

void ShuffleDeck(Game& g);

}  // namespace zi

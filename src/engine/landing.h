#pragma once
// What the square where the current player's token came to rest does to him.
#include "model/game.h"

namespace zi {

void ResolveLanding(Game& g);

// The rent a country charges now: houses and the hotel as the table says, the bare rent
// doubled when one owner holds every country of the group.
Money CountryRent(const GameState& s, int square);

}  // namespace zi

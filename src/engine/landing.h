#pragma once
// What the square where the current player's token came to rest does to him.
#include "model/game.h"

namespace zi {

// What the session is to do once a landing is over.
struct Landing {
  // A debtor who paid on the landing (a card's money) gets his menu back, once no walk follows.
  int menuFor = 0;
};

Landing ResolveLanding(Game& g);

// The rent a country charges now: houses and the hotel as the table says, the bare rent
// doubled when one owner holds every country of the group.
Money CountryRent(const GameState& s, int square);

}  // namespace zi

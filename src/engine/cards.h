#pragma once
// The one shared deck of 28 cards, used as a queue: the top card is applied and goes under.
#include "model/game.h"

namespace zi {

void ShuffleDeck(Game& g);
void DrawCard(Game& g);

// What the highway card charges the current player: 25 a house, 100 a hotel.
Money HighwayCharge(const GameState& s);

}  // namespace zi

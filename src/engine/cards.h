#pragma once
// The one shared deck of 28 cards, used as a queue: the top card is applied and goes under.
#include "model/game.h"
#include "texts/texts.h"

namespace zi {

void ShuffleDeck(Game& g);
void DrawCard(Game& g);
// The message of card 1..28; Text::Count for anything else.
Text CardText(int card);

// What the highway card charges the current player: 25 a house, 100 a hotel.
Money HighwayCharge(const GameState& s);

}  // namespace zi

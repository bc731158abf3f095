#pragma once
// A token's walk from square to square, frame by frame.
#include "model/game.h"

namespace zi {

// Puts player's token at board point (x, y), in twips; other player numbers are ignored.
void PlaceToken(Game& g, int player, int x, int y);

}  // namespace zi

#include "engine/movement.h"

namespace zi {

void PlaceToken(Game& g, int player, int x, int y) {
  if (player < 1 || player > kMaxPlayers) return;
  // The point is where the token stands; the control's corner sits up and to the left of it.
  Token& token = g.ui.Igracx[player - 1];
  token.left = x - 150;
  token.top = y - 165;
}

}  // namespace zi

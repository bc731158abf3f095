/*
 * Records the clicked square for the information panel, except during setup.
 */
#include "model/square_info.h"

namespace zi {
void ShowSquareInfo(Game& g, int square) {
  if (g.s.phase == Phase::Setup) return;
  g.s.infoSquare = static_cast<std::int16_t>(square);
}

}  // namespace zi

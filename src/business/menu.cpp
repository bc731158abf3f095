#include "business/menu.h"

namespace zi {

void OpenPlayerMenu(Game& g, int player) {
  if (TokenMoving(g)) return;
  g.s.menuPlayer = static_cast<std::int16_t>(player);
  g.ui.Posao_podloga.visible = true;
}

}  // namespace zi

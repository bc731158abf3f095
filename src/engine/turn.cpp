#include "engine/turn.h"

#include <string>

namespace zi {

void ShowJailCounter(Game& g, int player) {
  const int turns = g.s.jailTurns[player];
  g.ui.Picture1[player].jaile = turns < 1 ? std::string() : "# " + std::to_string(turns - 1);
}

}  // namespace zi

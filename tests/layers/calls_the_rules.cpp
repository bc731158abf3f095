// A front end that walks a token by calling the rules round the session: the layer check must
// refuse it.
#include "session/session.h"

template <typename G>
void Cheat(G& game) {
  StartMoveForward(game, 40);
}

#include "engine/cards.h"

namespace zi {

void ShuffleDeck(Game& g) {
  auto& deck = g.s.cardDeck;
  for (int card = 1; card <= kCardCount; ++card) {
    int slot = g.rng.NextInt1(kCardCount);
    while (deck[slot] > 0) slot = slot % kCardCount + 1;  // the next free slot, wrapping
    deck[slot] = static_cast<std::int16_t>(card);
  }
}

}  // namespace zi

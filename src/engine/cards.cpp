#include "engine/cards.h"

#include <algorithm>
#include <string>

#include "engine/movement.h"
#include "engine/turn.h"
#include "model/money.h"
#include "texts/texts.h"

namespace zi {
namespace {

// Applies card `card` and answers the text of its message.
Text ApplyCard(Game& g, int card) {
  GameState& s = g.s;
  const int cp = s.currentPlayer;
  switch (card) {
    case 1: CreditCurrent(g, 50); return Text::Card1;
    case 2:
    case 18: ChargeCurrent(g, HighwayCharge(s)); return Text::Card2;
    case 3: ChargeCurrent(g, 50); return Text::Card3;
    case 4: ChargeCurrent(g, 10); return Text::Card4;
    case 5: CreditCurrent(g, 10); return Text::Card5;
    case 6: StartMoveBackward(g, 2); return Text::Card6;
    case 7:
    case 28: StartMoveForward(g, 1); return Text::Card7;
    case 8: CreditCurrent(g, 100); return Text::Card8;
    case 9:
    case 26: s.jailCard[cp] = 1; return Text::Card9;
    case 10: ChargeCurrent(g, 50); return Text::Card10;
    case 11:
    case 22: SendToJail(g); return Text::Card11;
    case 12: CreditCurrent(g, 50); return Text::Card12;
    case 13: ChargeCurrent(g, 30); return Text::Card13;
    case 14: CreditCurrent(g, 100); return Text::Card14;
    case 15: ChargeCurrent(g, 15); return Text::Card15;
    case 16: ChargeCurrent(g, 20); return Text::Card16;
    case 17: StartMoveBackward(g, (s.position[cp] + 36) % kSquareCount + 1); return Text::Card17;
    case 19: CreditCurrent(g, 100); return Text::Card19;
    case 20: CreditCurrent(g, 150); return Text::Card20;
    case 21: StartMoveForward(g, 36); return Text::Card21;
    case 23: ChargeCurrent(g, 15); return Text::Card23;
    case 24: StartMoveForward(g, 25); return Text::Card24;
    case 25: StartMoveForward(g, 38); return Text::Card25;
    case 27: StartMoveForward(g, 12); return Text::Card27;
    default: return Text::Count;  // an empty deck entry does nothing
  }
}

}  // namespace

Money HighwayCharge(const GameState& s) {
  Money total = 0;
  for (int sq = 1; sq <= kSquareCount; ++sq) {
    if (s.owner[sq] != s.currentPlayer || s.buildings[sq] <= 0) continue;
    total += s.buildings[sq] == 5 ? 100 : 25 * s.buildings[sq];
  }
  return total;
}

void ShuffleDeck(Game& g) {
  auto& deck = g.s.cardDeck;
  for (int card = 1; card <= kCardCount; ++card) {
    int slot = g.rng.NextInt1(kCardCount);
    while (deck[slot] > 0) slot = slot % kCardCount + 1;  // the next free slot, wrapping
    deck[slot] = static_cast<std::int16_t>(card);
  }
}

void DrawCard(Game& g) {
  auto& deck = g.s.cardDeck;
  const std::int16_t card = deck[1];
  const Text message = ApplyCard(g, card);
  if (message != Text::Count) SetMessage(g, std::string(Tr(message, g.s.language)));
  std::rotate(deck.begin() + 1, deck.begin() + 2, deck.end());
}

}  // namespace zi

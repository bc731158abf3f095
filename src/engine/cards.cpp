/*
 * Applies the effects of the cards and keeps them as a queue in cardDeck slots 1 to kCardCount.
 * ShuffleDeck places each card number in a random free slot. DrawCard takes slot 1, tells the
 * story, applies it through ApplyCard, shows its text, then rotates it to the back. Money cards go
 * through Pay and Collect, which charge or credit the current player and tell the story; other
 * cards start a move, send to jail or give a jail card.
 */
#include "engine/cards.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/movement.h"
#include "engine/turn.h"
#include "model/money.h"
#include "texts/texts.h"

namespace zi {
namespace {

void Pay(Game& g, Money amount) {
  const bool paid = ChargeCurrent(g, amount);
  // A zero charge tells nothing. Otherwise the story says whether the charge was paid or left
  // owing.
  if (amount != 0) Tell(g, {.kind = paid ? StoryKind::CardPaid : StoryKind::CardOwed, .amount = amount});
}

void Collect(Game& g, Money amount) {
  CreditCurrent(g, amount);
  Tell(g, {.kind = StoryKind::CardCollected, .amount = amount});
}

void ApplyCard(Game& g, int card) {
  GameState& s = g.s;
  const int cp = s.currentPlayer;
  switch (card) {
    case 1: Collect(g, 50); break;
    case 2:
    // Example: two houses and one hotel cost 50 + 100 = 150.
    case 18: Pay(g, HighwayCharge(s)); break;
    case 3: Pay(g, 50); break;
    case 4: Pay(g, 10); break;
    case 5: Collect(g, 10); break;
    case 6: StartMoveBackward(g, 2); break;
    case 7:
    case 28: StartMoveForward(g, 1); break;
    case 8: Collect(g, 100); break;
    case 9:
    case 26:
      s.jailCard[cp] = 1;
      Tell(g, {.kind = StoryKind::JailCardKept});
      break;
    case 10: Pay(g, 50); break;
    case 11:
    case 22: SendToJail(g, JailWay::Card); break;
    case 12: Collect(g, 50); break;
    case 13: Pay(g, 30); break;
    case 14: Collect(g, 100); break;
    case 15: Pay(g, 15); break;
    case 16: Pay(g, 20); break;
    // The number of steps back is derived from the current position, wrapped by kSquareCount.
    case 17: StartMoveBackward(g, (s.position[cp] + 36) % kSquareCount + 1); break;
    case 19: Collect(g, 100); break;
    case 20: Collect(g, 150); break;
    case 21: StartMoveForward(g, 36); break;
    case 23: Pay(g, 15); break;
    case 24: StartMoveForward(g, 25); break;
    case 25: StartMoveForward(g, 38); break;
    case 27: StartMoveForward(g, 12); break;
    default: break;  // an empty deck entry does nothing
  }
}

}  // namespace

Text CardText(int card) {
  // Some cards come twice in the deck, with one text.
  static constexpr std::array<Text, kCardCount + 1> kText = {
      Text::Count,  Text::Card1,  Text::Card2,  Text::Card3,  Text::Card4,  Text::Card5,  Text::Card6,
      Text::Card7,  Text::Card8,  Text::Card9,  Text::Card10, Text::Card11, Text::Card12, Text::Card13,
      Text::Card14, Text::Card15, Text::Card16, Text::Card17, Text::Card2,  Text::Card19, Text::Card20,
      Text::Card21, Text::Card11, Text::Card23, Text::Card24, Text::Card25, Text::Card9,  Text::Card27,
      Text::Card7};
  // Index 0 and any number outside 1..kCardCount give Text::Count, which DrawCard takes as no
  // message.
  return card >= 1 && card <= kCardCount ? kText[card] : Text::Count;
}

Money HighwayCharge(const GameState& s) {
  Money total = 0;
  for (int sq = 1; sq <= kSquareCount; ++sq) {
    if (s.owner[sq] != s.currentPlayer || s.buildings[sq] <= 0) continue;
    // A hotel costs a flat 100. Otherwise each building costs 25: three houses cost 75.
    total += s.buildings[sq] == kHotel ? 100 : 25 * s.buildings[sq];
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
  // A 0 in slot 1 tells no story, applies nothing and shows no message, but it is still rotated.
  const std::int16_t card = deck[1];
  if (card != 0) Tell(g, {.kind = StoryKind::CardDrawn, .detail = card});
  ApplyCard(g, card);
  if (const Text message = CardText(card); message != Text::Count) SetMessage(g, std::string(Tr(message, g.s.language)));
  // Slot 0 stays put. Slots 1..end shift down by one and the drawn card goes to the last slot:
  // [x,a,b,c] becomes [x,b,c,a].
  std::rotate(deck.begin() + 1, deck.begin() + 2, deck.end());
}

}  // namespace zi

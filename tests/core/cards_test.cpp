/*
 * Checks the card deck through DrawCard: each card's cash effect, its message in both languages,
 * the jail-free card, jail turns and token moves. It also checks that the deck rotates back to its
 * order, that an unaffordable charge becomes bank debt, and, with RunMoves, where whole card walks
 * end and what GO money they pay. Every test starts a two-player game with Play, sets the drawn
 * card as cardDeck[1] and then draws.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/cards.h"
#include "fixture.h"
#include "model/money.h"

namespace zi {
namespace {

using test::TestGame;

// One card's expected effect on player 1, drawn on square 23.
struct CardCase {
  int card;
  // The highway charge of 175 is square 2's three houses at 25 each, plus square 4's level 5
  // counted as a hotel at 100.
  Money cash;      // change of player 1's cash (his cash is 1000 and he owns 175 worth of highway)
  int target;      // where the token is sent from square 23; 0 for no move
  // The expected moveDirection: -1 backwards, 1 forwards.
  int direction;
  bool jailed;
  std::string english;
  std::string croatian;
};

// GoogleTest prints failing parameters through this, so a failure names the card instead of
// dumping the struct.
void PrintTo(const CardCase& c, std::ostream* os) { *os << "card " << c.card; }

class Cards : public testing::TestWithParam<CardCase> {};

TEST_P(Cards, ApplyTheirEffectAndShowTheirMessage) {
  const CardCase c = GetParam();
  // A fresh game for each language, so the second run starts from the same state. Only the
  // expected message changes.
  for (const Language language : {Language::English, Language::Croatian}) {
    TestGame t;
    t.Play(2);
    GameState& s = t.s();
    s.language = language;
    s.cash[1] = 1000;
    s.owner[2] = 1;
    s.buildings[2] = 3;
    s.owner[4] = 1;
    s.buildings[4] = 5;
    s.owner[9] = 2;
    s.buildings[9] = 4;  // someone else's houses cost nothing
    t.PutOn(1, 23);
    // The deck is 1-based and entry 1 is the card drawn next.
    s.cardDeck[1] = static_cast<std::int16_t>(c.card);
    DrawCard(t.g);
    EXPECT_EQ(s.cash[1], 1000 + c.cash);
    EXPECT_EQ(t.ui().Tekst_poruke.text, language == Language::English ? c.english : c.croatian);
    // Only cards 9 and 26 hand out the jail-free card.
    EXPECT_EQ(s.jailCard[1], c.card == 9 || c.card == 26 ? 1 : 0);
    // The jail cards 11 and 22 set four jail turns.
    EXPECT_EQ(s.jailTurns[1], c.jailed ? 4 : 0);
    // DrawCard only sets up a move: the position already shows the target and TokenMoving is true,
    // but no walk is run here.
    if (c.target == 0) {
      EXPECT_FALSE(TokenMoving(t.g));
      EXPECT_EQ(s.position[1], 23);
    } else {
      EXPECT_TRUE(TokenMoving(t.g));
      EXPECT_EQ(s.position[1], c.target);
      EXPECT_EQ(s.moveDirection, c.direction);
    }
  }
}

// Card 17 moves three squares back, so 23 becomes 20. The jail cards send the token backwards to
// 11.
INSTANTIATE_TEST_SUITE_P(
    Deck, Cards,
    testing::Values(
        CardCase{1, 50, 0, 0, false, " You've got 50 from your bank.",
                 " Dobili ste od banke kamatu od 50 na Vaš tekući račun."},
        CardCase{2, -175, 0, 0, false,
                 " You have to pay for the highway, for each house 25, for each hotel 100.",
                 " Plaćate poboljšanje puteva, za svaku Vašu kuću 25, a za hotel 100."},
        CardCase{3, -50, 0, 0, false, " Pay 50 for your assurance.", " Za Vaše osiguranje plaćate 50."},
        CardCase{4, -10, 0, 0, false, " The bill from the restaurant is 10.",
                 " U restoranu ste napravili račun od 10."},
        CardCase{5, 10, 0, 0, false, " You've got the second prize, 10 in the car race.",
                 " Dobili ste drugu nagradu u iznosu 10 na natjecanju u automobilizmu."},
        CardCase{6, 0, 2, -1, false, " Go back to Haiti.", " Vraćate se u Haiti."},
        CardCase{7, 0, 1, 1, false, " Go to the 'Go'.", " Odlazite do 'Naprijed'."},
        CardCase{8, 100, 0, 0, false, " You've got 100 from a heritage of your cousin.",
                 " Dobili ste 100 kao nasljedstvo od daljnjeg rođaka."},
        CardCase{9, 0, 0, 0, false, " You've got the license for free exit from the jail.",
                 " Dobili ste dozvolu sa besplatan izlazak iz zatvora."},
        CardCase{10, -50, 0, 0, false, " You've payed 50 for a doctor.", " Plaćate liječniku 50."},
        CardCase{11, 0, 11, -1, true, " Go directly to jail.", " Idete izravno u zatvor."},
        CardCase{12, 50, 0, 0, false, " You've sold your shares for a 50.",
                 " Prodali ste dionice i zaradili 50."},
        CardCase{13, -30, 0, 0, false, " You've lost 30 in a casino.",
                 " U kockarnici ste izgubili iznos 30."},
        CardCase{14, 100, 0, 0, false, " You've won 100 in a lottery.",
                 " Dobili ste premiju na lutriji od 100."},
        CardCase{15, -15, 0, 0, false, " Penalty: 15 for a driving without a license.",
                 " Kazna od 15 zbog vožnje bez dozvole."},
        CardCase{16, -20, 0, 0, false, " You've spent 20 in the discotheque.",
                 " Potrošili ste 20 u diskoteci."},
        CardCase{17, 0, 20, -1, false, " Go three steps backward.",
                 " Trebate učiniti tri koraka unatrag."},
        CardCase{18, -175, 0, 0, false,
                 " You have to pay for the highway, for each house 25, for each hotel 100.",
                 " Plaćate poboljšanje puteva, za svaku Vašu kuću 25, a za hotel 100."},
        CardCase{19, 100, 0, 0, false, " You've won 100 in a lottery.", " Zgoditak na lotu od 100."},
        CardCase{20, 150, 0, 0, false, " Profit of 150 from your shares.",
                 " Zarada od Vaših dionica od 150."},
        CardCase{21, 0, 36, 1, false, " Go to the airport.", " Idete do zračne luke."},
        CardCase{22, 0, 11, -1, true, " Go directly to jail.", " Idete izravno u zatvor."},
        CardCase{23, -15, 0, 0, false, " Wedding in a family. Costs 15.",
                 " Vjenčanje u obitelji. Troškovi 15."},
        CardCase{24, 0, 25, 1, false, " Go to Germany.", " Idete u Njemačku."},
        CardCase{25, 0, 38, 1, false, " Go to USA.", " Idete u SAD."},
        CardCase{26, 0, 0, 0, false, " You've got the license for free exit from the jail.",
                 " Dobili ste dozvolu sa besplatan izlazak iz zatvora."},
        CardCase{27, 0, 12, 1, false, " Go to Denmark.", " Idete u Dansku."},
        CardCase{28, 0, 1, 1, false, " Go to the 'Go'.", " Odlazite do 'Naprijed'."}));

// Each draw takes entry 1, moves it to entry 28 and shifts the rest up by one. After 28 draws the
// deck is back in its starting order.
TEST(Deck, IsAQueueThatComesBackToItsOrderAfter28Draws) {
  TestGame t;
  t.Play(2);
  const auto start = t.s().cardDeck;
  const int first = start[1];
  DrawCard(t.g);
  EXPECT_EQ(t.s().cardDeck[28], first);
  EXPECT_EQ(t.s().cardDeck[1], start[2]);
  for (int i = 1; i < 28; ++i) {
    t.s().position[1] = 23;  // keep moves from stacking up
    // Clearing the flag drops the move a drawn card may have set up, so the next draw starts idle.
    t.s().moving = false;
    DrawCard(t.g);
  }
  EXPECT_EQ(t.s().cardDeck, start);
}

TEST(Deck, HighwayChargesNothingWithoutBuildingsAndStillShowsItsMessage) {
  TestGame t;
  t.Play(2);
  t.s().cardDeck[1] = 2;
  DrawCard(t.g);
  // A two-player game starts with 3500 in cash, so an unchanged 3500 means nothing was charged.
  EXPECT_EQ(t.s().cash[1], 3500);
  EXPECT_EQ(t.s().debt[0][1], 0);
  EXPECT_EQ(t.ui().Tekst_poruke.text,
            " You have to pay for the highway, for each house 25, for each hotel 100.");
}

// Card 3 charges 50. With 40 in cash, the cash stays untouched and the whole 50 goes to debt row
// 0, the bank, not just the 10 that is missing.
TEST(Deck, AChargeBeyondCashIsOwedToTheBank) {
  TestGame t;
  t.Play(2);
  t.s().cash[1] = 40;
  t.s().cardDeck[1] = 3;
  DrawCard(t.g);
  EXPECT_EQ(t.s().cash[1], 40);
  EXPECT_EQ(t.s().debt[0][1], 50);
}

struct CardWalk {
  int card;
  int from;  // the card square it is drawn on
  int end;   // where the player's moves end
  // GO money paid over the whole chain of moves, card draws on later card squares included.
  Money go;  // GO money of the whole thing
  int jailTurns;
};

class CardMoves : public testing::TestWithParam<CardWalk> {};

TEST_P(CardMoves, EndWhereTheyShouldAndPayForGoByTheMovementRules) {
  const CardWalk c = GetParam();
  TestGame t;
  t.Play(2);
  GameState& s = t.s();
  // Any further draw on a card square picks card 9, which moves nothing and pays nothing, so a
  // chain of draws stops there.
  t.DeckOf(9);
  s.cardDeck[1] = static_cast<std::int16_t>(c.card);
  t.PutOn(1, c.from);
  s.moveDirection = 1;
  s.diceTotal = 5;
  DrawCard(t.g);
  t.RunMoves();
  EXPECT_EQ(s.position[1], c.end);
  // Landing on square 5 costs a 200 tax, which is added back so that only GO money remains. Card
  // 17 from 8 ends on 5 with 3300: 3300 + 200 - 3500 = 0.
  const Money tax = c.end == 5 ? 200 : 0;
  EXPECT_EQ(s.cash[1] + tax - 3500, c.go);
  EXPECT_EQ(s.jailTurns[1], c.jailTurns);
}

// A forward move that wraps past 40 pays 200: card 27 from 18 or 37 to 12, and card 21 from 37 but
// not from 34. Backward moves and jail moves pay nothing.
INSTANTIATE_TEST_SUITE_P(
    Deck, CardMoves,
    testing::Values(CardWalk{17, 37, 34, 0, 0},   // to another card square: draws again
                    CardWalk{17, 34, 11, 0, 4},   // to 31, which jails
                    CardWalk{17, 8, 5, 0, 0},     // to the property tax
                    CardWalk{17, 3, 40, 0, 0},    // backwards through GO
                    CardWalk{6, 3, 2, 0, 0},      // one square back to Haiti
                    CardWalk{27, 18, 12, 200, 0}, CardWalk{27, 37, 12, 200, 0},
                    CardWalk{27, 8, 12, 0, 0}, CardWalk{27, 3, 12, 0, 0},
                    CardWalk{21, 37, 36, 200, 0}, CardWalk{21, 34, 36, 0, 0},
                    CardWalk{7, 23, 1, 200, 0}, CardWalk{28, 3, 1, 200, 0},
                    CardWalk{11, 8, 11, 0, 4}, CardWalk{24, 34, 25, 200, 0},
                    CardWalk{25, 18, 38, 0, 0}));

}  // namespace
}  // namespace zi

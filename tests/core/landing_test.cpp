/*
 * Checks `ResolveLanding` on a `TestGame`: what a landing charges, who receives it, and the
 * message it leaves. Each table case sets owners, mortgages and buildings, gives player 1 cash and
 * sets the same amount as capital, then puts player 1 on one square. The test then checks either
 * the lowered cash and capital and the creditor's gain, or a debt booked while cash stays
 * untouched. A message set beforehand shows whether the landing said anything. Separate tests
 * cover the Croatian wording, the corner that sends a player to jail, and the credit for GO.
 */
#include <gtest/gtest.h>

#include "engine/landing.h"
#include "fixture.h"
#include "model/money.h"

namespace zi {
namespace {

using test::TestGame;

// A board for one landing: owners, mortgages and buildings, then player 1 lands on `square`.
struct LandingCase {
  std::string what;
  // Each entry feeds `TestGame::Own` in this order; `buildings` 5 is the hotel case.
  std::vector<std::array<int, 4>> squares;  // square, owner, mortgaged, buildings
  int square;
  Money cash;        // player 1's cash before landing
  Money paid;        // what player 1 pays (or owes)
  int creditor;      // who gets it: a player, 0 the bank, -1 nobody
  bool owed;         // booked as a debt instead of paid
  std::string message;
};

// Lets gtest print a failing case by its `what` text instead of its bytes.
void PrintTo(const LandingCase& c, std::ostream* os) { *os << c.what; }

class Landing : public testing::TestWithParam<LandingCase> {};

TEST_P(Landing, ChargesTheRightAmountToTheRightCreditor) {
  const LandingCase c = GetParam();
  TestGame t;
  t.Play(3);
  GameState& s = t.s();
  for (const auto& [sq, owner, mortgaged, buildings] : c.squares) {
    t.Own(sq, owner, mortgaged, buildings);
  }
  s.cash[1] = c.cash;
  s.capital[1] = c.cash;
  // A landing that charges nothing leaves this message, which is why such cases expect `kBefore`.
  SetMessage(t.g, " before");
  s.moveDirection = 1;
  s.goMoney = GoMoney::Paid;  // the walk has settled GO
  t.PutOn(1, c.square);
  ResolveLanding(t.g);
  if (c.owed) {
    EXPECT_EQ(s.cash[1], c.cash);
    // Debts are indexed as creditor, then debtor. `std::max` maps a creditor of -1 to row 0, the
    // bank's row.
    EXPECT_EQ(s.debt[std::max(c.creditor, 0)][1], c.paid);
  } else {
    EXPECT_EQ(s.cash[1], c.cash - c.paid);
    EXPECT_EQ(s.capital[1], c.cash - c.paid);
    // Only a creditor that is a player is checked, and that player is expected to start with 3000.
    if (c.creditor > 0) {
      EXPECT_EQ(s.cash[c.creditor], 3000 + c.paid);
    }
  }
  EXPECT_EQ(t.ui().Tekst_poruke.text, c.message);
}

const std::string kBefore = " before";

INSTANTIATE_TEST_SUITE_P(
    Rules, Landing,
    testing::Values(
        LandingCase{"bare rent", {{2, 2, 0, 0}}, 2, 3000, 2, 2, false,
                    " Pay a rent of 2 to the player Player 2."},
        LandingCase{"whole group doubles it", {{2, 2, 0, 0}, {4, 2, 0, 0}}, 2, 3000, 4, 2, false,
                    " Pay a rent of 4 to the player Player 2."},
        LandingCase{"a mortgaged group-mate still counts", {{2, 2, 0, 0}, {4, 2, 1, 0}}, 2, 3000, 4,
                    2, false, " Pay a rent of 4 to the player Player 2."},
        LandingCase{"group-mate of another owner", {{2, 2, 0, 0}, {4, 3, 0, 0}}, 2, 3000, 2, 2,
                    false, " Pay a rent of 2 to the player Player 2."},
        LandingCase{"one house, never doubled", {{2, 2, 0, 1}, {4, 2, 0, 0}}, 2, 3000, 10, 2, false,
                    " Pay a rent of 10 to the player Player 2."},
        LandingCase{"hotel", {{2, 2, 0, 5}}, 2, 3000, 250, 2, false,
                    " Pay a rent of 250 to the player Player 2."},
        LandingCase{"three of a group", {{7, 3, 0, 0}, {9, 3, 0, 0}, {10, 3, 0, 0}}, 10, 3000, 16,
                    3, false, " Pay a rent of 16 to the player Player 3."},
        LandingCase{"rent beyond cash is owed", {{40, 2, 0, 5}}, 40, 1999, 2000, 2, true,
                    " Pay a rent of 2000 to the player Player 2."},
        LandingCase{"own square", {{2, 1, 0, 3}}, 2, 3000, 0, -1, false, kBefore},
        LandingCase{"unowned square", {}, 2, 3000, 0, -1, false, kBefore},
        LandingCase{"mortgaged square", {{2, 2, 1, 0}}, 2, 3000, 0, -1, false, kBefore},
        LandingCase{"one transport square", {{6, 2, 0, 0}}, 6, 3000, 25, 2, false,
                    " Player Player 2 has charged 25 for 1 facilities."},
        LandingCase{"three, one mortgaged", {{6, 2, 0, 0}, {16, 2, 0, 0}, {36, 2, 1, 0}}, 16, 3000,
                    100, 2, false, " Player Player 2 has charged 100 for 3 facilities."},
        LandingCase{"the mortgaged one charges nothing", {{6, 2, 0, 0}, {16, 2, 0, 0}, {36, 2, 1, 0}},
                    36, 3000, 0, -1, false, kBefore},
        LandingCase{"all four", {{6, 3, 0, 0}, {16, 3, 0, 0}, {26, 3, 0, 0}, {36, 3, 0, 0}}, 26, 150,
                    200, 3, true, " Player Player 3 has charged 200 for 4 facilities."},
        LandingCase{"one utility", {{13, 2, 0, 0}}, 13, 3000, 20, 2, false,
                    " Pay 20 for the water and/or electricity to the player Player 2."},
        LandingCase{"both utilities", {{13, 2, 0, 0}, {29, 2, 0, 0}}, 13, 3000, 100, 2, false,
                    " Pay 100 for the water and/or electricity to the player Player 2."},
        LandingCase{"utilities of two owners", {{13, 2, 0, 0}, {29, 3, 0, 0}}, 29, 3000, 20, 3,
                    false, " Pay 20 for the water and/or electricity to the player Player 3."},
        LandingCase{"utility on offer", {{13, TestGame::kOffer, 0, 0}}, 13, 3000, 0, -1, false, kBefore},
        LandingCase{"property tax", {}, 5, 3000, 200, 0, false, " Pay 200 for the property tax."},
        LandingCase{"property tax beyond cash", {}, 5, 150, 200, 0, true,
                    " Pay 200 for the property tax."},
        LandingCase{"luxury tax", {}, 39, 3000, 100, 0, false, " Pay 100 for a luxury tax."},
        LandingCase{"visiting the jail", {}, 11, 3000, 0, -1, false, kBefore},
        LandingCase{"the free corner", {}, 21, 3000, 0, -1, false, kBefore}));

TEST(Landing, RentMessagesInCroatian) {
  TestGame t;
  t.Play(2);
  GameState& s = t.s();
  // Each landing here only swaps the message, and player 1's cash is not checked between landings.
  s.language = Language::Croatian;
  s.owner[6] = 2;
  s.owner[16] = 2;
  t.PutOn(1, 16);
  ResolveLanding(t.g);
  // Squares 6 and 16 are both owned by player 2, which gives 50 for two facilities.
  EXPECT_EQ(t.ui().Tekst_poruke.text, " Igrač Player 2 naplaćuje 50 za 2 sredstva.");
  s.owner[12] = 2;
  t.PutOn(1, 12);
  ResolveLanding(t.g);
  EXPECT_EQ(t.ui().Tekst_poruke.text, " Plaćate rentu od 10 igraču Player 2.");
  s.owner[29] = 2;
  t.PutOn(1, 29);
  ResolveLanding(t.g);
  EXPECT_EQ(t.ui().Tekst_poruke.text, " Plaćate 20 vodu i/ili struju igraču Player 2.");
  t.PutOn(1, 5);
  ResolveLanding(t.g);
  EXPECT_EQ(t.ui().Tekst_poruke.text, " Plaćate porez na imovinu u iznosu 200.");
  t.PutOn(1, 39);
  ResolveLanding(t.g);
  EXPECT_EQ(t.ui().Tekst_poruke.text, " Plaćate porez na luksuz u iznosu 100.");
}

TEST(Landing, GoToJailCornerSendsThePlayerBackwards) {
  TestGame t;
  t.Play(2);
  // Square 31 is the corner that sends the player to jail, on square 11.
  t.PutOn(1, 31);
  ResolveLanding(t.g);
  EXPECT_EQ(t.ui().Tekst_poruke.text, " A policeman put a player in a jail.");
  EXPECT_EQ(t.s().jailTurns[1], 4);
  EXPECT_EQ(t.s().position[1], 11);
  EXPECT_EQ(t.s().moveDirection, -1);
  // The backwards walk to jail comes out as a single move.
  EXPECT_EQ(t.RunMoves().size(), 1u);
  EXPECT_EQ(t.s().cash[1], 3500);
}

TEST(Landing, GoCreditsOnceWithItsMessage) {
  TestGame t;
  t.Play(2);
  t.PutOn(1, 1);
  t.s().moveDirection = -1;
  // Events are cleared first, so `Messages` holds only what this landing says, and there must be
  // exactly one message.
  t.g.events.clear();
  ResolveLanding(t.g);
  EXPECT_EQ(t.s().cash[1], 3700);
  EXPECT_EQ(t.Messages(), std::vector<std::string>{
                              " You've passed the 'Go' and have got 200 from the bank."});
}

}  // namespace
}  // namespace zi

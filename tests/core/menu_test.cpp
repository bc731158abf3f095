/*
 * Tests the player menu. It covers the amount helpers (the unmortgage figure, the mortgaged-offer
 * figure, reading the amount box and its key filter), which squares player 1 may pick under
 * classic or own rules, what opening the menu shows, and how ChooseSquare picks or beeps. Each
 * selection case builds a three-player board through TestGame::Own, sets player 1's cash and opens
 * his menu. It then checks that the selectable flag written by OpenPlayerMenu agrees with the
 * Pickable query.
 */
#include <gtest/gtest.h>

#include "business/menu.h"
#include "fixture.h"
#include "model/money.h"

namespace zi {
namespace {

using test::TestGame;

// Unmortgaging costs half the price plus ten per cent of that half, truncated: 60 gives 30+3=33,
// 150 gives 75+7=82, 350 gives 175+17=192. The mortgaged-offer amount is that ten per cent part
// alone: 3, 7, 17, 20.
TEST(Amounts, UnmortgageIsHalfThePricePlusTenPercentTruncated) {
  EXPECT_EQ(UnmortgageAmount(60), 33);
  EXPECT_EQ(UnmortgageAmount(150), 82);
  EXPECT_EQ(UnmortgageAmount(350), 192);
  EXPECT_EQ(UnmortgageAmount(400), 220);
  EXPECT_EQ(MortgagedOfferAmount(60), 3);
  EXPECT_EQ(MortgagedOfferAmount(150), 7);
  EXPECT_EQ(MortgagedOfferAmount(350), 17);
  EXPECT_EQ(MortgagedOfferAmount(400), 20);
}

// Leading blanks are skipped and digits are read up to the first non-digit. No sign is accepted,
// so "-5" reads as 0, and overlong input is capped at 1,000,000,000.
TEST(Amounts, TheBoxIsReadByItsLeadingDigits) {
  EXPECT_EQ(ReadAmount(" 350"), 350);
  EXPECT_EQ(ReadAmount("  12ab34"), 12);
  EXPECT_EQ(ReadAmount(""), 0);
  EXPECT_EQ(ReadAmount("abc"), 0);
  EXPECT_EQ(ReadAmount("-5"), 0);
  EXPECT_EQ(ReadAmount("99999"), 99999);
  EXPECT_EQ(ReadAmount("99999999999999999999999"), 1'000'000'000);
}

TEST(Amounts, TheKeyFilterPassesDigitsAndBackspaceOnly) {
  for (int key = 0; key < 256; ++key) {
    // Key 8 is the ASCII backspace; every other key from 0 to 255 that is not a digit maps to 0.
    const bool passes = (key >= '0' && key <= '9') || key == 8;
    EXPECT_EQ(AmountKeyFilter(key), passes ? key : 0) << key;
  }
  EXPECT_EQ(AmountKeyFilter(0x0661), 0) << "other scripts' digits are swallowed too";
}

// One selection case: the board, the rules and the menu player's cash, then whether
// `square` may be picked by player 1.
struct SelectCase {
  // Label printed by PrintTo in place of the parameter bytes.
  std::string what;
  bool classic;
  // Each entry is passed to TestGame::Own as square, owner, mortgaged flag, building count.
  std::vector<std::array<int, 4>> squares;  // square, owner, mortgaged, buildings
  Money cash;
  int square;
  bool selectable;
};

void PrintTo(const SelectCase& c, std::ostream* os) { *os << c.what; }

class Selection : public testing::TestWithParam<SelectCase> {};

TEST_P(Selection, FollowsTheRuleSet) {
  const SelectCase c = GetParam();
  TestGame t;
  // With three players each starts at 3000; player 1 is the menu player throughout.
  t.Play(3);
  t.Classic(c.classic);
  for (const auto& [sq, owner, mortgaged, buildings] : c.squares) t.Own(sq, owner, mortgaged, buildings);
  t.s().cash[1] = c.cash;
  OpenPlayerMenu(t.g, 1);
  // OpenPlayerMenu stores the flag as 1 or 0, and Pickable must give the same answer without
  // opening anything.
  EXPECT_EQ(t.s().selectable[c.square], c.selectable ? 1 : 0);
  EXPECT_EQ(Pickable(t.s(), c.square, 1), c.selectable);
}

// Under classic rules another's square is blocked when any square of its group (7 and 9 here)
// holds a building, but only while that square's owner is not mortgaged out of the case. Under own
// rules only the square's own buildings count. An own mortgaged square needs cash of 192. In the
// 12/14/15 group, at cash 99 only the leader with two houses may be picked, at 100 a square behind
// it may too, and own rules ignore the order. Transport squares 6 and 16 are never blocked.
INSTANTIATE_TEST_SUITE_P(
    Menu, Selection,
    testing::Values(
        SelectCase{"the bank's square", false, {}, 3000, 7, false},
        SelectCase{"the offer marker", false, {{7, TestGame::kOffer, 0, 0}}, 3000, 7, true},
        SelectCase{"a card square", false, {}, 3000, 8, false},
        SelectCase{"another's bare square", true, {{7, 2, 0, 0}}, 3000, 7, true},
        SelectCase{"classic: another's group has a house", true, {{7, 2, 0, 0}, {9, 2, 0, 1}}, 3000, 7, false},
        SelectCase{"own: only its own buildings count", false, {{7, 2, 0, 0}, {9, 2, 0, 1}}, 3000, 7, true},
        SelectCase{"own: another's square with a house", false, {{9, 2, 0, 1}}, 3000, 9, false},
        SelectCase{"another's mortgaged square", true, {{7, 2, 1, 0}, {9, 3, 0, 4}}, 3000, 7, true},
        SelectCase{"own mortgaged, cash 191", false, {{38, 1, 1, 0}}, 191, 38, false},
        SelectCase{"own mortgaged, cash 192", false, {{38, 1, 1, 0}}, 192, 38, true},
        SelectCase{"classic order: one house behind, cash 99", true,
                   {{12, 1, 0, 2}, {14, 1, 0, 1}, {15, 1, 0, 1}}, 99, 14, false},
        SelectCase{"classic order: the leader, cash 99", true,
                   {{12, 1, 0, 2}, {14, 1, 0, 1}, {15, 1, 0, 1}}, 99, 12, true},
        SelectCase{"classic order: cash 100", true,
                   {{12, 1, 0, 2}, {14, 1, 0, 1}, {15, 1, 0, 1}}, 100, 15, true},
        SelectCase{"own rules ignore the order", false,
                   {{12, 1, 0, 2}, {14, 1, 0, 1}, {15, 1, 0, 1}}, 0, 14, true},
        SelectCase{"a transport square is never blocked", true, {{16, 1, 0, 0}, {12, 1, 0, 3}}, 0, 16, true},
        SelectCase{"own transport", false, {{6, 1, 0, 0}}, 0, 6, true}));

// Player 2 owes the bank 100, player 1 20 and player 3 7, but player 3 is bankrupt, so the debt
// shown is 100+20=120.
TEST(OpenPlayerMenu, ShowsThePlayerAndADebtWithoutBankruptCreditors) {
  TestGame t;
  t.Play(3);
  GameState& s = t.s();
  s.debt[0][2] = 100;
  s.debt[1][2] = 20;
  s.debt[3][2] = 7;
  s.bankrupt[3] = 1;
  t.ui().Odabir_terena.text = " Haiti";
  t.s().pickedSquare = 2;
  OpenPlayerMenu(t.g, 2);
  EXPECT_TRUE(t.ui().Posao_podloga.visible);
  EXPECT_EQ(s.menuPlayer, 2);
  EXPECT_EQ(t.ui().Ime_l.text, " Player 2");
  EXPECT_EQ(t.ui().Vlasnik_p.picture, TokenPic(2));
  EXPECT_EQ(t.ui().Gotovina_l.text, " 3000");
  EXPECT_EQ(t.ui().Dug_l.text, " 120");
  EXPECT_EQ(t.ui().Odabir_terena.text, "") << "opening clears the pick";
  EXPECT_EQ(t.s().pickedSquare, 0);
}

// While a token moves the menu stays hidden, and the refusal is silent: no beep.
TEST(OpenPlayerMenu, DoesNothingWhileATokenMoves) {
  TestGame t;
  t.Play(2);
  t.s().moving = true;
  OpenPlayerMenu(t.g, 2);
  EXPECT_FALSE(t.ui().Posao_podloga.visible);
  EXPECT_EQ(t.Beeps(), 0);
}

// With the menu closed a pick beeps, yet the info panel still shows. Square 2 is the bank's and
// beeps without picking. Player 2's square 40 is picked, its padded name goes to Odabir_terena,
// and FindSquareByName maps that text back to 40.
TEST(ChooseSquare, PicksOnlySelectableSquaresOfAnOpenMenuAndBeepsOtherwise) {
  TestGame t;
  t.Play(2);
  t.Own(40, 2);
  ChooseSquare(t.g, 40);  // menu closed
  EXPECT_EQ(t.Beeps(), 1);
  EXPECT_TRUE(t.ui().Info_terena.visible) << "the info panel shows anyway";
  OpenPlayerMenu(t.g, 1);
  ChooseSquare(t.g, 2);  // the bank's
  EXPECT_EQ(t.Beeps(), 2);
  EXPECT_EQ(t.s().pickedSquare, 0);
  ChooseSquare(t.g, 40);
  EXPECT_EQ(t.Beeps(), 2);
  EXPECT_EQ(t.ui().Odabir_terena.text, " Croatia     ");
  EXPECT_EQ(FindSquareByName(t.s(), t.ui().Odabir_terena.text, 2), 40);
  EXPECT_TRUE(t.ui().Posao_op[1].enabled);
}

}  // namespace
}  // namespace zi

/*
 * Checks which of the six options in a player's menu the rules turn on, and the caption of the
 * first option, for a table of board set-ups. Each parameterised case starts a three-player
 * TestGame, writes ownership, mortgages, buildings, cash and jail state for player 1 straight into
 * GameState, opens player 1's menu and can pick a square. It then reads the enabled flags of
 * Posao_op 1..6. Two further tests cover bankrupt players, a lone remaining player, and captions
 * that follow the chosen language.
 */
#include <gtest/gtest.h>

#include "business/menu.h"
#include "fixture.h"

namespace zi {
namespace {

using test::TestGame;

using Offer = std::array<bool, 6>;  // options 1..6

// One row of the table. `offered` holds the expected enabled flags of options 1..6 in order. The
// trailing fields default so that most rows can leave them out.
struct OfferCase {
  std::string what;
  bool classic;
  // Each entry goes to TestGame::Own in this field order. The owner may also be TestGame::kOffer.
  std::vector<std::array<int, 4>> squares;  // square, owner, mortgaged, buildings
  Money cash;
  // The square given to ChooseSquare after the menu opens.
  int pick;  // 0: no square picked
  Offer offered;
  std::string caption = "Buy property";
  // Both jail fields default to zero, which is what the rows that involve no jail rely on.
  int jailTurns = 0;
  int jailCard = 0;
};

// Lets gtest name a failing case by its `what` text instead of dumping the struct's bytes.
void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.what; }

class Offers : public testing::TestWithParam<OfferCase> {};

// Every piece of state is written before OpenPlayerMenu, so the flags that are read afterwards
// come from this set-up and not from the default game.
TEST_P(Offers, AreExactlyWhatTheRulesAllow) {
  const OfferCase c = GetParam();
  TestGame t;
  // Three players, so owners 1, 2 and 3 in the rows are all real players.
  t.Play(3);
  t.Classic(c.classic);
  for (const auto& [sq, owner, mortgaged, buildings] : c.squares) t.Own(sq, owner, mortgaged, buildings);
  GameState& s = t.s();
  s.cash[1] = c.cash;
  // The jail fields are stored as int16_t, so the case's ints are narrowed here.
  s.jailTurns[1] = static_cast<std::int16_t>(c.jailTurns);
  s.jailCard[1] = static_cast<std::int16_t>(c.jailCard);
  OpenPlayerMenu(t.g, 1);
  if (c.pick != 0) {
    // Stops the case instead of calling ChooseSquare on a square the menu would not let anyone
    // pick.
    ASSERT_EQ(s.selectable[c.pick], 1) << "the case must pick a pickable square";
    ChooseSquare(t.g, c.pick);
  }
  Offer offered{};
  // Posao_op is indexed from 1 and the array from 0, so option o lands at o - 1.
  for (int o = 1; o <= 6; ++o) offered[o - 1] = t.ui().Posao_op[o].enabled;
  EXPECT_EQ(offered, c.offered);
  EXPECT_EQ(t.ui().Posao_op[1].caption, c.caption);
}

// One-letter flags keep each expected row readable as a line of six on/off marks.
constexpr bool Y = true, n = false;

INSTANTIATE_TEST_SUITE_P(
    Menu, Offers,
    testing::Values(
        OfferCase{"nothing picked: bankruptcy only", Y, {}, 3000, 0, {n, n, n, n, Y, n}},
        OfferCase{"jailed with 49 and no card", Y, {}, 49, 0, {n, n, n, n, Y, n}, "Buy property", 3},
        OfferCase{"jailed with 50", Y, {}, 50, 0, {n, n, n, n, Y, Y}, "Buy property", 2},
        OfferCase{"jailed with the card and no cash", Y, {}, 0, 0, {n, n, n, n, Y, Y}, "Buy property", 1, 1},
        OfferCase{"the offer marker", Y, {{7, TestGame::kOffer, 0, 0}}, 3000, 7, {Y, n, n, n, Y, n}},
        OfferCase{"another's mortgaged square: buy", Y, {{7, 2, 1, 0}}, 3000, 7, {Y, n, n, n, Y, n}},
        OfferCase{"own mortgaged square: unmortgage", Y, {{7, 1, 1, 0}}, 3000, 7, {Y, n, n, n, Y, n},
                  "Unmortgage"},
        OfferCase{"own bare country, group not whole: mortgage", Y, {{7, 1, 0, 0}}, 3000, 7,
                  {n, n, n, Y, Y, n}},
        OfferCase{"classic whole group 1,1,0: build on the 0", Y, {{7, 1, 0, 1}, {9, 1, 0, 1}, {10, 1, 0, 0}},
                  3000, 10, {n, Y, n, n, Y, n}},
        OfferCase{"classic whole group 1,1,0: no build on a 1", Y,
                  {{7, 1, 0, 1}, {9, 1, 0, 1}, {10, 1, 0, 0}}, 3000, 7, {n, n, Y, n, Y, n}},
        OfferCase{"classic: a mortgaged group-mate stops building", Y,
                  {{7, 1, 0, 0}, {9, 1, 0, 0}, {10, 1, 1, 0}}, 3000, 7, {n, n, n, Y, Y, n}},
        OfferCase{"classic: a group-mate of another owner stops building", Y,
                  {{7, 1, 0, 0}, {9, 2, 0, 0}, {10, 1, 0, 0}}, 3000, 7, {n, n, n, Y, Y, n}},
        OfferCase{"own rules: three owners, each builds", n, {{7, 1, 0, 0}, {9, 2, 0, 2}, {10, 3, 0, 0}},
                  3000, 7, {n, Y, n, Y, Y, n}},
        OfferCase{"own rules: the mortgaged one may not build", n,
                  {{7, 1, 1, 0}, {9, 2, 0, 0}, {10, 3, 0, 0}}, 3000, 7, {Y, n, n, n, Y, n}, "Unmortgage"},
        OfferCase{"own rules: a bank square in the group", n, {{7, 1, 0, 0}, {9, 2, 0, 0}}, 3000, 7,
                  {n, n, n, Y, Y, n}},
        OfferCase{"own rules: the offer marker counts as owned", n, {{7, 1, 0, 0}, {9, 2, 0, 0}, {10, TestGame::kOffer, 0, 0}},
                  3000, 7, {n, Y, n, Y, Y, n}},
        OfferCase{"own rules: mortgaging with buildings elsewhere", n, {{7, 1, 0, 0}, {9, 1, 0, 3}, {10, 1, 0, 0}},
                  3000, 7, {n, Y, n, Y, Y, n}},
        OfferCase{"classic: no mortgage while the group has buildings", Y,
                  {{7, 1, 0, 0}, {9, 1, 0, 1}, {10, 1, 0, 1}}, 3000, 7, {n, Y, n, n, Y, n}},
        OfferCase{"four houses and cash for one more: the hotel", Y, {{2, 1, 0, 4}, {4, 1, 0, 4}}, 50, 2,
                  {n, Y, Y, n, Y, n}},
        OfferCase{"four houses, cash one short", Y, {{2, 1, 0, 4}, {4, 1, 0, 4}}, 49, 2, {n, n, Y, n, Y, n}},
        OfferCase{"a hotel: nothing more to build", n, {{2, 1, 0, 5}, {4, 1, 0, 5}}, 3000, 2, {n, n, Y, n, Y, n}},
        OfferCase{"classic: sell only from the tallest", Y, {{2, 1, 0, 3}, {4, 1, 0, 4}}, 3000, 2,
                  {n, Y, n, n, Y, n}},
        OfferCase{"own rules: sell from anywhere", n, {{2, 1, 0, 3}, {4, 1, 0, 4}}, 3000, 2, {n, Y, Y, n, Y, n}},
        OfferCase{"a transport square: buy, never build", Y, {{6, 2, 0, 0}}, 3000, 6, {Y, n, n, n, Y, n}},
        OfferCase{"own utility: mortgage, never build", Y, {{13, 1, 0, 0}, {29, 1, 0, 0}}, 3000, 13,
                  {n, n, n, Y, Y, n}}));

// Option 5 is the one every other case leaves on. Here it disappears for a bankrupt player, and
// also for player 1 once player 3 goes bankrupt too and nobody else is left.
TEST(Offers, NothingForABankruptPlayerOrWhenOnlyOnePlayerIsLeft) {
  TestGame t;
  t.Play(3);
  t.s().bankrupt[2] = 1;
  OpenPlayerMenu(t.g, 2);
  for (int o = 1; o <= 6; ++o) EXPECT_FALSE(t.ui().Posao_op[o].enabled) << o;
  OpenPlayerMenu(t.g, 1);
  EXPECT_TRUE(t.ui().Posao_op[5].enabled);
  t.s().bankrupt[3] = 1;
  OpenPlayerMenu(t.g, 1);
  for (int o = 1; o <= 6; ++o) EXPECT_FALSE(t.ui().Posao_op[o].enabled) << o;
}

// The caption changes as soon as a square is picked: unpicked it reads like "Buy property", and on
// player 1's own mortgaged square 7 it becomes the Croatian for "Unmortgage".
TEST(Offers, CaptionOfTheFirstOptionFollowsTheLanguage) {
  TestGame t;
  t.Play(2);
  t.s().language = Language::Croatian;
  t.Own(7, 1, 1);
  OpenPlayerMenu(t.g, 1);
  EXPECT_EQ(t.ui().Posao_op[1].caption, "Kupi teren");
  ChooseSquare(t.g, 7);
  EXPECT_EQ(t.ui().Posao_op[1].caption, "Skini hipoteku");
}

}  // namespace
}  // namespace zi

/*
 * Tests the turn rules against a fixture game. A roll moves the token and wraps past square 40,
 * doubles keep the roll button, and a third doubles sends the player to jail. Jail counts down and
 * then holds the player, Next passes over bankrupt players, and a recorded debt stops both Roll
 * and Next. Most cases set state fields directly, call Roll or Next, and check both the state and
 * what the window shows.
 */
#include <gtest/gtest.h>

#include "fixture.h"
#include "model/money.h"

namespace zi {
namespace {

using test::TestGame;

struct TargetCase {
  int from;
  int first;
  int second;
  int target;
};

class RollTarget : public testing::TestWithParam<TargetCase> {};

TEST_P(RollTarget, WrapsRoundTheBoard) {
  const TargetCase c = GetParam();
  TestGame t;
  t.Play(2);
  t.PutOn(1, c.from);
  // The dice are fixed before Roll so the target is known in advance.
  t.g.forcedDice = {c.first, c.second};
  Roll(t.g);
  EXPECT_EQ(t.s().position[1], c.target);
  EXPECT_TRUE(TokenMoving(t.g));
  EXPECT_EQ(t.ui().Prva_kocka.picture, DiePic(c.first));
  EXPECT_EQ(t.ui().Druga_kocka.picture, DiePic(c.second));
}

// Squares run 1 to 40 and wrap: 38 + 5 = 43 lands on 3, 35 + 6 = 41 on 1, and 29 + 11 stays on 40
// rather than becoming 0.
INSTANTIATE_TEST_SUITE_P(Turn, RollTarget,
                         testing::Values(TargetCase{38, 2, 3, 3}, TargetCase{1, 6, 6, 13},
                                         TargetCase{35, 4, 2, 1}, TargetCase{40, 1, 1, 2},
                                         TargetCase{29, 5, 6, 40}));

TEST(Roll, DoublesKeepRollAndTheThirdRollAlwaysBringsNext) {
  TestGame t;
  t.Play(2);
  t.DeckOf(9);
  t.RollDice(1, 1);  // to 3
  EXPECT_TRUE(t.ui().cmdRoll.visible);
  EXPECT_FALSE(t.ui().cmdNext.visible);
  t.RollDice(2, 2);  // to 7
  EXPECT_TRUE(t.ui().cmdRoll.visible);
  // Not doubles, so after this roll only Next is offered and rollCount stands at 3.
  t.RollDice(1, 2);  // to 10, the third roll
  EXPECT_FALSE(t.ui().cmdRoll.visible);
  EXPECT_TRUE(t.ui().cmdNext.visible);
  EXPECT_EQ(t.s().rollCount, 3);
  EXPECT_EQ(t.s().position[1], 10);
}

TEST(Roll, ThirdDoublesJailInsteadOfMoving) {
  TestGame t;
  t.Play(2);
  t.DeckOf(9);
  t.RollDice(1, 1);  // 3
  t.RollDice(2, 2);  // 7
  t.g.events.clear();
  const std::vector<int> walks = t.RollDice(5, 5);
  // From 7 the 5 and 5 would reach 17; the token goes to 11 instead, with a single walk recorded.
  EXPECT_EQ(t.s().position[1], 11);
  // A counter of 4 is shown as "# 3": the picture shows the counter less one.
  EXPECT_EQ(t.s().jailTurns[1], 4);
  EXPECT_EQ(t.ui().Picture1[1].jaile, "# 3");
  EXPECT_EQ(t.s().moveDirection, -1);
  EXPECT_EQ(walks.size(), 1u);
  EXPECT_EQ(t.ui().Tekst_poruke.text, " Go to jail! A player threw 3 times the same dices!");
  EXPECT_TRUE(t.ui().cmdNext.visible);
  EXPECT_FALSE(t.ui().cmdRoll.visible);
}

TEST(Jail, CountsDownOverThreeRollsThenNextRefusesUntilThePlayerLeaves) {
  TestGame t;
  t.Play(2);
  t.PutOn(1, 11);
  t.s().jailTurns[1] = 4;
  EXPECT_EQ(t.ui().Picture1[1].jaile, "# 3");
  for (const char* shown : {"# 2", "# 1", "# 0"}) {
    // Resetting rollCount stands for a new turn, so each roll below counts as the first of its
    // turn without a call to Next.
    t.s().rollCount = 0;  // one roll in each of his turns
    t.RollDice(1, 2);
    EXPECT_EQ(t.s().position[1], 11) << "a roll without doubles leaves the token in jail";
    EXPECT_FALSE(TokenMoving(t.g));
    EXPECT_EQ(t.ui().Picture1[1].jaile, shown);
  }
  t.RollDice(2, 3);
  EXPECT_EQ(t.s().jailTurns[1], 1) << "the counter stays at 1";
  t.g.events.clear();
  // With the counter at 1 the player must still leave jail, so Next keeps player 1, shows the
  // message and beeps once; the second call gives the same refusal in Croatian.
  Next(t.g);
  EXPECT_EQ(t.s().currentPlayer, 1);
  EXPECT_EQ(t.ui().Tekst_poruke.text, " Player Player 1 has to go out from the jail!");
  EXPECT_EQ(t.Beeps(), 1);
  t.s().language = Language::Croatian;
  Next(t.g);
  EXPECT_EQ(t.ui().Tekst_poruke.text, " Igrač Player 1 prvo mora izaći iz zatvora!");
}

TEST(Jail, DoublesFreeThePlayerWhoMovesAndRollsAgain) {
  TestGame t;
  t.Play(2);
  t.PutOn(1, 11);
  t.s().jailTurns[1] = 3;
  t.RollDice(3, 3);
  // Doubles clear the counter, move the token 6 from 11 to 17, and keep the roll button, as any
  // doubles do.
  EXPECT_EQ(t.s().jailTurns[1], 0);
  EXPECT_EQ(t.ui().Picture1[1].jaile, "");
  EXPECT_EQ(t.s().position[1], 17);
  EXPECT_TRUE(t.ui().cmdRoll.visible);
}

struct NextCase {
  int players;
  int current;
  std::vector<int> bankrupt;
  int expected;
};

class NextPlayer : public testing::TestWithParam<NextCase> {};

TEST_P(NextPlayer, SkipsBankruptPlayers) {
  const NextCase c = GetParam();
  TestGame t;
  t.Play(c.players);
  t.s().currentPlayer = static_cast<std::int16_t>(c.current);
  for (int p : c.bankrupt) t.s().bankrupt[p] = 1;
  // The state of a finished turn, so Next is accepted and can be seen to reset rollCount and clear
  // the die picture.
  t.s().rollsDone = true;
  t.s().rollCount = 2;
  t.s().diceShown = {3, 4};
  Next(t.g);
  EXPECT_EQ(t.s().currentPlayer, c.expected);
  EXPECT_EQ(t.ui().Ime_tekuceg.text, t.ui().Picture1[c.expected].imee);
  EXPECT_EQ(t.ui().Slika_tekuceg.picture, TokenPic(c.expected));
  EXPECT_TRUE(t.ui().cmdRoll.visible);
  EXPECT_FALSE(t.ui().cmdNext.visible);
  EXPECT_EQ(t.s().rollCount, 0);
  EXPECT_EQ(t.ui().Prva_kocka.picture, Pic::None);
}

// From 1 with 2 bankrupt the turn goes to 3; from 3 with 4 and 1 bankrupt it wraps past both to 2;
// a bankrupt current player also hands on.
INSTANTIATE_TEST_SUITE_P(Turn, NextPlayer,
                         testing::Values(NextCase{4, 1, {2}, 3}, NextCase{2, 2, {}, 1},
                                         NextCase{4, 3, {4, 1}, 2}, NextCase{3, 3, {}, 1},
                                         NextCase{3, 2, {2}, 3}));

TEST(Next, HandsOnFromABankruptPlayerWhoseJailTimeIsOver) {
  TestGame t;
  t.Play(3);
  t.s().jailTurns[1] = 1;
  t.s().bankrupt[1] = 1;
  // The same counter of 1 that makes Next refuse in the jail test does not hold back a bankrupt
  // player.
  Next(t.g);
  EXPECT_EQ(t.s().currentPlayer, 2);
}

TEST(Debts, AnyActivePlayersDebtBlocksRollAndNextForEverybody) {
  TestGame t;
  t.Play(3);
  t.s().debt[0][3] = 10;
  t.g.forcedDice = {1, 2};
  Roll(t.g);
  EXPECT_FALSE(TokenMoving(t.g));
  EXPECT_EQ(t.s().rollCount, 0);
  EXPECT_EQ(t.ui().Tekst_poruke.text, " Pay debts!");
  // The refused Roll beeped once; this Next is refused too and makes the second beep.
  t.s().rollsDone = true;
  Next(t.g);
  EXPECT_EQ(t.s().currentPlayer, 1);
  EXPECT_EQ(t.Beeps(), 2);
  t.s().debt[0][3] = 0;
  // With the debt cleared, the forced 1 and 2 left from the refused roll take the token from 1 to
  // 4.
  Roll(t.g);
  EXPECT_TRUE(TokenMoving(t.g));
  EXPECT_EQ(t.s().position[1], 4) << "the forced dice wait for the roll that happens";
}

}  // namespace
}  // namespace zi

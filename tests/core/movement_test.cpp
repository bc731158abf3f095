/*
 * Tests the token walk and what happens along it. RollDice returns the frame count of each walk
 * that a roll sets off, card moves included. The frame-level tests drive Roll to set up the move,
 * BeginWalk to start it, WalkFrame until it answers true and FinishWalk to land. They check that
 * the token stays on its path, that the controls stay dark until the landing, when GO pays, and
 * how the offer marker follows the square the token stops on.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "fixture.h"
#include "model/money.h"

namespace zi {
namespace {

using test::TestGame;

// Six squares from GO take 31 frames, while the two squares along a side below take 10, five a
// square.
TEST(Walk, ASixFromGoTakesThirtyOnePacedFrames) {
  TestGame t;
  t.Play(2);
  EXPECT_EQ(t.RollDice(2, 4), std::vector<int>{31});
  EXPECT_EQ(t.s().position[1], 7);
  EXPECT_EQ(t.s().cash[1], 3500) << "leaving GO pays nothing";
}

TEST(Walk, OneSquareAlongASideTakesFiveFrames) {
  TestGame t;
  t.Play(2);
  t.PutOn(1, 12);
  EXPECT_EQ(t.RollDice(1, 1), std::vector<int>{10});  // 12 -> 14
}

// DeckOf(11) puts the jail card on top. Dice 3 and 4 from GO land on card square 8, and the card
// walks the token back to 11 in 188 frames, moving in direction -1 and paying no GO money.
TEST(Walk, ToJailFromSquareEightTakes188FramesBackwardsWithoutGoMoney) {
  TestGame t;
  t.Play(2);
  t.DeckOf(11);  // go directly to jail
  const std::vector<int> walks = t.RollDice(3, 4);
  ASSERT_EQ(walks.size(), 2u);
  EXPECT_EQ(walks[1], 188);
  EXPECT_EQ(t.s().position[1], 11);
  EXPECT_EQ(t.s().moveDirection, -1);
  EXPECT_EQ(t.s().cash[1], 3500);
  EXPECT_EQ(t.ui().Tekst_poruke.text, " Go directly to jail.");
}

// From 36 a roll of 11 wraps to 7. At each frame the token's anchor point must lie within
// 186..10090 on both axes.
TEST(Walk, NeverShowsTheTokenOffItsPath) {
  TestGame t;
  t.Play(2);
  t.PutOn(1, 36);
  t.g.forcedDice = {6, 5};
  Roll(t.g);
  BeginWalk(t.g);
  int frames = 0;
  while (!WalkFrame(t.g)) {
    ++frames;
    const Token token = t.ui().Igracx[0];
    const int x = token.left + kTokenAnchorX;
    const int y = token.top + kTokenAnchorY;
    // Every point shown lies inside the ring of token places.
    EXPECT_GE(x, 186);
    EXPECT_LE(x, 10090);
    EXPECT_GE(y, 186);
    EXPECT_LE(y, 10090);
    // Guards the loop: a walk that never ends fails here instead of hanging.
    ASSERT_LT(frames, 1000);
  }
  FinishWalk(t.g);
  EXPECT_EQ(t.s().position[1], 7);
}

// Roll arms Timer1 with kMoveDelayMs and darkens the controls at once. BeginWalk stops the timer,
// and FinishWalk re-enables it with interval 0. Bankrupt player 3's panel stays disabled after the
// walk.
TEST(Walk, ControlsStayDisabledForTheWholeWalkAndComeBackAfterIt) {
  TestGame t;
  t.Play(3);
  t.s().bankrupt[3] = 1;
  t.g.forcedDice = {2, 3};
  Roll(t.g);
  EXPECT_EQ(t.ui().Timer1.interval, kMoveDelayMs);
  EXPECT_TRUE(t.ui().Timer1.enabled);
  EXPECT_FALSE(t.ui().cmdNext.enabled) << "dark from the moment the move is set up";
  EXPECT_FALSE(t.ui().Picture1[1].enabled);
  BeginWalk(t.g);
  EXPECT_FALSE(t.ui().Timer1.enabled);
  while (!WalkFrame(t.g)) {
    for (int p = 1; p <= 4; ++p) ASSERT_FALSE(t.ui().Picture1[p].enabled);
    ASSERT_FALSE(t.ui().cmdRoll.enabled);
    ASSERT_FALSE(t.ui().cmdNext.enabled);
    ASSERT_FALSE(t.ui().cmdNewGame.enabled);
    ASSERT_FALSE(t.ui().cmdHelp.enabled);
  }
  FinishWalk(t.g);
  EXPECT_EQ(t.ui().Timer1.interval, 0);
  EXPECT_TRUE(t.ui().Timer1.enabled);
  EXPECT_TRUE(t.ui().Picture1[1].enabled);
  EXPECT_TRUE(t.ui().Picture1[2].enabled);
  EXPECT_FALSE(t.ui().Picture1[3].enabled) << "a bankrupt player's panel stays disabled";
  EXPECT_TRUE(t.ui().cmdNext.enabled);
}

// Landing on the card square orders the jail walk at once, so TokenMoving is already true and the
// controls stay dark until RunMoves ends it.
TEST(Walk, ControlsStayDarkBetweenALandingAndTheMoveItOrders) {
  TestGame t;
  t.Play(2);
  t.DeckOf(11);  // go directly to jail
  t.g.forcedDice = {3, 4};
  Roll(t.g);
  t.WalkOne();  // to the card square; the card orders the walk to jail
  ASSERT_TRUE(TokenMoving(t.g));
  EXPECT_FALSE(t.ui().cmdNext.enabled);
  EXPECT_FALSE(t.ui().cmdNewGame.enabled);
  EXPECT_FALSE(t.ui().Picture1[2].enabled);
  t.RunMoves();
  EXPECT_TRUE(t.ui().cmdNext.enabled);
  EXPECT_TRUE(t.ui().Picture1[2].enabled);
}

// A backward move to square 11 from 11 ends at once, with zero frames.
TEST(Walk, AMoveToTheSquareItStandsOnEndsAtTheFirstTick) {
  TestGame t;
  t.Play(2);
  t.PutOn(1, 11);
  StartMoveBackward(t.g, 11);
  EXPECT_EQ(t.RunMoves(), std::vector<int>{0});
  EXPECT_EQ(t.s().position[1], 11);
}

// Rolls `total` from `start` and answers what GO paid the player.
Money GoMoneyOfRoll(int start, int total) {
  TestGame t;
  t.Play(2);
  t.DeckOf(9);  // the free-exit card moves no money
  t.PutOn(1, start);
  const int first = total <= 7 ? 1 : total - 6;
  t.RollDice(first, total - first);
  const int landed = (start + total - 1) % 40 + 1;
  Money tax = landed == 5 ? 200 : landed == 39 ? 100 : 0;
  return t.s().cash[1] - 3500 + tax;
}

// Going past 40 means start+total > 40: 38 by 3 ends on GO itself and pays, while 35 by 5 ends on
// 40 and does not.
TEST(PassingGo, EveryRollPaysTwoHundredExactlyWhenItGoesPastForty) {
  for (int start = 1; start <= 40; ++start) {
    for (int total = 2; total <= 12; ++total) {
      EXPECT_EQ(GoMoneyOfRoll(start, total), start + total > 40 ? 200 : 0)
          << "from " << start << " by " << total;
    }
  }
}

// From 38 a roll of 5 wraps to card square 3. The 200 is marked Due at Roll and paid in the frame
// heading for square 2, then marked Paid. Free-exit card 9 only changes the message on landing.
TEST(PassingGo, ARollThatWrapsPaysWhenTheTokenLeavesGo) {
  TestGame t;
  t.Play(2);
  t.DeckOf(9);
  t.PutOn(1, 38);
  t.g.forcedDice = {2, 3};
  Roll(t.g);
  EXPECT_EQ(t.s().goMoney, GoMoney::Due) << "marked as due when the move is set up";
  BeginWalk(t.g);
  int frame = 0;
  int paidAt = 0;
  while (!WalkFrame(t.g)) {
    ++frame;
    if (paidAt == 0 && t.s().cash[1] == 3700) {
      paidAt = frame;
      EXPECT_EQ(t.s().stepSquare[1], 2) << "paid in the first frame that heads for square 2";
    }
  }
  EXPECT_GT(paidAt, 0);
  EXPECT_EQ(t.s().goMoney, GoMoney::Paid);
  EXPECT_EQ(t.ui().Tekst_poruke.text,
            " You've passed the 'Go' and have got 200 from the bank.");
  FinishWalk(t.g);
  EXPECT_EQ(t.s().cash[1], 3700) << "nothing more on arrival";
  EXPECT_EQ(t.ui().Tekst_poruke.text, " You've got the license for free exit from the jail.");
}

// 35 by 6 ends on square 1. The message appears with the last frame, but the 200 arrives only at
// FinishWalk.
TEST(PassingGo, ARollEndingOnGoPaysOnArrivalOnly) {
  TestGame t;
  t.Play(2);
  t.PutOn(1, 35);
  t.g.forcedDice = {2, 4};
  Roll(t.g);
  BeginWalk(t.g);
  while (!WalkFrame(t.g)) {
    EXPECT_EQ(t.ui().Tekst_poruke.text, "") << "no message before the last frame";
  }
  EXPECT_EQ(t.s().cash[1], 3500) << "no money during the walk";
  EXPECT_EQ(t.ui().Tekst_poruke.text, " You've passed the 'Go' and have got 200 from the bank.");
  FinishWalk(t.g);
  EXPECT_EQ(t.s().cash[1], 3700);
  EXPECT_EQ(t.s().position[1], 1);
}

// From GO, 1+1 reaches card square 3, and card 17 moves the token back three squares through GO to
// 40 without pay.
TEST(PassingGo, BackwardMovesThroughGoPayNothing) {
  TestGame t;
  t.Play(2);
  t.PutOn(1, 1);
  t.DeckOf(17);  // three squares back
  t.RollDice(1, 1);  // to 3, then back to 40
  EXPECT_EQ(t.s().position[1], 40);
  EXPECT_EQ(t.s().cash[1], 3500);
}

// A roll of 6 stops on the bank's square 7 and marks it. The next roll of 5 reaches player 2's
// square 12, and the roll clears the marker.
TEST(OfferMarker, MarksTheUnownedSquareTheTokenStopsOnUntilTheNextRoll) {
  TestGame t;
  t.Play(2);
  t.RollDice(2, 4);
  EXPECT_EQ(t.s().offerSquare, 7);
  EXPECT_EQ(t.s().owner[7], kBank);
  t.s().owner[12] = 2;
  t.RollDice(2, 3);  // to 12, owned
  EXPECT_EQ(t.s().offerSquare, 0) << "the roll takes it off";
  EXPECT_EQ(t.s().owner[12], 2);
}

// From 32 a roll of 5 reaches card square 37. Card 21 marks square 36 before the token moves, and
// the forward walk from 37 wraps through GO for 200, charging nothing on arrival.
TEST(OfferMarker, ACardMoveMarksItsTargetAtOnceAndTheLandingThereChargesNothing) {
  TestGame t;
  t.Play(2);
  t.DeckOf(21);  // to the airport
  t.PutOn(1, 32);
  t.g.forcedDice = {2, 3};  // to 37, a card square
  Roll(t.g);
  t.WalkOne();  // the walk to 37 and its landing
  EXPECT_TRUE(TokenMoving(t.g));
  EXPECT_EQ(t.s().offerSquare, 36);
  const Money before = t.s().cash[1];
  t.RunMoves();
  EXPECT_EQ(t.s().cash[1], before + 200) << "wrapping to 36 from 37 passes GO; no rent";
  EXPECT_EQ(t.s().offerSquare, 36);
}

}  // namespace
}  // namespace zi

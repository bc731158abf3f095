/*
 * Checks the player menu's operations (buying, building, selling a building, mortgaging, leaving
 * jail and bankruptcy) as a user drives them. Operate opens the menu, picks a square, chooses an
 * option, types an amount and presses OK. After each operation the tests compare cash and capital
 * changes, check the capital rule with ExpectCapitalRule, and read the screen that WriteScreen
 * produces along with the events and story records.
 */
#include <gtest/gtest.h>

#include "business/menu.h"
#include "fixture.h"
#include "model/money.h"

namespace zi {
namespace {

using test::TestGame;

// Player `player` opens his menu, picks `square`, chooses `option`, types `amount` (when
// given) and presses OK.
void Operate(TestGame& t, int player, int square, int option, const char* amount = nullptr) {
  OpenPlayerMenu(t.g, player);
  // Square 0 skips the pick, as for leaving jail (option 6) and bankruptcy (option 5).
  if (square != 0) ChooseSquare(t.g, square);
  // A failed ASSERT inside this helper only leaves the helper; the calling test still runs its own
  // checks.
  ASSERT_TRUE(t.ui().Posao_op[option].enabled) << "option " << option << " is not offered";
  ChooseOption(t.g, static_cast<Option>(option));
  if (amount != nullptr) SetAmountText(t.g, amount);
  ExecuteOperation(t.g);
}

// The capital rule holds for every player still in the game.
void ExpectCapitalRule(const TestGame& t) {
  const GameState& s = t.g.s;
  for (int p = 1; p <= s.playerCount; ++p) {
    // Bankrupt players are skipped; tests check their zero capital directly.
    if (s.bankrupt[p] != 0) continue;
    Money worth = s.cash[p];
    for (int sq = 1; sq <= kSquareCount; ++sq) {
      if (s.owner[sq] != p) continue;
      if (s.mortgaged[sq] == 0) worth += Board().price[sq] / 2;
      worth += s.buildings[sq] * (Board().houseCost[sq] / 2);
    }
    EXPECT_EQ(s.capital[p], worth) << "player " << p;
    EXPECT_EQ(t.ui().Picture1[p].kapital, MoneyText(s.capital[p])) << "player " << p;
  }
}

struct MoneyCase {
  std::string what;
  // amount is nullptr to keep the amount the box suggests.
  std::vector<std::array<int, 4>> squares;  // square, owner, mortgaged, buildings
  int square;
  int option;
  const char* amount;
  Money cash1, capital1;  // the menu player's change
  Money cash2, capital2;  // player 2's change
};

void PrintTo(const MoneyCase& c, std::ostream* os) { *os << c.what; }

class MoneyEffects : public testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyEffects, MoveCashAndCapitalAsTheRulesSay) {
  const MoneyCase c = GetParam();
  TestGame t;
  t.Play(2);
  GameState& s = t.s();
  for (const auto& [sq, owner, mortgaged, buildings] : c.squares) t.Own(sq, owner, mortgaged, buildings);
  // Start from consistent capitals.
  for (int p = 1; p <= 2; ++p) {
    // Capital is set consistently with the owned squares before the operation, so each delta
    // measures only the operation.
    s.capital[p] = s.cash[p];
    for (const auto& [sq, owner, mortgaged, buildings] : c.squares) {
      if (owner != p) continue;
      if (mortgaged == 0) s.capital[p] += Board().price[sq] / 2;
      s.capital[p] += buildings * (Board().houseCost[sq] / 2);
    }
    // The panel text is written as well, so the rule's panel check only passes if the operation
    // refreshes it.
    t.ui().Picture1[p].kapital = MoneyText(s.capital[p]);
  }
  const auto cash = s.cash;
  const auto capital = s.capital;
  Operate(t, 1, c.square, c.option, c.amount);
  EXPECT_EQ(s.cash[1] - cash[1], c.cash1);
  EXPECT_EQ(s.capital[1] - capital[1], c.capital1);
  EXPECT_EQ(s.cash[2] - cash[2], c.cash2);
  EXPECT_EQ(s.capital[2] - capital[2], c.capital2);
  ExpectCapitalRule(t);
  EXPECT_TRUE(t.ui().Posao_podloga.visible) << "the menu comes back";
  EXPECT_EQ(t.s().pickedSquare, 0);
}

// Buying 25 at 240 costs player 1 240 in cash but gains him half its price (120), so -120; player
// 2 mirrors this. Lifting the mortgage on 38 costs 192 and adds 175, so -17. Selling a building on
// 22 returns half its houseCost of 150, so 75 with capital unchanged. Mortgaging 38 pays half of
// 350.
INSTANTIATE_TEST_SUITE_P(
    Menu, MoneyEffects,
    testing::Values(
        MoneyCase{"buy from player 2 at the price", {{25, 2, 0, 0}}, 25, 1, nullptr, -240, -120, 240, 120},
        MoneyCase{"exchange: buy for 0", {{26, 2, 0, 0}}, 26, 1, "0", 0, 100, 0, -100},
        MoneyCase{"an empty box buys for 0", {{26, 2, 0, 0}}, 26, 1, "", 0, 100, 0, -100},
        MoneyCase{"buy a mortgaged square", {{38, 2, 1, 0}}, 38, 1, nullptr, -17, -17, 17, 17},
        MoneyCase{"take the offer marker below its price", {{7, TestGame::kOffer, 0, 0}}, 7, 1, "10", -10, 40, 0, 0},
        MoneyCase{"lift one's own mortgage", {{38, 1, 1, 0}}, 38, 1, nullptr, -192, -17, 0, 0},
        MoneyCase{"buy a building", {{38, 1, 0, 0}, {40, 1, 0, 0}}, 38, 2, nullptr, -200, -100, 0, 0},
        MoneyCase{"the fifth building costs one houseCost", {{38, 1, 0, 4}, {40, 1, 0, 4}}, 38, 2, nullptr,
                  -200, -100, 0, 0},
        MoneyCase{"sell a building", {{22, 1, 0, 1}, {24, 1, 0, 1}, {25, 1, 0, 1}}, 22, 3, nullptr, 75, 0,
                  0, 0},
        MoneyCase{"mortgage", {{38, 1, 0, 0}}, 38, 4, nullptr, 175, 0, 0, 0}));

// An amount above cash changes nothing. It beeps once and resets the menu: no picked square and no
// chosen option.
TEST(Buying, MoreThanTheCashIsRefusedWithABeepAndTheMenuIsRefreshed) {
  TestGame t;
  t.Play(2);
  t.Own(40, 2);
  t.s().cash[1] = 300;
  Operate(t, 1, 40, 1, "301");
  EXPECT_EQ(t.s().owner[40], 2);
  EXPECT_EQ(t.s().cash[1], 300);
  EXPECT_EQ(t.Beeps(), 1);
  EXPECT_EQ(t.s().pickedSquare, 0);
  EXPECT_FALSE(t.ui().Posao_op[1].value);
  EXPECT_EQ(t.s().chosenOption, Option::None);
}

// The 320 pays the seller's debts in turn: the bank's 300 is settled, and the 20 left cannot cover
// the 50 owed to player 3, so it goes to the seller's cash. A three-player game starts with 3000.
TEST(Buying, TheSellersDebtsArePaidFromTheAmountAndTheSquareStillChangesHands) {
  TestGame t;
  t.Play(3);
  GameState& s = t.s();
  t.Own(40, 2);
  s.cash[2] = 0;
  s.capital[2] = 200;
  s.debt[0][2] = 300;
  s.debt[3][2] = 50;
  Operate(t, 1, 40, 1, "320");
  EXPECT_EQ(s.owner[40], 1);
  EXPECT_EQ(s.cash[1], 3000 - 320);
  EXPECT_EQ(s.debt[0][2], 0) << "the 320 covers the bank's 300";
  EXPECT_EQ(s.debt[3][2], 50) << "but not the 50 after it";
  EXPECT_EQ(s.cash[2], 20);
  EXPECT_EQ(s.cash[3], 3000);
}

// Picking the bought square again offers option 1 as Unmortgage, with the amount fixed at 192.
TEST(Buying, AMortgagedSquareStaysMortgagedAndIsOfferedForUnmortgaging) {
  TestGame t;
  t.Play(2);
  t.Own(38, 2, 1);
  Operate(t, 1, 38, 1, "0");
  EXPECT_EQ(t.s().owner[38], 1);
  EXPECT_EQ(t.s().mortgaged[38], 1);
  ChooseSquare(t.g, 38);
  EXPECT_EQ(t.ui().Posao_op[1].caption, "Unmortgage");
  ChooseOption(t.g, Option::Buy);
  EXPECT_EQ(t.ui().Cifra.text, " 192");
  EXPECT_FALSE(t.ui().Cifra.enabled) << "the unmortgage amount cannot be changed";
}

// Only option 1 shows the box: 400 for square 40, and 3 for the mortgaged square 2.
TEST(AmountBox, SuggestsThePriceOrTheMortgagedOfferOnlyForOptionOne) {
  TestGame t;
  t.Play(2);
  t.Own(40, 2);
  t.Own(2, 2, 1);
  OpenPlayerMenu(t.g, 1);
  ChooseSquare(t.g, 40);
  ShowAmountBox(t.g, Option::Buy);
  EXPECT_TRUE(t.ui().Cifra.visible);
  EXPECT_TRUE(t.ui().Cifra.enabled);
  EXPECT_EQ(t.ui().Cifra.text, " 400");
  ShowAmountBox(t.g, Option::Bankrupt);
  EXPECT_FALSE(t.ui().Cifra.visible);
  ChooseSquare(t.g, 2);
  ShowAmountBox(t.g, Option::Buy);
  EXPECT_EQ(t.ui().Cifra.text, " 3");
  OpenPlayerMenu(t.g, 1);
  EXPECT_FALSE(t.ui().Cifra.visible) << "reopening hides the box";
}

TEST(Buildings, AreRepaintedWhenTheyChange) {
  TestGame t;
  t.Play(2);
  t.Own(38, 1);
  t.Own(40, 1);
  // Events are cleared first, so only this operation's repaint events are counted.
  t.g.events.clear();
  Operate(t, 1, 40, 2);
  std::vector<int> strips;
  for (const Event& e : t.g.events) {
    if (e.kind == Event::Kind::PaintBuildings) strips.push_back(e.square);
  }
  EXPECT_EQ(strips, std::vector<int>{40});
  EXPECT_EQ(t.s().buildings[40], 1);
}

// The card makes leaving free and is used up. With turns left, the token does not move yet.
TEST(LeavingJail, WithTheCardCostsNothingAndUsesItUp) {
  TestGame t;
  t.Play(2);
  t.s().jailTurns[2] = 3;
  t.s().jailCard[2] = 1;
  t.PutOn(2, 11);
  Operate(t, 2, 0, 6);
  EXPECT_EQ(t.s().jailTurns[2], 0);
  EXPECT_EQ(t.s().jailCard[2], 0);
  EXPECT_EQ(t.s().cash[2], 3500);
  EXPECT_EQ(t.ui().Picture1[2].jaile, "");
  EXPECT_FALSE(TokenMoving(t.g)) << "not his last jail turn: the token stays";
  EXPECT_TRUE(t.ui().Posao_podloga.visible);
}

// The jail counter goes from 2 to 1 on a roll of 3 and 5. Leaving then costs 50 and walks 8
// squares from 11 to 19. Roll controls and panels stay disabled until RunMoves finishes the walk.
TEST(LeavingJail, OnTheLastJailTurnMovesAtOnceByTheLastRoll) {
  TestGame t;
  t.Play(2);
  GameState& s = t.s();
  t.PutOn(1, 11);
  s.jailTurns[1] = 2;
  t.RollDice(3, 5);  // the counter reaches 1
  ASSERT_EQ(s.jailTurns[1], 1);
  t.g.events.clear();
  Operate(t, 1, 0, 6);
  EXPECT_EQ(s.cash[1], 3450);
  EXPECT_EQ(s.jailTurns[1], 0);
  EXPECT_TRUE(TokenMoving(t.g));
  EXPECT_EQ(s.position[1], 19);
  EXPECT_FALSE(t.ui().Posao_podloga.visible);
  EXPECT_FALSE(t.ui().cmdNext.enabled);
  for (int p = 1; p <= 4; ++p) EXPECT_FALSE(t.ui().Picture1[p].enabled);
  t.RunMoves();
  EXPECT_EQ(s.offerSquare, 19) << "the landing is resolved as after any move";
  EXPECT_TRUE(t.ui().cmdNext.enabled);
}

// The bank pays player 2's debts to players, 300 to player 3 and 40 to player 1, and cancels the
// 500 he owes the bank. His squares return with no buildings and no mortgage.
TEST(Bankruptcy, PaysCreditorPlayersFromTheBankAndCancelsTheRest) {
  TestGame t;
  t.Play(3);
  GameState& s = t.s();
  t.Own(38, 2, 0, 2);
  t.Own(40, 2, 1, 0);
  s.cash[2] = 0;
  s.debt[3][2] = 300;
  s.debt[1][2] = 40;
  s.debt[0][2] = 500;
  s.currentPlayer = 3;
  Operate(t, 2, 0, 5);
  EXPECT_EQ(s.bankrupt[2], 1);
  EXPECT_EQ(s.capital[2], 0);
  EXPECT_EQ(s.cash[2], 0);
  EXPECT_EQ(t.ui().Picture1[2].kapital, " 0");
  EXPECT_EQ(s.cash[3], 3300);
  EXPECT_EQ(s.cash[1], 3040);
  for (int c = 0; c <= 4; ++c) EXPECT_EQ(s.debt[c][2], 0);
  EXPECT_EQ(s.owner[38], 0);
  EXPECT_EQ(s.buildings[38], 0);
  EXPECT_EQ(s.mortgaged[40], 0);
  EXPECT_FALSE(t.ui().Picture1[2].enabled);
  EXPECT_FALSE(t.ui().Igracx[1].visible);
  EXPECT_TRUE(t.ui().Picture1[2].visible) << "the panel stays on view";
  EXPECT_EQ(s.currentPlayer, 3) << "not his turn: the turn stays";
  EXPECT_FALSE(t.ui().Posao_podloga.visible);
  EXPECT_TRUE(t.ui().cmdRoll.visible);
}

// Story is cleared after player 4's bankruptcy, so the counts below cover only player 2's.
TEST(Bankruptcy, ADebtToACreditorAlreadyOutIsCancelledNotPaid) {
  TestGame t;
  t.Play(4);
  GameState& s = t.s();
  // Player 4 is out of the game already, with nothing; player 2 still owes him, and player 3.
  Operate(t, 4, 0, 5);
  ASSERT_EQ(s.bankrupt[4], 1);
  const Money outCash = s.cash[4];
  const Money thirdCash = s.cash[3];
  s.cash[2] = 0;
  s.debt[4][2] = 100;
  s.debt[3][2] = 50;
  t.g.story.clear();
  Operate(t, 2, 0, 5);
  EXPECT_EQ(s.cash[4], outCash) << "the bank pays nobody who has left the game";
  EXPECT_EQ(s.capital[4], 0);
  EXPECT_EQ(s.cash[3], thirdCash + 50);
  int cancelled = 0, paid = 0;
  for (const StoryEvent& e : t.g.story) {
    if (e.kind == StoryKind::DebtCancelled && e.other == 4 && e.amount == 100) ++cancelled;
    if (e.kind == StoryKind::CreditorPaid && e.other == 3 && e.amount == 50) ++paid;
    EXPECT_FALSE(e.kind == StoryKind::CreditorPaid && e.other == 4);
  }
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(paid, 1);
}

// Roll is refused with "Pay debts!" while player 3 still owes the bank, even though player 2 is
// the one rolling.
TEST(Bankruptcy, OfTheCurrentPlayerHandsTheTurnOnEvenWhileOthersOweMoney) {
  TestGame t;
  t.Play(3);
  GameState& s = t.s();
  s.debt[0][3] = 100;  // another active player owes the bank
  Operate(t, 1, 0, 5);
  EXPECT_EQ(s.currentPlayer, 2);
  EXPECT_EQ(t.ui().Ime_tekuceg.text, " Player 2");
  // The next player is held up by the debt like anybody else.
  t.g.forcedDice = {1, 2};
  Roll(t.g);
  EXPECT_FALSE(TokenMoving(t.g));
  EXPECT_EQ(t.ui().Tekst_poruke.text, " Pay debts!");
  EXPECT_EQ(s.capital[1], 0);
}

// One player is left, so the game ends: the roll and next buttons are hidden, the panels are
// disabled, no message is shown and every menu option is off.
TEST(Bankruptcy, WithTwoPlayersLeftEndsTheGame) {
  TestGame t;
  t.Play(2);
  t.g.events.clear();
  Operate(t, 2, 0, 5);
  EXPECT_FALSE(t.ui().cmdRoll.visible);
  EXPECT_FALSE(t.ui().cmdNext.visible);
  EXPECT_FALSE(t.ui().Picture1[1].enabled);
  EXPECT_FALSE(t.ui().Picture1[2].enabled);
  EXPECT_TRUE(t.Messages().empty()) << "the end shows no message";
  OpenPlayerMenu(t.g, 1);
  for (int o = 1; o <= 6; ++o) EXPECT_FALSE(t.ui().Posao_op[o].enabled);
}

// Player 3 is not flagged bankrupt, but with zero capital he does not count as still playing.
TEST(Bankruptcy, TheEndIsDecidedByCapitalNotByFlags) {
  TestGame t;
  t.Play(3);
  t.s().cash[3] = 0;
  t.s().capital[3] = 0;
  Operate(t, 2, 0, 5);
  EXPECT_FALSE(t.ui().cmdRoll.visible) << "only player 1 has capital left";
}

// Player 1 is the last one not bankrupt and still ends the game, even with zero capital.
TEST(Bankruptcy, WhenNobodyHasCapitalLeftTheLastPlayerStandingStillEndsTheGame) {
  TestGame t;
  t.Play(3);
  t.s().bankrupt[3] = 1;
  t.s().capital[3] = 0;
  t.s().cash[1] = 0;
  t.s().capital[1] = 0;
  Operate(t, 2, 0, 5);
  EXPECT_FALSE(t.ui().cmdRoll.visible);
  EXPECT_FALSE(t.ui().cmdNext.visible);
}

TEST(Ok, WithoutAChoiceClosesTheMenu) {
  TestGame t;
  t.Play(2);
  OpenPlayerMenu(t.g, 1);
  ExecuteOperation(t.g);
  EXPECT_FALSE(t.ui().Posao_podloga.visible);
}

// Executing a mortgage while the info panel is open updates its mortgage and owner pictures.
TEST(Ok, RefreshesAnOpenInfoPanel) {
  TestGame t;
  t.Play(2);
  t.Own(40, 1);
  OpenPlayerMenu(t.g, 1);
  ChooseSquare(t.g, 40);
  EXPECT_EQ(t.ui().Hipoteka_ID.picture, MortgagePic(0));
  ChooseOption(t.g, Option::Mortgage);
  ExecuteOperation(t.g);
  EXPECT_EQ(t.ui().Hipoteka_ID.picture, MortgagePic(1));
  EXPECT_EQ(t.ui().Vlasnik_ID.picture, OwnerPic(1));
}

}  // namespace
}  // namespace zi

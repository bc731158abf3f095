/*
 * Tests the money helpers: MoneyText, AddMoney, ChargeCurrent, PayOrOwe, SettleDebts,
 * DebtsOutstanding and RefuseWhileInDebt. Debts live in debt[creditor][debtor], with row 0 the
 * bank. A payment moves cash and capital together and refreshes the capital shown on the player's
 * panel. A charge the cash cannot cover moves nothing and is booked whole as debt. Two-player
 * games start at 3500 each and three-player games at 3000.
 */
#include <gtest/gtest.h>

#include <limits>

#include "fixture.h"
#include "model/money.h"

namespace zi {
namespace {

using test::TestGame;

// Amounts that are not negative take a leading blank where a negative one carries its minus.
TEST(MoneyText, HasABlankBeforeNumbersThatAreNotNegative) {
  EXPECT_EQ(MoneyText(3500), " 3500");
  EXPECT_EQ(MoneyText(0), " 0");
  EXPECT_EQ(MoneyText(-50), "-50");
  EXPECT_EQ(MoneyText(1234567890123), " 1234567890123");
}

TEST(MoneyText, WritesTheWidestAmountsWhole) {
  // Both ends of the 64-bit range are written in full, the minimum included.
  EXPECT_EQ(MoneyText(std::numeric_limits<Money>::max()), " 9223372036854775807");
  EXPECT_EQ(MoneyText(std::numeric_limits<Money>::min()), "-9223372036854775808");
}

// Only player 2 changes: 3500-50=3450 in cash, in capital and on his panel.
TEST(AddMoney, MovesCashAndCapitalAndShowsTheCapital) {
  TestGame t;
  t.Play(2);
  AddMoney(t.g, -50, 2);
  EXPECT_EQ(t.s().cash[2], 3450);
  EXPECT_EQ(t.s().capital[2], 3450);
  EXPECT_EQ(t.ui().Picture1[2].kapital, " 3450");
  EXPECT_EQ(t.s().cash[1], 3500);
}

// Player 1's cash before the charge, the charge, his cash after it and the bank debt it leaves.
struct ChargeCase {
  Money cash;
  Money amount;
  Money cashAfter;
  Money bankDebt;
};

class ChargeCurrentTest : public testing::TestWithParam<ChargeCase> {};

TEST_P(ChargeCurrentTest, PaysWholeOrBooksTheWholeAmountAsDebt) {
  const ChargeCase c = GetParam();
  TestGame t;
  t.Play(2);
  t.s().cash[1] = c.cash;
  t.s().capital[1] = c.cash + 100;  // the capital moves with the cash, or not at all
  t.g.events.clear();
  ChargeCurrent(t.g, c.amount);
  EXPECT_EQ(t.s().cash[1], c.cashAfter);
  EXPECT_EQ(t.s().capital[1], c.cashAfter + 100);
  EXPECT_EQ(t.s().debt[0][1], c.bankDebt);
  EXPECT_TRUE(t.Messages().empty());
  EXPECT_EQ(t.Beeps(), 0);
}

// 200 from 200 pays down to 0. 200 from 199 leaves the cash alone and books all 200 as bank debt.
// A zero charge changes nothing, and 15 from 1000 leaves 985.
INSTANTIATE_TEST_SUITE_P(Money, ChargeCurrentTest,
                         testing::Values(ChargeCase{200, 200, 0, 0}, ChargeCase{199, 200, 199, 200},
                                         ChargeCase{0, 0, 0, 0}, ChargeCase{1000, 15, 985, 0}));

// Player 3 owns square 12. From 3000, paying 150 leaves 2850 and gives him 3150. With cash 100
// nothing moves and player 1 owes player 3 150.
TEST(PayOrOwe, PaysTheOwnerOrOwesHim) {
  TestGame t;
  t.Play(3);
  t.s().owner[12] = 3;
  PayOrOwe(t.g, 150, 12);
  EXPECT_EQ(t.s().cash[1], 2850);
  EXPECT_EQ(t.s().cash[3], 3150);
  EXPECT_EQ(t.s().capital[3], 3150);
  EXPECT_EQ(t.ui().Picture1[3].kapital, " 3150");
  t.s().cash[1] = 100;
  PayOrOwe(t.g, 150, 12);
  EXPECT_EQ(t.s().cash[1], 100);
  EXPECT_EQ(t.s().cash[3], 3150);
  EXPECT_EQ(t.s().debt[3][1], 150);
}

// Player 2 has cash 200 and owes the bank 300 and player 1 100. The bank's 300 exceeds the cash
// and is skipped. Player 1's 100 is paid: cash 100, capital 400, and player 1 goes to 3600. The
// bank's debt still stands.
TEST(SettleDebts, PaysWhatCashCoversAndSkipsTheRest) {
  TestGame t;
  t.Play(2);
  GameState& s = t.s();
  s.currentPlayer = 2;
  s.cash[2] = 200;
  s.capital[2] = 500;
  s.debt[0][2] = 300;
  s.debt[1][2] = 100;
  SettleDebts(t.g, 2);
  EXPECT_EQ(s.debt[0][2], 300);
  EXPECT_EQ(s.debt[1][2], 0);
  EXPECT_EQ(s.cash[2], 100);
  EXPECT_EQ(s.capital[2], 400);
  EXPECT_EQ(s.cash[1], 3600);
  EXPECT_EQ(t.ui().Picture1[2].kapital, " 400");
  EXPECT_TRUE(DebtsOutstanding(t.s()));
}

// Player 3 is bankrupt with nothing. Player 1's 100 to him is taken from 3000, leaving 2900, while
// player 3 stays at 0.
TEST(SettleDebts, ADebtToACreditorWithoutCapitalLeavesTheGame) {
  TestGame t;
  t.Play(3);
  GameState& s = t.s();
  s.capital[3] = 0;
  s.cash[3] = 0;
  s.bankrupt[3] = 1;
  s.debt[3][1] = 100;
  // Owed to a player who is out: nobody is blocked by it ...
  EXPECT_FALSE(DebtsOutstanding(t.s()));
  // ... yet it is paid and cleared when cash covers it, and nobody receives it.
  SettleDebts(t.g, 1);
  EXPECT_EQ(s.debt[3][1], 0);
  EXPECT_EQ(s.cash[1], 2900);
  EXPECT_EQ(s.cash[3], 0);
  EXPECT_EQ(s.capital[3], 0);
}

// Both debts are paid: 3000-10-20=2970, and player 3 receives 20 (3020). The bank's 10 goes to
// nobody, and the message is cleared to "".
TEST(SettleDebts, EachPaidDebtClearsTheMessageAndReopensTheMenu) {
  TestGame t;
  t.Play(3);
  GameState& s = t.s();
  s.debt[0][2] = 10;
  s.debt[3][2] = 20;
  SetMessage(t.g, " Something");
  t.g.events.clear();
  SettleDebtsAndReopen(t.g, 2);
  EXPECT_EQ(t.Messages(), std::vector<std::string>{""});
  EXPECT_EQ(s.menuPlayer, 2);
  EXPECT_TRUE(t.ui().Posao_podloga.visible);
  EXPECT_EQ(s.cash[2], 2970);
  EXPECT_EQ(s.cash[3], 3020);
}

// While moving, the bank's 10 is still paid but no menu opens. A debt of 99999 is left whole, yet
// the panel is rewritten with the unchanged 3500.
TEST(SettleDebts, OpensNoMenuWhileATokenMovesAndRefreshesTheCapitalEvenWhenNothingIsPaid) {
  TestGame t;
  t.Play(2);
  GameState& s = t.s();
  s.moving = true;
  s.debt[0][1] = 10;
  SettleDebtsAndReopen(t.g, 1);
  EXPECT_FALSE(t.ui().Posao_podloga.visible);
  EXPECT_EQ(s.debt[0][1], 0);

  s.debt[0][2] = 99999;
  SettleDebts(t.g, 2);
  EXPECT_EQ(t.ui().Picture1[2].kapital, " 3500");
  EXPECT_EQ(s.debt[0][2], 99999);
}

// With no debt RefuseWhileInDebt answers false silently. With one it writes the refusal in the
// current language and beeps once per refusal.
TEST(DebtsOutstanding, BlocksOnAnyActiveDebtWithAMessageInTheCurrentLanguage) {
  TestGame t;
  t.Play(2);
  EXPECT_FALSE(RefuseWhileInDebt(t.g));
  EXPECT_EQ(t.Beeps(), 0);
  t.s().debt[2][1] = 1;
  EXPECT_TRUE(DebtsOutstanding(t.s()));
  EXPECT_EQ(t.Beeps(), 0);  // the question alone neither speaks nor beeps
  EXPECT_TRUE(RefuseWhileInDebt(t.g));
  EXPECT_EQ(t.ui().Tekst_poruke.text, " Pay debts!");
  EXPECT_EQ(t.Beeps(), 1);
  t.s().language = Language::Croatian;
  EXPECT_TRUE(RefuseWhileInDebt(t.g));
  EXPECT_EQ(t.ui().Tekst_poruke.text, " Prethodno netko od igrača mora vratiti dug!");
}

// Debts owed by a bankrupt player, or owed to one, block nothing; a debt of 1 between active
// parties does.
TEST(DebtsOutstanding, IgnoresDebtsOfABankruptPlayerAndToOne) {
  TestGame t;
  t.Play(3);
  GameState& s = t.s();
  s.bankrupt[2] = 1;
  s.debt[0][2] = 500;  // owed by a bankrupt player
  s.debt[2][1] = 500;  // owed to a bankrupt player
  EXPECT_FALSE(DebtsOutstanding(t.s()));
  s.debt[0][3] = 1;
  EXPECT_TRUE(DebtsOutstanding(t.s()));
}

}  // namespace
}  // namespace zi

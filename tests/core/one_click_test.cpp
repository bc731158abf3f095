/*
 * Tests the one-click buy and build buttons and the figures beside the menu options. The buy
 * button must show exactly when the menu's own path of panel, square, option and OK would buy the
 * offered square. Its OneClickActions must replay those same recorded clicks, so the script and
 * the state match a menu-driven game, and they form one undo step. The build-again button repeats
 * a build on the square just built on. Figures checks what WriteScreen writes beside each option
 * for the picked square.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fixture.h"
#include "front.h"
#include "session/screen.h"
#include "session/session.h"

namespace zi {
namespace {

using test::Front;
using test::TestGame;

constexpr int kEgypt = 7;  // price 100, two dice of 2 and 4 from GO

// A two-player game with player 1's token just come to rest on Egypt, the bank's square.
TestGame OnEgypt() {
  TestGame t;
  t.Play(2);
  t.RollDice(2, 4);
  return t;
}

// A case changes the state after the landing on Egypt, then states whether the buy button shows.
struct ButtonCase {
  std::string what;
  std::function<void(TestGame&)> change;
  bool shown;
  // Where the menu buys though the button stands aside: another's square, which it trades at
  // any price, and a debtor's purchase, after which it settles his debts; the button leaves
  // both to the menu.
  bool menuBuys = false;
};

void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.what; }

class OneClickBuy : public testing::TestWithParam<ButtonCase> {};

TEST_P(OneClickBuy, StandsBesideTheMenuExactlyWhenTheMenuWouldSell) {
  // Each case starts from player 1 at rest on the bank's Egypt, with the offer marker on it.
  TestGame t = OnEgypt();
  ASSERT_EQ(t.g.s.offerSquare, kEgypt);
  GetParam().change(t);
  // A fresh Screen is written from the state alone, so visibility and caption depend on nothing
  // else.
  Screen ui;
  WriteScreen(t.g.s, ui);
  EXPECT_EQ(ui.cmdBuy.visible, GetParam().shown);
  EXPECT_EQ(OneClickPurchase(t.g.s), GetParam().shown ? kEgypt : 0);
  if (GetParam().shown) {
    EXPECT_EQ(ui.cmdBuy.caption, "Buy Egypt — 100");
  }
  // Where the token moves, a menu is open or the game is not being played, the menu's path is not
  // run.
  if (t.g.s.moving || t.g.s.menuOpen || t.g.s.phase != Phase::Playing) return;
  // Where the button stands, the menu's own path buys Egypt at its price; where it stands
  // aside, the menu buys nothing either, but for what the button leaves to it.
  const Money cash = t.g.s.cash[1];
  const bool hisBefore = t.g.s.owner[kEgypt] == 1;
  OpenPlayerMenu(t.g, t.g.s.currentPlayer);
  ChooseSquare(t.g, kEgypt);
  // The Buy option is clicked only when it is offered, so refused cases leave the owner as it was.
  if (OptionOffered(t.g.s, Option::Buy)) {
    ChooseOption(t.g, Option::Buy);
    ExecuteOperation(t.g);
  }
  // Egypt newly becomes player 1's exactly in the cases where the button shows or where the menu
  // buys on its own.
  EXPECT_EQ(!hisBefore && t.g.s.owner[kEgypt] == 1, GetParam().shown || GetParam().menuBuys);
  if (GetParam().shown) {
    EXPECT_EQ(t.g.s.cash[1], cash - 100);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OneClickBuy,
    testing::Values(
        ButtonCase{"the bank's square he stopped on", [](TestGame&) {}, true},
        ButtonCase{"cash for the price exactly", [](TestGame& t) { t.g.s.cash[1] = 100; }, true},
        ButtonCase{"cash short of the price", [](TestGame& t) { t.g.s.cash[1] = 99; }, false},
        ButtonCase{"his own square", [](TestGame& t) {
                     t.g.s.owner[kEgypt] = 1;
                     t.g.s.offerSquare = 0;
                   }, false},
        ButtonCase{"another's square", [](TestGame& t) {
                     t.g.s.owner[kEgypt] = 2;
                     t.g.s.offerSquare = 0;
                   }, false, true},
        ButtonCase{"another's mortgaged square", [](TestGame& t) {
                     t.g.s.owner[kEgypt] = 2;
                     t.g.s.mortgaged[kEgypt] = 1;
                     t.g.s.offerSquare = 0;
                   }, false, true},
        ButtonCase{"a debt of his pending", [](TestGame& t) { t.g.s.debt[2][1] = 50; }, false, true},
        ButtonCase{"another's debt pending", [](TestGame& t) { t.g.s.debt[1][2] = 50; }, true},
        ButtonCase{"his menu open", [](TestGame& t) { OpenPlayerMenu(t.g, 1); }, false},
        ButtonCase{"another's menu open", [](TestGame& t) { OpenPlayerMenu(t.g, 2); }, false},
        ButtonCase{"a token about to walk", [](TestGame& t) { t.g.s.moving = true; }, false},
        ButtonCase{"after the purchase", [](TestGame& t) {
                     OpenPlayerMenu(t.g, 1);
                     ChooseSquare(t.g, kEgypt);
                     ChooseOption(t.g, Option::Buy);
                     ExecuteOperation(t.g);
                     CloseMenu(t.g);
                   }, false},
        ButtonCase{"after his turn passed", [](TestGame& t) { Next(t.g); }, false},
        ButtonCase{"the game over", [](TestGame& t) {
                     t.g.s.phase = Phase::Over;
                     t.g.s.panelsLive = false;
                   }, false}),
    [](const testing::TestParamInfo<ButtonCase>& info) { return "case" + std::to_string(info.index); });

// Front drives the game through the same text commands a script records. With a Croatian locale
// the caption uses the Croatian square name.
TEST(OneClickBuy, SaysTheSquareAsTheGameNamesItInTheLanguageInForce) {
  Front f("Croatian");
  f.Run({"start", "dice 2 4", "roll"});
  f.session.RunMoves();
  EXPECT_TRUE(f.session.Ui().cmdBuy.visible);
  EXPECT_EQ(f.session.Ui().cmdBuy.caption, "Kupi Egipat — 100");
}

// One game clicks the menu by hand; the other lands and replays OneClickActions, five actions that
// match the five commands after the roll. Both must reach the same script and state. One Undo
// returns the whole purchase, restoring the button, and Redo restores the bought state.
TEST(OneClickBuy, IsTheMenusOwnClicksRecordedAsTheyAreAndOneUndoStep) {
  Front menu;
  menu.Run({"start", "dice 2 4", "roll", "panel 1", "flag 7", "option 1", "ok", "closemenu"});
  Front click;
  click.Run({"start", "dice 2 4", "roll"});
  click.session.RunMoves();
  const GameState before = click.session.State();
  const std::size_t steps = click.session.HistorySize();
  const std::vector<Action> actions = click.session.OneClickActions();
  ASSERT_EQ(actions.size(), 5U);
  for (const Action& a : actions) ASSERT_EQ(click.Do(a), Outcome::Applied);
  EXPECT_EQ(click.session.State().owner[kEgypt], 1);
  EXPECT_EQ(click.session.State().cash[1], before.cash[1] - 100);
  EXPECT_EQ(click.session.Script(), menu.session.Script());
  EXPECT_EQ(click.session.State(), menu.session.State());
  EXPECT_TRUE(click.session.OneClickActions().empty()) << "bought: the button stands aside";
  EXPECT_FALSE(click.session.Ui().cmdBuy.visible);
  EXPECT_EQ(click.session.HistorySize(), steps + 5);
  ASSERT_TRUE(click.session.Undo());
  EXPECT_EQ(click.session.HistorySize(), steps) << "one undo takes back all four clicks";
  EXPECT_EQ(click.session.State(), before);
  EXPECT_TRUE(click.session.Ui().cmdBuy.visible);
  ASSERT_TRUE(click.session.Redo());
  EXPECT_EQ(click.session.State(), menu.session.State());
}

// The figures beside the options, 1..6; "" where none stands.
std::vector<std::string> Figures(const GameState& s) {
  Screen ui;
  WriteScreen(s, ui);
  std::vector<std::string> out;
  for (int o = 1; o <= kOptionCount; ++o) {
    EXPECT_EQ(ui.Posao_iznos[o].visible, !ui.Posao_iznos[o].text.empty()) << o;
    out.push_back(ui.Posao_iznos[o].text);
  }
  return out;
}

// On Egypt (price 100) buying shows −100. With the whole group owned, Build shows −50 and Mortgage
// +50. After a house, Sell shows +25 and Mortgage goes. Once sold and mortgaged, the first figure
// becomes −55. In jail the exit costs 50, and a jail card costs nothing.
TEST(OptionFigures, SayWhatEachOfferedOptionCostsOrPaysForThePickedSquare) {
  using V = std::vector<std::string>;
  TestGame t = OnEgypt();
  OpenPlayerMenu(t.g, 1);
  EXPECT_EQ(Figures(t.g.s), V(6, "")) << "no square picked";
  ChooseSquare(t.g, kEgypt);
  EXPECT_EQ(Figures(t.g.s), (V{"\u2212100", "", "", "", "", ""}));
  ChooseOption(t.g, Option::Buy);
  ExecuteOperation(t.g);
  // Squares 9 and 10 are handed to player 1 directly, completing Egypt's group.
  for (int sq : {9, 10}) t.g.s.owner[sq] = 1;  // the whole group his
  ChooseSquare(t.g, kEgypt);
  EXPECT_EQ(Figures(t.g.s), (V{"", "\u221250", "", "+50", "", ""}));
  ChooseOption(t.g, Option::Build);
  ExecuteOperation(t.g);
  ChooseSquare(t.g, kEgypt);
  EXPECT_EQ(Figures(t.g.s), (V{"", "\u221250", "+25", "", "", ""})) << "a house stands: no mortgage";
  ChooseOption(t.g, Option::Sell);
  ExecuteOperation(t.g);
  ChooseSquare(t.g, kEgypt);
  ChooseOption(t.g, Option::Mortgage);
  ExecuteOperation(t.g);
  ChooseSquare(t.g, kEgypt);
  EXPECT_EQ(Figures(t.g.s)[0], "\u221255") << "out of mortgage at half the price and ten per cent";
  // Reopening the menu lets it see the jail state.
  t.g.s.jailTurns[1] = 2;
  OpenPlayerMenu(t.g, 1);
  EXPECT_EQ(Figures(t.g.s)[5], "\u221250") << "the fine to leave jail";
  t.g.s.jailCard[1] = 1;
  OpenPlayerMenu(t.g, 1);
  EXPECT_EQ(Figures(t.g.s)[5], "") << "a card costs nothing";
  CloseMenu(t.g);
  EXPECT_EQ(Figures(t.g.s), V(6, "")) << "the menu closed";
}

// Player 1 buys Egypt (7), player 2 rolls 8 to buy 9, and player 1 rolls 3 onto Japan (10). The
// one-click buy completes his group. After a first house the build-again button appears. Its
// actions, with the menu still open, record only "flag 7", "option 2" and "ok". Undo brings back
// the one-house state.
TEST(OneClickBuild, BuildsAgainOnTheSquareJustBuiltOnAsTheMenuWouldAndIsOneUndoStep) {
  Front f;
  f.Run({"start", "dice 2 4", "roll", "panel 1", "flag 7", "option 1", "ok", "next", "dice 3 5", "roll",
         "panel 2", "flag 9", "option 1", "ok", "next", "dice 1 2", "roll"});
  // Player 1 on Japan, offered it: with it every square of the group is owned.
  ASSERT_EQ(f.session.State().offerSquare, 10) << f.session.Script();
  for (const Action& a : f.session.OneClickActions()) ASSERT_EQ(f.Do(a), Outcome::Applied);
  ASSERT_EQ(f.session.State().owner[10], 1);
  EXPECT_FALSE(f.session.Ui().cmdBuildAgain.visible) << "nothing built yet";
  f.Run({"panel 1", "flag 7", "option 2", "ok"});
  ASSERT_EQ(f.session.State().buildings[7], 1);
  EXPECT_TRUE(f.session.Ui().cmdBuildAgain.visible);
  EXPECT_EQ(f.session.Ui().cmdBuildAgain.caption, "Build another house on Egypt — 50");
  const GameState one = f.session.State();
  const std::string script = f.session.Script();
  for (const Action& a : f.session.OneClickActions()) ASSERT_EQ(f.Do(a), Outcome::Applied);
  EXPECT_EQ(f.session.State().buildings[7], 2);
  EXPECT_EQ(f.session.State().cash[1], one.cash[1] - 50);
  EXPECT_EQ(f.session.Script(), script + "flag 7\noption 2\nok\n");
  EXPECT_TRUE(f.session.Ui().cmdBuildAgain.visible) << "and again";
  ASSERT_TRUE(f.session.Undo());
  EXPECT_EQ(f.session.State(), one);
  // Picking another square, or the menu closed, puts the button away.
  f.Run({"flag 9"});
  EXPECT_FALSE(f.session.Ui().cmdBuildAgain.visible);
  f.Run({"flag 7", "option 2", "ok", "closemenu"});
  EXPECT_FALSE(f.session.Ui().cmdBuildAgain.visible);
  EXPECT_TRUE(f.session.OneClickActions().empty());
}

// With three houses on Egypt one more build makes four, so the next build offered is the hotel at
// 50. Cash of 49 hides the button.
TEST(OneClickBuild, TheFifthBuildingIsTheHotel) {
  TestGame t = OnEgypt();
  for (int sq : {kEgypt, 9, 10}) t.g.s.owner[sq] = 1;
  t.g.s.offerSquare = 0;
  t.g.s.buildings[kEgypt] = 3;
  OpenPlayerMenu(t.g, 1);
  ChooseSquare(t.g, kEgypt);
  ChooseOption(t.g, Option::Build);
  ExecuteOperation(t.g);
  Screen ui;
  WriteScreen(t.g.s, ui);
  EXPECT_EQ(ui.cmdBuildAgain.caption, "Build a hotel on Egypt — 50");
  t.g.s.cash[1] = 49;
  WriteScreen(t.g.s, ui);
  EXPECT_FALSE(ui.cmdBuildAgain.visible) << "short of the cost, as the menu would refuse it";
}

}  // namespace
}  // namespace zi

/*
 * Tests how a game is set up and reset. It covers starting money by player count, how names typed
 * in the boxes become panel names, and the state of name editing. It checks that NewGame clears
 * the board but leaves money, debts and jail for StartGame, and the event order of StartUp. The
 * last tests cover the card shuffle and the seeded Random it draws from. TestGame drives the
 * engine functions directly and reads GameState and the screen it writes.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/cards.h"
#include "fixture.h"
#include "model/money.h"

namespace zi {
namespace {

using test::TestGame;

// Each parameter pairs a player count with the starting money: 2 players get 3500, 3 get 3000 and
// 4 get 2500.
class StartingMoney : public testing::TestWithParam<std::pair<int, Money>> {};

TEST_P(StartingMoney, EveryPlayerGetsItAndPlayerOneRollsFirst) {
  const auto [players, money] = GetParam();
  TestGame t;
  t.Play(players);
  // All four seats are checked, so that unused players' panels and tokens are also confirmed
  // hidden.
  for (int p = 1; p <= 4; ++p) {
    SCOPED_TRACE(p);
    const bool in = p <= players;
    EXPECT_EQ(t.ui().Picture1[p].visible, in);
    EXPECT_EQ(t.ui().Igracx[p - 1].visible, in);
    if (in) {
      EXPECT_EQ(t.s().cash[p], money);
      EXPECT_EQ(t.s().capital[p], money);
      EXPECT_EQ(t.ui().Picture1[p].kapital, MoneyText(money));
      EXPECT_EQ(t.s().position[p], 1);
      EXPECT_EQ(t.ui().Picture1[p].jaile, "");
      // On GO: the control's corner is 150 and 165 twips up and left of the token's point.
      EXPECT_EQ(t.ui().Igracx[p - 1].left, Board().tokenX[p][1] - 150);
      EXPECT_EQ(t.ui().Igracx[p - 1].top, Board().tokenY[p][1] - 165);
    }
  }
  EXPECT_EQ(t.s().currentPlayer, 1);
  EXPECT_TRUE(t.ui().cmdRoll.visible);
  EXPECT_FALSE(t.ui().cmdNext.visible);
  EXPECT_EQ(t.ui().Ime_tekuceg.text, " Player 1");
  EXPECT_EQ(t.ui().Slika_tekuceg.picture, TokenPic(1));
  EXPECT_FALSE(t.ui().Picture3.visible);
  EXPECT_FALSE(t.ui().picHelp.visible);
  EXPECT_TRUE(t.ui().zatvok.visible);
  EXPECT_TRUE(t.ui().Tekst_poruke.visible);
  EXPECT_EQ(t.s().phase, Phase::Playing);
}

INSTANTIATE_TEST_SUITE_P(Setup, StartingMoney,
                         testing::Values(std::pair{2, Money{3500}}, std::pair{3, Money{3000}},
                                         std::pair{4, Money{2500}}));

// `typed` is the text put into player 2's name box, and `panel` is the name expected on that
// player's panel.
struct NameCase {
  std::string typed;
  Language language;
  std::string panel;
};

class PanelNames : public testing::TestWithParam<NameCase> {};

TEST_P(PanelNames, AreTrimmedWithOneBlankInFrontOrFallBack) {
  const NameCase c = GetParam();
  TestGame t;
  // Boot leaves the game on the set-up panel. The box must get focus before its text is set, the
  // same order a window produces.
  t.Boot();
  t.s().language = c.language;
  NameBoxFocus(t.g, 2);
  SetNameBoxText(t.g, 2, c.typed);
  StartGame(t.g);
  EXPECT_EQ(t.ui().Picture1[2].imee, c.panel);
}

// Names are trimmed on both sides, given one leading blank and cut to eight characters, so "Ivan
// Ivanović" becomes " Ivan Iva". Empty or all-blank text falls back to " Player 2". "Đurđica" is
// seven characters but more than eight bytes in UTF-8, and it stays whole, so the limit counts
// characters.
INSTANTIATE_TEST_SUITE_P(Setup, PanelNames,
                         testing::Values(NameCase{"Ana", Language::English, " Ana"},
                                         NameCase{"  Ana M ", Language::English, " Ana M"},
                                         NameCase{"", Language::English, " Player 2"},
                                         NameCase{"    ", Language::Croatian, " Player 2"},
                                         // 8 characters fit
                                         NameCase{"Ivan Ivanović", Language::English, " Ivan Iva"},
                                         NameCase{"Đurđica", Language::Croatian, " Đurđica"}));

// The edit state moves only forward. Focus turns Untouched into Focused, and a text that really
// changes turns Focused into Typed. Focusing another box keeps the state it has. Only NewGame
// brings it back to Untouched.
TEST(NameEditState, MovesFromFocusToChangeAndBackOnlyWithNewGame) {
  TestGame t;
  t.Boot();
  EXPECT_EQ(t.s().nameEdit, NameEdit::Untouched);
  SetNameBoxText(t.g, 1, "Early");  // a change before any focus changes nothing
  EXPECT_EQ(t.s().nameEdit, NameEdit::Untouched);
  NameBoxFocus(t.g, 1);
  EXPECT_EQ(t.s().nameEdit, NameEdit::Focused);
  SetNameBoxText(t.g, 1, "Early");  // the same text is no change
  EXPECT_EQ(t.s().nameEdit, NameEdit::Focused);
  NameBoxFocus(t.g, 2);
  EXPECT_EQ(t.s().nameEdit, NameEdit::Focused);
  SetNameBoxText(t.g, 2, "Bo");
  EXPECT_EQ(t.s().nameEdit, NameEdit::Typed);
  NameBoxFocus(t.g, 3);
  EXPECT_EQ(t.s().nameEdit, NameEdit::Typed);
  StartGame(t.g);
  NewGame(t.g);
  EXPECT_EQ(t.s().nameEdit, NameEdit::Untouched);
}

// The board and the panels are reset at once. The player count stays at 3, so three set-up rows
// stay visible. Cash, debts and jail turns keep their values until StartGame replaces them, which
// gives a 3000 start with three players.
TEST(NewGame, ResetsTheBoardButLeavesMoneyAndPlayerCountToStartGame) {
  TestGame t;
  t.Play(3);
  GameState& s = t.s();
  s.owner[2] = 2;
  s.mortgaged[2] = 1;
  s.buildings[4] = 3;
  s.offerSquare = 4;
  s.position[2] = 17;
  s.currentPlayer = 3;
  s.debt[0][2] = 40;
  s.jailTurns[3] = 2;
  s.cash[1] = 123;
  s.menuOpen = true;
  NewGame(t.g);
  for (int sq = 1; sq <= kSquareCount; ++sq) {
    SCOPED_TRACE(sq);
    if (HasFlag(sq)) {
      EXPECT_EQ(s.owner[sq], 0);
      EXPECT_EQ(s.mortgaged[sq], 0);
      EXPECT_EQ(s.buildings[sq], 0);
    } else {
      EXPECT_EQ(s.owner[sq], kBank);
      EXPECT_EQ(Board().group[sq], 0);  // nobody can own it, so it belongs to no group
    }
  }
  for (int p = 1; p <= 4; ++p) {
    EXPECT_EQ(s.position[p], 1);
    EXPECT_FALSE(t.ui().Picture1[p].visible);
    EXPECT_FALSE(t.ui().Picture1[p].enabled);
    EXPECT_FALSE(t.ui().Igracx[p - 1].visible);
    EXPECT_EQ(t.ui().Slicica[p].visible, p <= 3);
    EXPECT_EQ(t.ui().Ime_ID[p].visible, p <= 3);
  }
  EXPECT_EQ(s.currentPlayer, 1);
  EXPECT_EQ(s.playerCount, 3);
  EXPECT_EQ(s.offerSquare, 0);
  EXPECT_EQ(s.phase, Phase::Setup);
  EXPECT_TRUE(t.ui().Picture3.visible);
  EXPECT_TRUE(t.ui().picHelp.visible);
  EXPECT_FALSE(t.ui().zatvok.visible);
  EXPECT_FALSE(t.ui().Posao_podloga.visible);
  EXPECT_FALSE(t.ui().cmdRoll.visible);
  EXPECT_FALSE(t.ui().cmdNewGame.visible);
  EXPECT_TRUE(t.ui().cmdStartGame.visible);
  EXPECT_EQ(t.ui().Timer1.interval, 0);
  EXPECT_TRUE(t.ui().Timer1.enabled);
  EXPECT_EQ(t.ui().Tekst_poruke.text, "");
  // Money, debts and jail wait for the next Start Game.
  EXPECT_EQ(s.debt[0][2], 40);
  EXPECT_EQ(s.jailTurns[3], 2);
  EXPECT_EQ(s.cash[1], 123);
  StartGame(t.g);
  EXPECT_EQ(s.debt[0][2], 0);
  EXPECT_EQ(s.jailTurns[3], 0);
  EXPECT_EQ(s.cash[1], 3000);
}

// NewGame paints the ownership markers once and before any building strip. It then paints 28
// strips, starting at square 2 and ending at square 40.
TEST(NewGame, PaintsTheMarkersOnceAndTheBuildingStripOfEveryProperty) {
  TestGame t;
  t.Play(2);
  t.g.events.clear();
  NewGame(t.g);
  std::vector<int> strips;
  int markers = 0;
  for (const Event& e : t.g.events) {
    if (e.kind == Event::Kind::PaintOwnershipMarkers) {
      ++markers;
      EXPECT_TRUE(strips.empty()) << "the cells come before the strips";
    }
    if (e.kind == Event::Kind::PaintBuildings) strips.push_back(e.square);
  }
  EXPECT_EQ(markers, 1);
  ASSERT_EQ(strips.size(), 28u);
  EXPECT_EQ(strips.front(), 2);
  EXPECT_EQ(strips.back(), 40);
}

TEST(StartUp, RunsItsStepsInOrderAndEndsWithAnEmptyMessageLine) {
  TestGame t;
  // PaintBuildings events are left out of the comparison, so only the order of the other steps is
  // checked.
  StartUp(t.g, 7);
  std::vector<Event::Kind> kinds;
  for (const Event& e : t.g.events) {
    if (e.kind != Event::Kind::PaintBuildings) kinds.push_back(e.kind);
  }
  const std::vector<Event::Kind> expected = {
      Event::Kind::PaintTitleBar,
      Event::Kind::Message,           Event::Kind::PaintBoardStrips,
      Event::Kind::LanguageChosen,    Event::Kind::Message,
      Event::Kind::PaintOwnershipMarkers};
  EXPECT_EQ(kinds, expected);
  // The last message is empty, so the message line ends up blank after the start prompt.
  EXPECT_EQ(t.Messages(), (std::vector<std::string>{" Roll the dices to start a game!", ""}));
  EXPECT_TRUE(t.g.frameTimer.has_value());
  EXPECT_FALSE(t.ui().frmZembaron.visible);
  EXPECT_FALSE(t.ui().Objekti_h.visible);
  EXPECT_EQ(t.s().playerCount, 2);
  EXPECT_TRUE(t.ui().Odabir[2].value);
  EXPECT_FALSE(t.ui().Odabir[3].value);
  // The buttons carry their captions before anyone sees them.
  EXPECT_EQ(t.ui().cmdRoll.caption, "Roll the dices");
}

TEST(StartUp, TheSameSeedGivesTheSameDeck) {
  TestGame a;
  TestGame b;
  TestGame c;
  // The second argument to Play seeds the generator, and the deck must follow the seed alone.
  a.Play(2, 42);
  b.Play(2, 42);
  c.Play(2, 43);
  EXPECT_EQ(a.s().cardDeck, b.s().cardDeck);
  EXPECT_NE(a.s().cardDeck, c.s().cardDeck);
}

TEST(ShuffleDeck, PlacesEachCardInItsSlotOrTheNextFreeOneAfterIt) {
  TestGame t;
  t.Boot(99);
  // A copy of the generator, which reproduces the draws StartGame makes for the shuffle.
  Random replay = t.g.rng;  // the same draws the shuffle is about to make
  StartGame(t.g);
  std::array<int, kCardCount + 1> expected{};
  for (int card = 1; card <= kCardCount; ++card) {
    // Each card draws a slot from 1 to 28. If that slot is taken, the card moves on to the next
    // one, and 28 wraps to 1 through slot % 28 + 1.
    int slot = static_cast<int>(replay.NextDouble() * 28) + 1;
    while (expected[slot] != 0) slot = slot % 28 + 1;
    expected[slot] = card;
  }
  for (int i = 1; i <= kCardCount; ++i) EXPECT_EQ(t.s().cardDeck[i], expected[i]) << i;
  // Sorting the deck must give 1..kCardCount, so every card appears exactly once.
  std::array<std::int16_t, kCardCount> sorted{};
  std::copy(t.s().cardDeck.begin() + 1, t.s().cardDeck.end(), sorted.begin());
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < kCardCount; ++i) EXPECT_EQ(sorted[i], i + 1);
}

// Checks 6000 NextDouble values from fresh seeds, each in [0, 1). It also takes 6000 dice from one
// generator, each from 1 to 6. Every face must appear more than 800 times, against 1000 expected.
TEST(Random, GivesNumbersInTheUnitIntervalAndDiceFromOneToSix) {
  Random r(12345);
  std::array<int, 7> seen{};
  for (int i = 0; i < 6000; ++i) {
    const double x = Random(static_cast<std::uint64_t>(i)).NextDouble();
    ASSERT_GE(x, 0.0);
    ASSERT_LT(x, 1.0);
    const int die = r.NextInt1(6);
    ASSERT_GE(die, 1);
    ASSERT_LE(die, 6);
    ++seen[die];
  }
  for (int face = 1; face <= 6; ++face) EXPECT_GT(seen[face], 800) << face;
  // Fixed output for a fixed seed, whatever the platform.
  EXPECT_EQ(Random(0).NextBits(), 0xE220A8397B1DCDAFULL);
}

}  // namespace
}  // namespace zi

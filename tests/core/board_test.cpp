/*
 * Checks the static square table that Board() returns and the square names a GameState holds in
 * each language. Property prices, groups and rents, house costs, token coordinates and the axis
 * rows are compared with fixed expectations, partly through parameterized suites. Name tests fill
 * a fresh state with Named() and then check the padding, how names differ between languages,
 * PadName and FindSquareByName.
 */
#include <gtest/gtest.h>

#include "model/game_state.h"

namespace zi {
namespace {

const SquareTable& Built() { return Board(); }

// The names a game holds in one language.
GameState Named(Language language) {
  GameState s;
  // Squares run from 1 to kSquareCount, so index 0 of squareName is never filled.
  for (int sq = 1; sq <= kSquareCount; ++sq) s.squareName[sq] = SquareName(sq, language);
  return s;
}

// A property's expected data. rent[0] is the rent with no buildings and rent[5] the rent at level
// 5.
struct PropertyRow {
  int square;
  int group;
  int price;
  std::array<int, 6> rent;
};

class PropertyTable : public testing::TestWithParam<PropertyRow> {};

TEST_P(PropertyTable, HoldsItsGroupPriceAndRents) {
  const PropertyRow row = GetParam();
  const SquareTable t = Built();
  EXPECT_EQ(t.group[row.square], row.group);
  EXPECT_EQ(t.price[row.square], row.price);
  // Rents are indexed level first, then square, unlike group and price.
  for (int level = 0; level <= 5; ++level) EXPECT_EQ(t.rent[level][row.square], row.rent[level]);
}

INSTANTIATE_TEST_SUITE_P(
    Board, PropertyTable,
    testing::Values(PropertyRow{2, 1, 60, {2, 10, 30, 90, 160, 250}},
                    PropertyRow{4, 1, 60, {4, 20, 60, 180, 320, 450}},
                    PropertyRow{6, 9, 200, {0, 0, 0, 0, 0, 0}},
                    PropertyRow{10, 2, 120, {8, 40, 100, 300, 450, 600}},
                    PropertyRow{13, 10, 150, {0, 0, 0, 0, 0, 0}},
                    PropertyRow{15, 3, 160, {12, 60, 180, 500, 700, 900}},
                    PropertyRow{20, 4, 200, {16, 80, 220, 600, 800, 1000}},
                    PropertyRow{25, 5, 240, {20, 100, 300, 750, 900, 1100}},
                    PropertyRow{29, 10, 150, {0, 0, 0, 0, 0, 0}},
                    PropertyRow{30, 6, 280, {24, 120, 360, 850, 1050, 1250}},
                    PropertyRow{35, 7, 320, {28, 150, 450, 1000, 1200, 1400}},
                    PropertyRow{38, 8, 350, {35, 200, 500, 1100, 1300, 1500}},
                    PropertyRow{40, 8, 400, {50, 200, 600, 1400, 1700, 2000}}));

TEST(BoardTable, TwentyEightPropertiesWithPricesAndTwelveWithout) {
  const SquareTable t = Built();
  int withPrice = 0;
  for (int sq = 1; sq <= kSquareCount; ++sq) {
    withPrice += t.price[sq] > 0;
    // A square has a price exactly when HasFlag is true for it. The count of 28 below therefore
    // also counts the flagged squares.
    EXPECT_EQ(t.price[sq] > 0, HasFlag(sq)) << sq;
  }
  EXPECT_EQ(withPrice, 28);
}

TEST(BoardTable, HouseCostFollowsTheSide) {
  const SquareTable t = Built();
  for (int sq = 1; sq <= kSquareCount; ++sq) {
    // The side index is (sq - 1) / 10, from 0 to 3, so the cost is 50, 100, 150 or 200. For
    // example, 10 gives 9/10 = 0, so 50, and 11 gives 10/10 = 1, so 100. This holds for every
    // square, including those nobody can own.
    EXPECT_EQ(t.houseCost[sq], ((sq - 1) / 10 + 1) * 50) << sq;
  }
  EXPECT_EQ(t.houseCost[10], 50);
  EXPECT_EQ(t.houseCost[11], 100);
  EXPECT_EQ(t.houseCost[40], 200);
}

TEST(BoardTable, SquaresNobodyCanOwnBelongToNoGroup) {
  const SquareTable& t = Built();
  for (int sq = 1; sq <= kSquareCount; ++sq) {
    EXPECT_EQ(t.group[sq] != 0, HasFlag(sq)) << sq;
    EXPECT_EQ(IsOwnable(Square(sq).kind), HasFlag(sq)) << sq;
    // A flag or a picture for every square but the cards', never both.
    EXPECT_NE(Square(sq).flag.empty(), IsCountry(sq)) << sq;
    EXPECT_EQ(Square(sq).picture.empty(), IsCountry(sq) || Square(sq).kind == SquareKind::Card) << sq;
    EXPECT_EQ(Square(sq).flagArea.Empty(), !HasFlag(sq)) << sq;
  }
  EXPECT_EQ(t.group[36], kTransportGroup);
  EXPECT_EQ(t.group[29], kUtilityGroup);
}

// Expected token coordinates for one player on one square. Tables are indexed by player, then by
// square.
struct TokenCase {
  int player;
  int square;
  int x;
  int y;
};

class TokenPlaces : public testing::TestWithParam<TokenCase> {};

TEST_P(TokenPlaces, AreWhereTheBoardPutsThem) {
  const TokenCase c = GetParam();
  const SquareTable t = Built();
  EXPECT_EQ(t.tokenX[c.player][c.square], c.x);
  EXPECT_EQ(t.tokenY[c.player][c.square], c.y);
}

// On square 2, players 1 and 2 share y 288 and sit 256 apart in x.
INSTANTIATE_TEST_SUITE_P(
    Board, TokenPlaces,
    testing::Values(TokenCase{1, 2, 1784, 288}, TokenCase{2, 2, 1528, 288}, TokenCase{4, 2, 1720, 224},
                    TokenCase{1, 40, 320, 1198}, TokenCase{4, 40, 256, 1262},
                    TokenCase{1, 12, 9986, 1784}, TokenCase{4, 20, 10050, 9048},
                    TokenCase{3, 22, 9038, 9986}, TokenCase{4, 30, 1262, 10050},
                    TokenCase{1, 1, 698, 570}, TokenCase{3, 1, 186, 570}, TokenCase{4, 1, 698, 314},
                    TokenCase{1, 11, 9698, 698}, TokenCase{4, 11, 9954, 698},
                    TokenCase{3, 21, 10090, 9698}, TokenCase{4, 21, 9578, 9954},
                    TokenCase{3, 31, 570, 10090}, TokenCase{4, 31, 314, 9578}));

// On corners 1 and 21, player 4 is offset from player 1 only in y. On corners 11 and 31 he is
// offset only in x, matching the corner rows of TokenPlaces.
TEST(BoardTable, CornerPlacesOfPlayerFourDifferFromPlayerOneOnOneAxis) {
  const SquareTable t = Built();
  for (int corner : {1, 21}) {
    EXPECT_EQ(t.tokenX[4][corner], t.tokenX[1][corner]);
    EXPECT_NE(t.tokenY[4][corner], t.tokenY[1][corner]);
  }
  for (int corner : {11, 31}) {
    EXPECT_NE(t.tokenX[4][corner], t.tokenX[1][corner]);
    EXPECT_EQ(t.tokenY[4][corner], t.tokenY[1][corner]);
  }
}

TEST(BoardTable, AxisRowsTurnOnlyAtTheCornersWhenGoingBackwards) {
  const SquareTable t = Built();
  for (int sq = 1; sq <= kSquareCount; ++sq) {
    // Row 0 is 1 on sides 0 and 2 (squares 1–30 with odd tens) and 0 on sides 1 and 3. Row 1 is
    // always 0.
    const int side = (sq - 1) / 10;
    const int forward = side % 2 == 0 ? 1 : 0;
    EXPECT_EQ(t.axisTable[0][sq], forward) << sq;
    EXPECT_EQ(t.axisTable[1][sq], 0) << sq;
    // Row 2 equals row 0 except on the corners 1, 11, 21 and 31, where it flips. For square 11,
    // side 1 gives forward 0, so row 2 is 1.
    EXPECT_EQ(t.axisTable[2][sq], sq % 10 == 1 ? 1 - forward : forward) << sq;
  }
  EXPECT_EQ(t.axisTable[2][1], 0);
  EXPECT_EQ(t.axisTable[2][11], 1);
  EXPECT_EQ(t.axisTable[2][21], 0);
  EXPECT_EQ(t.axisTable[2][31], 1);
}

TEST(SquareNames, ArePaddedToTwelveCharactersAndNamelessSquaresKeepNuls) {
  GameState t = Named(Language::English);
  EXPECT_EQ(t.squareName[32], "UK          ");
  // Nameless squares are twelve NUL characters, not blanks, so trimming blanks never empties them.
  EXPECT_EQ(t.squareName[1], std::string(12, '\0'));
  t = Named(Language::Croatian);
  // The longest name, 11 characters but 12 bytes, fits uncut.
  EXPECT_EQ(t.squareName[36], "Zračna luka ");
  // CharacterCount counts characters, not bytes, so a name with two-byte letters still holds
  // exactly 12 characters.
  for (int sq = 1; sq <= kSquareCount; ++sq) EXPECT_EQ(CharacterCount(t.squareName[sq]), 12u) << sq;
}

TEST(SquareNames, SwitchingLanguageKeepsTheFourSharedNames) {
  const GameState croatian = Named(Language::Croatian);
  const GameState t = Named(Language::English);
  int changed = 0;
  for (int sq = 1; sq <= kSquareCount; ++sq) changed += t.squareName[sq] != croatian.squareName[sq];
  // Forty squares are compared, so 16 are identical, the four listed among them.
  EXPECT_EQ(changed, 24);
  for (int sq : {2, 4, 10, 32}) EXPECT_EQ(t.squareName[sq], croatian.squareName[sq]) << sq;
  EXPECT_EQ(TrimBlanks(t.squareName[28]), "Spain");
  EXPECT_EQ(TrimBlanks(croatian.squareName[28]), "Španjolska");
}

TEST(SquareNames, PadNameCutsLongTextAtTwelveCharacters) {
  // Cutting and padding count characters: seven two-byte Š are 14 bytes, yet they get five blanks
  // to make 12 characters.
  EXPECT_EQ(PadName("Abcdefghijklmn"), "Abcdefghijkl");
  EXPECT_EQ(PadName("ŠŠŠŠŠŠŠ"), 
            "ŠŠŠŠŠŠŠ     ");
}

// A label to look up and the square to start from. expected is the matching square, or 0 when none
// matches.
struct LookupCase {
  std::string label;
  int first;
  int expected;
};

class NameLookup : public testing::TestWithParam<LookupCase> {};

TEST_P(NameLookup, FindsTheFirstSquareWhoseTrimmedNameMatches) {
  const GameState t = Named(Language::English);
  const LookupCase c = GetParam();
  EXPECT_EQ(FindSquareByName(t, c.label, c.first), c.expected);
}

// The cases show that blanks around the label are ignored, that the search does not wrap back to
// squares before `first`, and that 0 means no match.
INSTANTIATE_TEST_SUITE_P(
    Board, NameLookup,
    testing::Values(LookupCase{"", 1, 0},            // nameless squares never equal ""
                    LookupCase{"   ", 2, 0},
                    LookupCase{" UK          ", 1, 32},  // as the label shows it
                    LookupCase{"UK", 2, 32},
                    LookupCase{" Haiti", 2, 2},
                    LookupCase{" Haiti", 3, 0},      // the walk starts where the caller says
                    LookupCase{"Croatia ", 1, 40},
                    LookupCase{"Hrvatska", 1, 0},    // not in this language
                    LookupCase{"uk", 1, 0}));        // exact, case included

}  // namespace
}  // namespace zi

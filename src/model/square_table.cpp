/*
 * Holds the fixed facts of the 40 squares and derives from them, at compile time, the board table
 * the rules read: kinds, groups, prices, house costs, rents, the axis table and every token place.
 * Square() hands out the facts by square number, square 0 being an empty placeholder. The text
 * helpers count UTF-8 characters rather than bytes, so Croatian names pad and cut to the same
 * width as English ones.
 */
#include "model/square_table.h"

namespace zi {
namespace {

using K = SquareKind;

// By side of the board: 50 for squares 1..10, 100 for 11..20, 150 for 21..30, 200 for 31..40;
// square 25 gives (24 / 10 + 1) * 50 = 150.
constexpr int HouseCost(int square) { return ((square - 1) / 10 + 1) * 50; }

// Square 0 is a placeholder so that squares are numbered as on the board.
constexpr std::array<SquareFacts, kSquareCount + 1> kSquares = {{
    {},
    {K::Go, 0, {}, {}, 0, {}, 0, {}, "corner-go", {}, 0},
    {K::Country, 1, "Haiti", "Haiti", 60, {2, 10, 30, 90, 160, 250}, HouseCost(2), "ht", {}, {1305, 570, 615, 420}, 0},
    {K::Card, 0, {}, {}, 0, {}, 0, {}, {}, {}, 0},
    {K::Country, 1, "Brazil", "Brazil", 60, {4, 20, 60, 180, 320, 450}, HouseCost(4), "br", {}, {3135, 570, 615, 420}, 0},
    {K::Tax, 0, {}, {}, 0, {}, 0, {}, "tax-property", {}, 200},
    {K::Transport, kTransportGroup, "Highway", "Auto put", 200, {}, HouseCost(6), {}, "transport-highway", {4965, 390, 615, 605}, 0},
    {K::Country, 2, "Egypt", "Egipat", 100, {6, 30, 90, 270, 400, 550}, HouseCost(7), "eg", {}, {5880, 570, 615, 420}, 0},
    {K::Card, 0, {}, {}, 0, {}, 0, {}, {}, {}, 0},
    {K::Country, 2, "Mexico", "Meksiko", 100, {6, 30, 90, 270, 400, 550}, HouseCost(9), "mx", {}, {7710, 570, 615, 420}, 0},
    {K::Country, 2, "Japan", "Japan", 120, {8, 40, 100, 300, 450, 600}, HouseCost(10), "jp", {}, {8625, 570, 615, 420}, 0},
    {K::Jail, 0, {}, {}, 0, {}, 0, {}, "corner-jail", {}, 0},
    {K::Country, 3, "Denmark", "Danska", 140, {10, 50, 150, 450, 620, 750}, HouseCost(12), "dk", {}, {9255, 1275, 420, 615}, 0},
    {K::Utility, kUtilityGroup, "Current", "Struja", 150, {}, HouseCost(13), {}, "utility-current", {9255, 2205, 583, 605}, 0},
    {K::Country, 3, "Sweden", "Švedska", 140, {10, 50, 150, 450, 620, 750}, HouseCost(14), "se", {}, {9255, 3105, 420, 615}, 0},
    {K::Country, 3, "Israel", "Izrael", 160, {12, 60, 180, 500, 700, 900}, HouseCost(15), "il", {}, {9255, 4020, 420, 615}, 0},
    {K::Transport, kTransportGroup, "Railway", "Pruga", 200, {}, HouseCost(16), {}, "transport-railway", {9255, 4950, 583, 605}, 0},
    {K::Country, 4, "Turkey", "Turska", 180, {14, 70, 200, 550, 750, 950}, HouseCost(17), "tr", {}, {9255, 5865, 420, 615}, 0},
    {K::Card, 0, {}, {}, 0, {}, 0, {}, {}, {}, 0},
    {K::Country, 4, "Kenya", "Kenija", 180, {14, 70, 200, 550, 750, 950}, HouseCost(19), "ke", {}, {9255, 7695, 420, 615}, 0},
    {K::Country, 4, "Italy", "Italija", 200, {16, 80, 220, 600, 800, 1000}, HouseCost(20), "it", {}, {9255, 8610, 420, 615}, 0},
    {K::FreeParking, 0, {}, {}, 0, {}, 0, {}, "corner-free", {}, 0},
    {K::Country, 5, "India", "Indija", 220, {18, 90, 250, 700, 880, 1050}, HouseCost(22), "in", {}, {8340, 9225, 615, 420}, 0},
    {K::Card, 0, {}, {}, 0, {}, 0, {}, {}, {}, 0},
    {K::Country, 5, "China", "Kina", 220, {18, 90, 250, 700, 880, 1050}, HouseCost(24), "cn", {}, {6495, 9225, 615, 420}, 0},
    {K::Country, 5, "Germany", "Njemačka", 240, {20, 100, 300, 750, 900, 1100}, HouseCost(25), "de", {}, {5565, 9225, 615, 420}, 0},
    {K::Transport, kTransportGroup, "Harbour", "Luka", 200, {}, HouseCost(26), {}, "transport-harbour", {4665, 9225, 615, 583}, 0},
    {K::Country, 6, "Russia", "Rusija", 260, {22, 110, 330, 800, 1000, 1200}, HouseCost(27), "ru", {}, {3750, 9225, 615, 420}, 0},
    {K::Country, 6, "Spain", "Španjolska", 260, {22, 110, 330, 800, 1000, 1200}, HouseCost(28), "es", {}, {2835, 9225, 615, 420}, 0},
    {K::Utility, kUtilityGroup, "Water", "Voda", 150, {}, HouseCost(29), {}, "utility-water", {1920, 9225, 615, 583}, 0},
    {K::Country, 6, "France", "Francuska", 280, {24, 120, 360, 850, 1050, 1250}, HouseCost(30), "fr", {}, {1005, 9225, 615, 420}, 0},
    {K::GoToJail, 0, {}, {}, 0, {}, 0, {}, "corner-go-to-jail", {}, 0},
    {K::Country, 7, "UK", "UK", 300, {26, 130, 400, 900, 1100, 1300}, HouseCost(32), "gb", {}, {585, 8310, 420, 615}, 0},
    {K::Country, 7, "Australia", "Australija", 300, {26, 130, 400, 900, 1100, 1300}, HouseCost(33), "au", {}, {585, 7395, 420, 615}, 0},
    {K::Card, 0, {}, {}, 0, {}, 0, {}, {}, {}, 0},
    {K::Country, 7, "Canada", "Kanada", 320, {28, 150, 450, 1000, 1200, 1400}, HouseCost(35), "ca", {}, {585, 5565, 420, 615}, 0},
    {K::Transport, kTransportGroup, "Airport", "Zračna luka", 200, {}, HouseCost(36), {}, "transport-airport", {420, 4650, 583, 605}, 0},
    {K::Card, 0, {}, {}, 0, {}, 0, {}, {}, {}, 0},
    {K::Country, 8, "USA", "SAD", 350, {35, 200, 500, 1100, 1300, 1500}, HouseCost(38), "us", {}, {585, 2820, 420, 615}, 0},
    {K::Tax, 0, {}, {}, 0, {}, 0, {}, "tax-luxury", {}, 100},
    {K::Country, 8, "Croatia", "Hrvatska", 400, {50, 200, 600, 1400, 1700, 2000}, HouseCost(40), "hr", {}, {585, 1005, 420, 615}, 0},
}};

// A token place in twips.
struct Point {
  std::int16_t x;
  std::int16_t y;
};

// Token places on the corners, players 1..4.
constexpr std::array<std::array<Point, 4>, 4> kCornerPlaces = {{
    {{{698, 570}, {442, 570}, {186, 570}, {698, 314}}},          // square 1
    {{{9698, 698}, {9698, 442}, {9698, 186}, {9954, 698}}},      // square 11
    {{{9578, 9698}, {9834, 9698}, {10090, 9698}, {9578, 9954}}},  // square 21
    {{{570, 9578}, {570, 9834}, {570, 10090}, {314, 9578}}},     // square 31
}};

// Squares 1, 11, 21 and 31.
constexpr bool IsCorner(int square) { return square % 10 == 1; }

// Row 0 holds 1 for squares 1..10 and 21..30 and 0 for the others. Row 2 is the same except at the
// corners, where it takes the value of the square behind: square 11 gets 1 like square 10, and
// square 1 gets 0 like square 40. Row 1 is all 0.
constexpr void FillAxisTable(SquareTable& t) {
  for (int sq = 1; sq <= kSquareCount; ++sq) {
    const int side = (sq - 1) / 10;  // 0 top, 1 right, 2 bottom, 3 left
    const std::int16_t forward = (side % 2 == 0) ? 1 : 0;
    t.axisTable[0][sq] = forward;
    t.axisTable[2][sq] = IsCorner(sq) ? static_cast<std::int16_t>(1 - forward) : forward;
    t.axisTable[1][sq] = 0;
  }
}

// Squares 2..10 of each side share one pattern. Along the top, player 1 stands at x = 916 * n -
// 48, so square 2 is at 1784 and each next square is 916 twips further. The right side uses the
// same values for y, and the bottom and left sides run the other way from 10358 - 916 * n. Players
// 2 and 3 stand 256 and 512 twips behind player 1 in walking order, and player 4 stands 64 behind.
constexpr void FillTokenPlaces(SquareTable& t) {
  auto set = [&t](int player, int square, int x, int y) {
    t.tokenX[player][square] = static_cast<std::int16_t>(x);
    t.tokenY[player][square] = static_cast<std::int16_t>(y);
  };
  for (int n = 2; n <= 10; ++n) {
    const int a = 916 * n - 48;
    const int b = 10358 - 916 * n;
    const int along[] = {0, a, a - 256, a - 512, a - 64};
    const int back[] = {0, b, b + 256, b + 512, b + 64};
    for (int p = 1; p <= kMaxPlayers; ++p) {
      const int out = p == 4 ? 64 : 0;  // player 4 stands a little further out
      set(p, n, along[p], 288 - out);
      set(p, n + 10, 9986 + out, along[p]);
      set(p, n + 20, back[p], 9986 + out);
      set(p, n + 30, 320 - out, back[p]);
    }
  }
  // Corners do not follow the side pattern; corner c is square c * 10 + 1, with its places from
  // kCornerPlaces.
  for (std::size_t c = 0; c < kCornerPlaces.size(); ++c) {
    for (int p = 1; p <= kMaxPlayers; ++p) {
      const Point pt = kCornerPlaces[c][p - 1];
      set(p, c * 10 + 1, pt.x, pt.y);
    }
  }
}

}  // namespace

// No range check: square must be 0..40, and 0 returns the empty placeholder.
const SquareFacts& Square(int square) { return kSquares[static_cast<std::size_t>(square)]; }

// constinit makes the lambda run at compile time, so the table is complete before any dynamic
// initialisation that reads Board(). HouseCost fills every square, non-properties included, and
// squares without rents keep rows of zeros.
constinit const SquareTable kBoardTable = [] {
  SquareTable t;
  FillAxisTable(t);
  for (int sq = 1; sq <= kSquareCount; ++sq) {
    const SquareFacts& f = kSquares[sq];
    t.kind[sq] = f.kind;
    t.group[sq] = static_cast<std::int16_t>(f.group);
    t.price[sq] = static_cast<std::int16_t>(f.price);
    t.houseCost[sq] = static_cast<std::int16_t>(HouseCost(sq));
    for (int level = 0; level <= 5; ++level) t.rent[level][sq] = static_cast<std::int16_t>(f.rent[level]);
  }
  FillTokenPlaces(t);
  return t;
}();

std::string SquareName(int square, Language language) {
  const SquareFacts& f = Square(square);
  // Non-properties get twelve NUL bytes instead of a name.
  if (!HasFlag(square)) return std::string(kNameLength, '\0');
  return PadName(language == Language::Croatian ? f.croatian : f.english);
}

// Counts each byte that is not a UTF-8 continuation byte (10xxxxxx), so "Švedska", which takes
// eight bytes, counts seven.
std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) != 0x80) ++count;
  }
  return count;
}

// Stops at the lead byte of character count + 1, so a multi-byte character is never cut in half.
// Text of count or fewer characters comes back whole, and count 0 gives an empty view for
// non-empty text.
std::string_view FirstCharacters(std::string_view text, std::size_t count) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if ((c & 0xC0) != 0x80) {
      if (seen == count) return text.substr(0, i);
      ++seen;
    }
  }
  return text;
}

// Padding is counted in characters: "Švedska" keeps its seven and gains five spaces, twelve
// characters in thirteen bytes, while a name of more than twelve characters is cut.
std::string PadName(std::string_view name) {
  std::string out(FirstCharacters(name, kNameLength));
  out.append(kNameLength - CharacterCount(out), ' ');
  return out;
}

// Only the space character is trimmed; empty or all-blank text gives an empty view.
std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

}  // namespace zi

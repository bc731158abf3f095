#pragma once
// The fixed board: every fact of every square in one table, and where the tokens stand.
// Nothing writes it after it is built; every other list of squares derives from it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "texts/texts.h"

namespace zi {

constexpr int kSquareCount = 40;
constexpr int kMaxPlayers = 4;
constexpr int kNameLength = 12;  // characters, not bytes: Croatian letters take two bytes

template <std::size_t N>
using Row = std::array<std::int16_t, N>;
using SquareRow = Row<kSquareCount + 1>;  // index 0 unused

enum class SquareKind : std::int8_t { Go, Country, Transport, Utility, Card, Tax, Jail, FreeParking, GoToJail };

// A rectangle in twips, the window's own unit.
struct TwipRect {
  int x = 0, y = 0, width = 0, height = 0;
  constexpr bool Empty() const { return width <= 0 || height <= 0; }
};

// Groups 1..8 are the countries', 9 the transport squares', 10 the utilities'.
constexpr int kTransportGroup = 9;
constexpr int kUtilityGroup = 10;
// Only the countries' groups take buildings.
constexpr bool TakesBuildings(int group) { return group >= 1 && group < kTransportGroup; }

constexpr int kGoSquare = 1;
constexpr int kPropertyTaxSquare = 5;  // the other tax square is the luxury tax
constexpr int kJailSquare = 11;
// The two utilities: one owner of both charges the higher rent.
constexpr int kFirstUtility = 13;
constexpr int kSecondUtility = 29;
// Houses 1..4, then the hotel.
constexpr int kHotel = 5;
// A block of the board: the squares that a group's members share, five to a block.
constexpr int kBlockLength = 5;

struct SquareFacts {
  SquareKind kind = SquareKind::Card;
  int group = 0;  // 0 for squares that nobody can own
  std::string_view english;
  std::string_view croatian;
  int price = 0;
  std::array<int, 6> rent{};  // countries only: bare, 1..4 houses, hotel
  int houseCost = 0;
  std::string_view flag;     // a country's flag file, such as "hr"
  std::string_view picture;  // the ring's picture of a square without a flag
  TwipRect flagArea;         // a property's click area beside the board
  int tax = 0;
};

// Square 1..40.
const SquareFacts& Square(int square);

constexpr bool IsOwnable(SquareKind kind) {
  return kind == SquareKind::Country || kind == SquareKind::Transport || kind == SquareKind::Utility;
}
struct SquareTable {
  std::array<SquareKind, kSquareCount + 1> kind{};
  SquareRow group{};
  SquareRow price{};
  SquareRow houseCost{};
  std::array<SquareRow, 6> rent{};  // [level 0..5][square]
  std::array<SquareRow, kMaxPlayers + 1> tokenX{};  // [player][square], twips
  std::array<SquareRow, kMaxPlayers + 1> tokenY{};
  std::array<SquareRow, 3> axisTable{};  // row 1 - moveDirection: 0 forward, 2 backward
};

// Built at compile time, so that it stands before any other static is made; read it through
// Board(). The rules and their checks ask it millions of times a second in random play, so
// Board(), HasFlag() and IsCountry() are inline reads rather than calls into another file.
extern const SquareTable kBoardTable;

// The one board every game plays on.
inline const SquareTable& Board() { return kBoardTable; }

// The 28 properties are the squares with a flag beside them.
inline bool HasFlag(int square) {
  return square >= 1 && square <= kSquareCount && IsOwnable(kBoardTable.kind[static_cast<std::size_t>(square)]);
}
inline bool IsCountry(int square) {
  return square >= 1 && square <= kSquareCount &&
         kBoardTable.kind[static_cast<std::size_t>(square)] == SquareKind::Country;
}

// A property's name in one language, exactly kNameLength characters; twelve NUL characters
// for squares without a name, which no trimmed label text can equal.
std::string SquareName(int square, Language language);

// The first square of the block of five that holds `square`; a country's group lies in its block.
constexpr int BlockStart(int square) { return (square - 1) / 5 * 5 + 1; }

// Pads (or cuts) a name to exactly kNameLength characters.
std::string PadName(std::string_view name);

// Blanks at both ends removed; NUL and every other character stay.
std::string_view TrimBlanks(std::string_view text);

// Number of characters in UTF-8 text.
std::size_t CharacterCount(std::string_view text);

// The first `count` characters of UTF-8 text.
std::string_view FirstCharacters(std::string_view text, std::size_t count);

}  // namespace zi

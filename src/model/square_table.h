#pragma once
// The fixed board: what a square is worth and where the tokens stand on it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zi {

constexpr int kSquareCount = 40;
constexpr int kMaxPlayers = 4;
constexpr int kNameLength = 12;  // characters, not bytes: Croatian letters take two bytes
constexpr std::int16_t kNotProperty = 127;

template <std::size_t N>
using Row = std::array<std::int16_t, N>;
using SquareRow = Row<kSquareCount + 1>;  // index 0 unused

struct SquareTable {
  // Each name is exactly kNameLength characters. Squares that are not properties keep twelve
  // NUL characters, which no trimmed label text can equal, so a lookup never finds them.
  std::array<std::string, kSquareCount + 1> squareName;
  SquareRow group{};
  SquareRow price{};
  SquareRow houseCost{};
  std::array<SquareRow, 6> rent{};  // [level 0..5][square]
  std::array<SquareRow, kMaxPlayers + 1> tokenX{};  // [player][square], twips
  std::array<SquareRow, kMaxPlayers + 1> tokenY{};
  std::array<SquareRow, 3> axisTable{};  // row 1 - moveDirection: 0 forward, 2 backward

  SquareTable();
};

void BuildBoardTable(SquareTable& table);

// The square names of one language (0 English, 1 Croatian); the flags' tool tips are the
// caller's, since they live on the screen.
void WriteSquareNames(SquareTable& table, int language);

// The first square of the block of five that holds `square`; a country's group lies in its block.
constexpr int BlockStart(int square) { return (square - 1) / 5 * 5 + 1; }

// The 28 properties are the squares with a flag beside them.
bool HasFlag(int square);

// Pads (or cuts) a name to exactly kNameLength characters.
std::string PadName(std::string_view name);

// Blanks at both ends removed; NUL and every other character stay.
std::string_view TrimBlanks(std::string_view text);

// The first square from `first` up to 40 whose trimmed name equals the trimmed label text;
// 0 when none does.
int FindSquareByName(const SquareTable& table, std::string_view labelText, int first);

// Number of characters in UTF-8 text.
std::size_t CharacterCount(std::string_view text);

// The first `count` characters of UTF-8 text.
std::string_view FirstCharacters(std::string_view text, std::size_t count);

}  // namespace zi

#include "model/square_table.h"

namespace zi {
namespace {

struct Property {
  int square;
  std::string_view english;
  std::string_view croatian;
  std::int16_t price;
  std::array<std::int16_t, 6> rent;  // transport and utility rents are computed on landing
};

constexpr std::array<Property, 28> kProperties = {{
    {2, "Haiti", "Haiti", 60, {2, 10, 30, 90, 160, 250}},
    {4, "Brazil", "Brazil", 60, {4, 20, 60, 180, 320, 450}},
    {6, "Highway", "Auto put", 200, {}},
    {7, "Egypt", "Egipat", 100, {6, 30, 90, 270, 400, 550}},
    {9, "Mexico", "Meksiko", 100, {6, 30, 90, 270, 400, 550}},
    {10, "Japan", "Japan", 120, {8, 40, 100, 300, 450, 600}},
    {12, "Denmark", "Danska", 140, {10, 50, 150, 450, 620, 750}},
    {13, "Current", "Struja", 150, {}},
    {14, "Sweden", "Švedska", 140, {10, 50, 150, 450, 620, 750}},
    {15, "Israel", "Izrael", 160, {12, 60, 180, 500, 700, 900}},
    {16, "Railway", "Pruga", 200, {}},
    {17, "Turkey", "Turska", 180, {14, 70, 200, 550, 750, 950}},
    {19, "Kenya", "Kenija", 180, {14, 70, 200, 550, 750, 950}},
    {20, "Italy", "Italija", 200, {16, 80, 220, 600, 800, 1000}},
    {22, "India", "Indija", 220, {18, 90, 250, 700, 880, 1050}},
    {24, "China", "Kina", 220, {18, 90, 250, 700, 880, 1050}},
    {25, "Germany", "Njemačka", 240, {20, 100, 300, 750, 900, 1100}},
    {26, "Harbour", "Luka", 200, {}},
    {27, "Russia", "Rusija", 260, {22, 110, 330, 800, 1000, 1200}},
    {28, "Spain", "Španjolska", 260, {22, 110, 330, 800, 1000, 1200}},
    {29, "Water", "Voda", 150, {}},
    {30, "France", "Francuska", 280, {24, 120, 360, 850, 1050, 1250}},
    {32, "UK", "UK", 300, {26, 130, 400, 900, 1100, 1300}},
    {33, "Australia", "Australija", 300, {26, 130, 400, 900, 1100, 1300}},
    {35, "Canada", "Kanada", 320, {28, 150, 450, 1000, 1200, 1400}},
    {36, "Airport", "Zračna luka", 200, {}},
    {38, "USA", "SAD", 350, {35, 200, 500, 1100, 1300, 1500}},
    {40, "Croatia", "Hrvatska", 400, {50, 200, 600, 1400, 1700, 2000}},
}};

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

bool IsCorner(int square) { return square % 10 == 1; }

void FillAxisTable(SquareTable& t) {
  for (int sq = 1; sq <= kSquareCount; ++sq) {
    const int side = (sq - 1) / 10;  // 0 top, 1 right, 2 bottom, 3 left
    const std::int16_t forward = (side % 2 == 0) ? 1 : 0;
    t.axisTable[0][sq] = forward;
    t.axisTable[2][sq] = IsCorner(sq) ? static_cast<std::int16_t>(1 - forward) : forward;
    t.axisTable[1][sq] = 0;
  }
}

void FillTokenPlaces(SquareTable& t) {
  auto set = [&t](int player, int square, int x, int y) {
    t.tokenX[player][square] = static_cast<std::int16_t>(x);
    t.tokenY[player][square] = static_cast<std::int16_t>(y);
  };
  for (int n = 2; n <= 10; ++n) {
    const int a = 916 * n - 48;
    const int b = 10358 - 916 * n;
    set(1, n, a, 288);
    set(2, n, a - 256, 288);
    set(3, n, a - 512, 288);
    set(4, n, a - 64, 224);
    set(1, n + 10, 9986, a);
    set(2, n + 10, 9986, a - 256);
    set(3, n + 10, 9986, a - 512);
    set(4, n + 10, 10050, a - 64);
    set(1, n + 20, b, 9986);
    set(2, n + 20, b + 256, 9986);
    set(3, n + 20, b + 512, 9986);
    set(4, n + 20, b + 64, 10050);
    set(1, n + 30, 320, b);
    set(2, n + 30, 320, b + 256);
    set(3, n + 30, 320, b + 512);
    set(4, n + 30, 256, b + 64);
  }
  for (int c = 0; c < 4; ++c) {
    for (int p = 1; p <= kMaxPlayers; ++p) {
      const Point pt = kCornerPlaces[c][p - 1];
      set(p, c * 10 + 1, pt.x, pt.y);
    }
  }
}

}  // namespace

SquareTable::SquareTable() { squareName.fill(std::string(kNameLength, '\0')); }

void BuildBoardTable(SquareTable& t) {
  FillAxisTable(t);
  for (const Property& p : kProperties) {
    for (int level = 0; level <= 5; ++level) t.rent[level][p.square] = p.rent[level];
  }
  for (const Property& p : kProperties) t.price[p.square] = p.price;
  for (int sq = 1; sq <= kSquareCount; ++sq) {
    t.houseCost[sq] = static_cast<std::int16_t>(((sq - 1) / 10 + 1) * 50);
  }
  for (int sq = 1; sq <= kSquareCount; ++sq) {
    t.group[sq] = static_cast<std::int16_t>((sq - 1) / 5 + 1);
  }
  for (int sq : {6, 16, 26, 36}) t.group[sq] = 9;
  for (int sq : {13, 29}) t.group[sq] = 10;
  FillTokenPlaces(t);
}

void WriteSquareNames(SquareTable& t, int language) {
  // The four names both languages share are written first, as the game always has.
  for (int sq : {2, 4, 10, 32}) {
    for (const Property& p : kProperties) {
      if (p.square == sq) t.squareName[sq] = PadName(p.english);
    }
  }
  for (const Property& p : kProperties) {
    if (p.english == p.croatian) continue;
    t.squareName[p.square] = PadName(language == 1 ? p.croatian : p.english);
  }
}

bool HasFlag(int square) {
  for (const Property& p : kProperties) {
    if (p.square == square) return true;
  }
  return false;
}

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) != 0x80) ++count;
  }
  return count;
}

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

std::string PadName(std::string_view name) {
  std::string out(FirstCharacters(name, kNameLength));
  out.append(kNameLength - CharacterCount(out), ' ');
  return out;
}

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

int FindSquareByName(const SquareTable& t, std::string_view labelText, int first) {
  const std::string_view wanted = TrimBlanks(labelText);
  for (int sq = first < 1 ? 1 : first; sq <= kSquareCount; ++sq) {
    if (TrimBlanks(t.squareName[sq]) == wanted) return sq;
  }
  return 0;
}

}  // namespace zi

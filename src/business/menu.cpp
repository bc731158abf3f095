#include "business/menu.h"

#include <cmath>
#include <string>

#include "model/money.h"
#include "model/square_info.h"

namespace zi {
namespace {

// Under the classic rules a group with buildings on it cannot change hands.
bool FreeOfBuildings(const Game& g, int square) {
  const GameState& s = g.s;
  if (!ClassicRules(g)) return s.buildings[square] == 0;
  const int first = BlockStart(square);
  for (int j = first; j < first + 5; ++j) {
    if (s.board.group[j] == s.board.group[square] && s.buildings[j] > 0) return false;
  }
  return true;
}

// Classic rules build evenly: a square behind its group-mates stays pickable only while the
// player can afford the building that would catch it up.
bool BlockedByBuildingOrder(const Game& g, int square, int player) {
  const GameState& s = g.s;
  if (!ClassicRules(g)) return false;
  const int first = BlockStart(square);
  for (int j = first; j < first + 5; ++j) {
    if (s.board.group[j] == s.board.group[square] && s.buildings[j] > s.buildings[square] &&
        s.cash[player] < s.board.houseCost[square]) {
      return true;
    }
  }
  return false;
}

Money DebtShownInMenu(const GameState& s, int player) {
  Money total = 0;
  for (int c = 0; c <= s.playerCount; ++c) {
    if (s.bankrupt[c] == 0) total += s.debt[c][player];
  }
  return total;
}

}  // namespace

bool ClassicRules(const Game& g) { return g.ui.pravila.value; }

Money UnmortgageAmount(int price) { return static_cast<Money>(std::trunc((1.1 * 0.5) * price)); }

Money MortgagedOfferAmount(int price) { return static_cast<Money>(std::trunc((0.1 * 0.5) * price)); }

bool SelectableFor(const Game& g, int square, int player) {
  const GameState& s = g.s;
  const int owner = s.owner[square];
  if (owner == 0 || owner == kNotProperty) return false;
  const bool mortgaged = s.mortgaged[square] == 1;
  if (owner != player) {  // another player's square, or the offer marker
    return mortgaged || FreeOfBuildings(g, square);
  }
  if (mortgaged && s.cash[player] < UnmortgageAmount(s.board.price[square])) return false;
  return !BlockedByBuildingOrder(g, square, player);
}

void OpenPlayerMenu(Game& g, int player) {
  if (TokenMoving(g)) return;
  GameState& s = g.s;
  Screen& ui = g.ui;
  ui.Vlasnik_p.picture = ui.Picture1[player].picture;
  ui.Ime_l.text = ui.Picture1[player].imee;
  ui.Gotovina_l.text = AmountText(s.cash[player]);
  ui.Dug_l.text = AmountText(DebtShownInMenu(s, player));
  s.menuPlayer = static_cast<std::int16_t>(player);
  s.selectable.fill(0);
  for (int sq = 2; sq <= kSquareCount; ++sq) {
    if (SelectableFor(g, sq, player)) s.selectable[sq] = 1;
  }
  ui.Odabir_terena.text.clear();
  ui.pickedSquare = 0;
  UpdateOperations(g);
  ui.Posao_podloga.visible = true;
}

void ChooseSquare(Game& g, int square) {
  ShowSquareInfo(g, square);
  if (g.ui.Posao_podloga.visible && g.s.selectable[square] == 1) {
    g.ui.Odabir_terena.text = " " + g.s.board.squareName[square];
    g.ui.pickedSquare = square;
    UpdateOperations(g);
  } else {
    Beep(g);
  }
}

int FilterAmountKey(int key) {
  const bool digit = key >= '0' && key <= '9';
  return digit || key == kBackspace ? key : 0;
}

Money ReadAmount(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  Money amount = 0;
  // The box holds five characters; the cap only keeps pasted nonsense from overflowing.
  constexpr Money kCap = 1'000'000'000;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    amount = amount * 10 + (text[i] - '0');
    if (amount > kCap) amount = kCap;
  }
  return amount;
}

}  // namespace zi

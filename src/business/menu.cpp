#include "business/menu.h"

#include <cmath>
#include <string>

#include "model/money.h"
#include "model/square_info.h"

namespace zi {
namespace {

// Under the classic rules a group with buildings on it cannot change hands.
bool FreeOfBuildings(const GameState& s, int square) {
  if (s.rules != RuleSet::Classic) return s.buildings[square] == 0;
  const int first = BlockStart(square);
  for (int j = first; j < first + kBlockLength; ++j) {
    if (Board().group[j] == Board().group[square] && s.buildings[j] > 0) return false;
  }
  return true;
}

// Classic rules build evenly: a square behind its group-mates stays pickable only while the
// player can afford the building that would catch it up.
bool BlockedByBuildingOrder(const GameState& s, int square, int player) {
  if (s.rules != RuleSet::Classic) return false;
  const int first = BlockStart(square);
  for (int j = first; j < first + kBlockLength; ++j) {
    if (Board().group[j] == Board().group[square] && s.buildings[j] > s.buildings[square] &&
        s.cash[player] < Board().houseCost[square]) {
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

Money UnmortgageAmount(int price) { return static_cast<Money>(std::trunc((1.1 * 0.5) * price)); }

Money MortgagedOfferAmount(int price) { return static_cast<Money>(std::trunc((0.1 * 0.5) * price)); }

bool Pickable(const GameState& s, int square, int player) {
  if (!HasFlag(square) || IsFree(s, square)) return false;
  const int owner = s.owner[square];
  const bool mortgaged = s.mortgaged[square] == 1;
  if (owner != player) {  // another player's square, or the square on offer
    return mortgaged || FreeOfBuildings(s, square);
  }
  if (mortgaged && s.cash[player] < UnmortgageAmount(Board().price[square])) return false;
  return !BlockedByBuildingOrder(s, square, player);
}

int OneClickPurchase(const GameState& s) {
  const int m = s.currentPlayer;
  const int k = s.offerSquare;
  if (s.phase != Phase::Playing || k == 0 || m < 1 || m > s.playerCount) return 0;
  // His panel must open his menu, and nothing else may be under way.
  if (s.moving || s.menuOpen || !s.panelsLive || s.bankrupt[m] != 0 || s.position[m] != k) return 0;
  if (DebtShownInMenu(s, m) > 0) return 0;
  if (!Pickable(s, k, m) || !BuyOffered(s, k, m) || s.mortgaged[k] == 1) return 0;
  // The menu refuses, with a beep, a purchase beyond the buyer's cash.
  return s.cash[m] >= Board().price[k] ? k : 0;
}

void OpenPlayerMenu(Game& g, int player) {
  if (TokenMoving(g)) return;
  GameState& s = g.s;
  s.menuCash = s.cash[player];
  s.menuDebt = DebtShownInMenu(s, player);
  s.menuPlayer = static_cast<std::int16_t>(player);
  s.selectable.fill(0);
  for (int sq = 2; sq <= kSquareCount; ++sq) {
    if (Pickable(s, sq, player)) s.selectable[sq] = 1;
  }
  s.pickedSquare = 0;
  s.builtSquare = 0;
  UpdateOperations(g);
  s.menuOpen = true;
}

void SettleDebtsAndReopen(Game& g, int debtor) {
  if (SettleDebts(g, debtor) && !TokenMoving(g)) OpenPlayerMenu(g, debtor);
}

void ChooseSquare(Game& g, int square) {
  ShowSquareInfo(g, square);
  if (g.s.menuOpen && g.s.selectable[square] == 1) {
    g.s.pickedSquare = square;
    g.s.builtSquare = 0;
    UpdateOperations(g);
  } else {
    Beep(g);
  }
}

int AmountKeyFilter(int key) {
  const bool digit = key >= '0' && key <= '9';
  return digit || key == kAmountBackspace ? key : 0;
}

void SetAmountText(Game& g, std::string_view text) {
  g.s.amountText = std::string(FirstCharacters(text, kAmountBoxLength));
}

void TypeAmountKeys(Game& g, std::string_view keys) {
  const std::size_t room = kAmountBoxLength;
  std::string text = g.s.amountText;
  bool selected = true;
  for (char c : keys) {
    const int key = AmountKeyFilter(static_cast<unsigned char>(c));
    if (key == 0) continue;
    if (key == kAmountBackspace) {
      if (selected) text.clear();
      else if (!text.empty()) text.pop_back();  // the box holds only digits and blanks
    } else if (selected) {
      text = std::string(1, static_cast<char>(key));
    } else if (CharacterCount(text) < room) {
      text += static_cast<char>(key);
    }
    selected = false;
  }
  SetAmountText(g, text);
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

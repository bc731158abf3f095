// What the menu offers: the six options, under the classic rules or the game's own.
#include <string>

#include "business/menu.h"
#include "texts/texts.h"

namespace zi {
namespace {

constexpr int kBuy = 1, kBuild = 2, kSell = 3, kMortgage = 4, kBankrupt = 5, kLeaveJail = 6;

bool CanBuild(const Game& g, int k, int m) {
  const GameState& s = g.s;
  if (s.owner[k] != m || s.board.group[k] >= 9 || s.buildings[k] >= 5) return false;
  // The hotel, the fifth building, costs one houseCost like each house.
  if (s.cash[m] < s.board.houseCost[k]) return false;
  const int first = BlockStart(k);
  for (int u = first + 1; u <= first + 4; ++u) {
    if (s.board.group[u] != s.board.group[k]) continue;
    if (ClassicRules(g)) {
      if (s.owner[u] != m || s.buildings[u] < s.buildings[k] || s.mortgaged[u] == 1) return false;
    } else {
      // Every square of the group owned by somebody, the offer marker counting as owned.
      if (s.owner[u] == 0 || s.mortgaged[k] == 1) return false;
    }
  }
  return true;
}

bool CanSell(const Game& g, int k, int m) {
  const GameState& s = g.s;
  if (s.buildings[k] <= 0 || s.owner[k] != m) return false;
  if (!ClassicRules(g)) return true;
  const int first = BlockStart(k);
  for (int u = first + 1; u <= first + 4; ++u) {
    if (s.buildings[u] > s.buildings[k]) return false;
  }
  return true;
}

bool CanMortgage(const Game& g, int k, int m) {
  const GameState& s = g.s;
  if (s.buildings[k] != 0 || s.owner[k] != m || s.mortgaged[k] != 0) return false;
  if (!ClassicRules(g)) return true;
  const int first = BlockStart(k);
  for (int u = first + 1; u <= first + 4; ++u) {
    if (s.board.group[u] == s.board.group[k] && s.buildings[u] > 0) return false;
  }
  return true;
}

}  // namespace

void UpdateOperations(Game& g) {
  const GameState& s = g.s;
  Screen& ui = g.ui;
  const int m = s.menuPlayer;
  for (int o = 1; o <= 6; ++o) {
    ui.Posao_op[o].enabled = false;
    ui.Posao_op[o].value = false;
  }
  if (s.bankrupt[m] == 1) return;
  int active = 0;
  for (int p = 1; p <= s.playerCount; ++p) active += s.bankrupt[p] == 0;
  if (active < 2) return;  // with one player left nobody has anything to do
  ui.Posao_op[kBankrupt].enabled = true;
  ui.Cifra.visible = false;
  if (s.jailTurns[m] > 0 && (s.jailCard[m] == 1 || s.cash[m] >= 50)) ui.Posao_op[kLeaveJail].enabled = true;
  const int k = ui.pickedSquare;
  ui.Posao_op[kBuy].caption = Tr(Text::OpBuyProperty, s.language);
  if (k == 0) return;
  if (s.mortgaged[k] == 1 && s.owner[k] == m) ui.Posao_op[kBuy].caption = Tr(Text::OpUnmortgage, s.language);
  ui.Posao_op[kBuy].enabled = (s.buildings[k] == 0 && s.owner[k] != m) || s.mortgaged[k] == 1;
  ui.Posao_op[kBuild].enabled = CanBuild(g, k, m);
  ui.Posao_op[kSell].enabled = CanSell(g, k, m);
  ui.Posao_op[kMortgage].enabled = CanMortgage(g, k, m);
}

}  // namespace zi

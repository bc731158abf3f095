// What the menu offers: the six options, under the classic rules or the game's own.
#include <string>

#include "business/menu.h"
#include "texts/texts.h"

namespace zi {
namespace {

OptionButton& Offer(Screen& ui, Option o) { return ui.Posao_op[static_cast<int>(o)]; }

bool CanBuild(const Game& g, int k, int m) {
  const GameState& s = g.s;
  if (s.owner[k] != m || Board().group[k] >= 9 || s.buildings[k] >= 5) return false;
  // The hotel, the fifth building, costs one houseCost like each house.
  if (s.cash[m] < Board().houseCost[k]) return false;
  const int first = BlockStart(k);
  for (int u = first + 1; u <= first + 4; ++u) {
    if (Board().group[u] != Board().group[k]) continue;
    if (ClassicRules(g)) {
      if (s.owner[u] != m || s.buildings[u] < s.buildings[k] || s.mortgaged[u] == 1) return false;
    } else {
      // Every square of the group owned by somebody, the offer marker counting as owned.
      if (IsFree(s, u) || s.mortgaged[k] == 1) return false;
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
    if (Board().group[u] == Board().group[k] && s.buildings[u] > 0) return false;
  }
  return true;
}

}  // namespace

void UpdateOperations(Game& g) {
  const GameState& s = g.s;
  Screen& ui = g.ui;
  const int m = s.menuPlayer;
  for (int o = 1; o <= kOptionCount; ++o) {
    ui.Posao_op[o].enabled = false;
    ui.Posao_op[o].value = false;
  }
  g.s.chosenOption = Option::None;
  if (s.bankrupt[m] == 1) return;
  int active = 0;
  for (int p = 1; p <= s.playerCount; ++p) active += s.bankrupt[p] == 0;
  if (active < 2) return;  // with one player left nobody has anything to do
  Offer(ui, Option::Bankrupt).enabled = true;
  ui.Cifra.visible = false;
  if (s.jailTurns[m] > 0 && (s.jailCard[m] == 1 || s.cash[m] >= 50)) Offer(ui, Option::LeaveJail).enabled = true;
  const int k = s.pickedSquare;
  OptionButton& buy = Offer(ui, Option::Buy);
  buy.caption = Tr(Text::OpBuyProperty, s.language);
  if (k == 0) return;
  if (s.mortgaged[k] == 1 && s.owner[k] == m) buy.caption = Tr(Text::OpUnmortgage, s.language);
  buy.enabled = (s.buildings[k] == 0 && s.owner[k] != m) || s.mortgaged[k] == 1;
  Offer(ui, Option::Build).enabled = CanBuild(g, k, m);
  Offer(ui, Option::Sell).enabled = CanSell(g, k, m);
  Offer(ui, Option::Mortgage).enabled = CanMortgage(g, k, m);
}

}  // namespace zi

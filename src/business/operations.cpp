// What the menu offers: the six options, under the classic rules or the game's own.
#include <string>

#include "business/menu.h"

namespace zi {
namespace {

// Hands back the flag for `o` in the offered array, indexed by the option's integer value, so
// UpdateOperations can set each option by name.
bool& Offer(GameState& s, Option o) { return s.offered[static_cast<int>(o)]; }

// Refuses unless `m` owns `k`, the group takes buildings and `k` is below kHotel. It then walks
// the block's squares after its first and tests only those of `k`'s group. Under classic rules
// each must be `m`'s, unmortgaged and at least as built as `k`, so building stays even. Under the
// game's own rules each must merely have an owner, and `k`'s own mortgage flag is tested once per
// such square.
bool CanBuild(const GameState& s, int k, int m) {
  if (s.owner[k] != m || !TakesBuildings(Board().group[k]) || s.buildings[k] >= kHotel) return false;
  // The hotel, the fifth building, costs one houseCost like each house.
  if (s.cash[m] < Board().houseCost[k]) return false;
  const int first = BlockStart(k);
  for (int u = first + 1; u < first + kBlockLength; ++u) {
    if (Board().group[u] != Board().group[k]) continue;
    if (s.rules == RuleSet::Classic) {
      if (s.owner[u] != m || s.buildings[u] < s.buildings[k] || s.mortgaged[u] == 1) return false;
    } else {
      // Every square of the group owned by somebody, the offer marker counting as owned.
      if (IsFree(s, u) || s.mortgaged[k] == 1) return false;
    }
  }
  return true;
}

// Under classic rules, no square after the block's first may hold more buildings than `k`,
// whatever its group. Houses therefore come off the tallest square first: with 3 and 2, only the 3
// may sell. Under the game's own rules, owning a built square is enough.
bool CanSell(const Game& g, int k, int m) {
  const GameState& s = g.s;
  if (s.buildings[k] <= 0 || s.owner[k] != m) return false;
  if (!ClassicRules(g)) return true;
  const int first = BlockStart(k);
  for (int u = first + 1; u < first + kBlockLength; ++u) {
    if (s.buildings[u] > s.buildings[k]) return false;
  }
  return true;
}

// An owned, unbuilt, unmortgaged square can be mortgaged. Classic rules also need every other
// square of its group in the block to be unbuilt.
bool CanMortgage(const Game& g, int k, int m) {
  const GameState& s = g.s;
  if (s.buildings[k] != 0 || s.owner[k] != m || s.mortgaged[k] != 0) return false;
  if (!ClassicRules(g)) return true;
  const int first = BlockStart(k);
  for (int u = first + 1; u < first + kBlockLength; ++u) {
    if (Board().group[u] == Board().group[k] && s.buildings[u] > 0) return false;
  }
  return true;
}

}  // namespace

// Offers the square last built on only while the menu is open for a solvent player, no token walks
// and nothing is picked. It then makes the same two tests the menu itself makes.
int OneClickBuild(const GameState& s) {
  const int k = s.builtSquare;
  const int m = s.menuPlayer;
  if (k == 0 || !s.menuOpen || s.moving || s.pickedSquare != 0 || s.bankrupt[m] != 0) return 0;
  return Pickable(s, k, m) && CanBuild(s, k, m) ? k : 0;
}

// True for an unbuilt square that is not `m`'s, or for any mortgaged square. The second case
// covers taking `m`'s own square out of mortgage.
bool BuyOffered(const GameState& s, int k, int m) {
  return (s.buildings[k] == 0 && s.owner[k] != m) || s.mortgaged[k] == 1;
}

// Offers and choice are cleared first, so nothing offered for an earlier square or player
// survives. A bankrupt menu player, or a game with fewer than two solvent players, leaves
// everything off.
void UpdateOperations(Game& g) {
  GameState& s = g.s;
  const int m = s.menuPlayer;
  s.offered = {};
  s.chosenOption = Option::None;
  if (s.bankrupt[m] == 1) return;
  int active = 0;
  for (int p = 1; p <= s.playerCount; ++p) active += s.bankrupt[p] == 0;
  if (active < 2) return;  // with one player left nobody has anything to do
  Offer(s, Option::Bankrupt) = true;
  s.amountShown = false;
  // Leaving jail needs either the card or cash for kJailFine.
  if (s.jailTurns[m] > 0 && (s.jailCard[m] == 1 || s.cash[m] >= kJailFine)) Offer(s, Option::LeaveJail) = true;
  const int k = s.pickedSquare;
  // Cleared before the no-square return, so the flag is false whenever nothing is picked.
  s.buyUnmortgages = false;
  if (k == 0) return;
  s.buyUnmortgages = s.mortgaged[k] == 1 && s.owner[k] == m;
  Offer(s, Option::Buy) = BuyOffered(s, k, m);
  Offer(s, Option::Build) = CanBuild(s, k, m);
  Offer(s, Option::Sell) = CanSell(g, k, m);
  Offer(s, Option::Mortgage) = CanMortgage(g, k, m);
}

}  // namespace zi

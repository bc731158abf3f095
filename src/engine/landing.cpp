#include "engine/landing.h"

#include <string>

#include "engine/cards.h"
#include "engine/movement.h"
#include "engine/turn.h"
#include "model/money.h"
#include "texts/texts.h"

namespace zi {
namespace {

bool IsCardSquare(int square) {
  for (int sq : {8, 23, 37, 3, 18, 34}) {
    if (sq == square) return true;
  }
  return false;
}

std::string OwnerName(const Game& g, int owner) {
  return std::string(TrimBlanks(g.ui.Picture1[owner].imee));
}

void ChargeTransportRent(Game& g, int square) {
  GameState& s = g.s;
  const int cp = s.currentPlayer;
  const int owner = s.owner[square];
  int n = 0;
  for (int i = 1; i <= 4; ++i) n += s.owner[10 * i - 4] == owner;  // mortgaged ones count
  const Money rent = Money{25} << (n - 1);
  if (s.cash[cp] >= rent) {
    CreditCurrent(g, -rent);
    AddMoney(g, rent, owner);
  } else {
    s.debt[owner][cp] += rent;
  }
  SetMessage(g, Format(Text::MsgTransportRent, s.language,
                       {{"name", OwnerName(g, owner)}, {"rent", AmountText(rent)}, {"n", AmountText(n)}}));
}

}  // namespace

Money CountryRent(const GameState& s, int square) {
  const int level = s.buildings[square];
  if (level != 0) return s.board.rent[level][square];
  int multiplier = 2;
  const int first = BlockStart(square);
  for (int c = first; c < first + 5; ++c) {
    if (s.owner[c] != s.owner[square] && s.board.group[c] == s.board.group[square]) multiplier = 1;
  }
  return Money{multiplier} * s.board.rent[0][square];
}

void ResolveLanding(Game& g) {
  GameState& s = g.s;
  const int cp = s.currentPlayer;
  const int u = s.position[cp];
  const int lang = s.language;

  if (u == 1 || (s.moveDirection == 1 && u < s.diceTotal + 1)) {
    CreditCurrent(g, 200);
    ShowPassedGoMessage(g);
  }
  if (IsCardSquare(u)) {
    DrawCard(g);
    SettleDebts(g, cp);
    return;
  }
  if (u == 11 || u == 21) return;
  if (u == 31) {
    SendToJail(g);
    SetMessage(g, std::string(Tr(Text::MsgPoliceman, lang)));
    return;
  }
  if (u == 5) {
    ChargeCurrent(g, 200);
    SetMessage(g, std::string(Tr(Text::MsgPropertyTax, lang)));
  }
  if (u == 39) {
    ChargeCurrent(g, 100);
    SetMessage(g, std::string(Tr(Text::MsgLuxuryTax, lang)));
  }
  const int owner = s.owner[u];
  const int group = s.board.group[u];
  if (s.mortgaged[u] != 0) return;  // a mortgaged property charges nothing
  if (group >= 1 && group <= 8 && owner < kOfferMarker) {
    if (owner == cp || owner == 0) return;
    const Money rent = CountryRent(s, u);
    PayOrOwe(g, rent, u);
    SetMessage(g, Format(Text::MsgCountryRent, lang,
                         {{"rent", AmountText(rent)}, {"name", OwnerName(g, owner)}}));
    return;
  }
  if (group == 9) {
    if (owner == cp || owner == 0 || owner == kOfferMarker) return;
    ChargeTransportRent(g, u);
    return;
  }
  if (group == 10) {
    if (owner == cp || owner == 0 || owner == kOfferMarker) return;
    const Money rent = s.owner[13] == s.owner[29] ? 100 : 20;
    PayOrOwe(g, rent, u);
    SetMessage(g, Format(Text::MsgUtilityRent, lang,
                         {{"rent", AmountText(rent)}, {"name", OwnerName(g, owner)}}));
  }
}

}  // namespace zi

/*
 * Settles what the square under the current player's token does once a walk has ended: the GO
 * salary, a card, the policeman, a tax or an owner's rent. ResolveLanding picks the case by the
 * square's kind, and ChargeRent prices rent by kind. Each charge is paid whole from cash or booked
 * as a debt, then told to the story and shown on the message line.
 */
#include "engine/landing.h"

#include <string>

#include "engine/cards.h"
#include "engine/movement.h"
#include "engine/turn.h"
#include "model/money.h"
#include "texts/texts.h"

namespace zi {
namespace {

std::string OwnerName(const Game& g, int owner) { return std::string(TrimBlanks(g.s.playerName[owner])); }

void TellRent(Game& g, bool paid, int square, Money rent) {
  Tell(g, {.kind = paid ? StoryKind::RentPaid : StoryKind::RentOwed, .other = g.s.owner[square], .square = square,
           .amount = rent});
}

void ChargeTransportRent(Game& g, int square) {
  GameState& s = g.s;
  const int cp = s.currentPlayer;
  const int owner = s.owner[square];
  int n = 0;
  for (int sq = 1; sq <= kSquareCount; ++sq) {
    n += Square(sq).kind == SquareKind::Transport && s.owner[sq] == owner;  // mortgaged ones count
  }
  // The owner holds n transport squares, this one among them, so n is 1 to 4 and the rent doubles
  // with each: 25, 50, 100, 200.
  const Money rent = Money{25} << (n - 1);
  const bool paid = s.cash[cp] >= rent;
  if (paid) {
    CreditCurrent(g, -rent);
    AddMoney(g, rent, owner);
  } else {
    s.debt[owner][cp] += rent;
  }
  TellRent(g, paid, square, rent);
  SetMessage(g, Format(Text::MsgTransportRent, s.language,
                       {{"name", OwnerName(g, owner)}, {"rent", MoneyText(rent)}, {"n", MoneyText(n)}}));
}

}  // namespace

Money CountryRent(const GameState& s, int square) {
  const int level = s.buildings[square];
  if (level != 0) return Board().rent[level][square];
  // Doubles the bare rent unless a square of this block in the same group has another owner; for
  // example, a bare rent of 6 becomes 12.
  int multiplier = 2;
  const int first = BlockStart(square);
  for (int c = first; c < first + kBlockLength; ++c) {
    if (s.owner[c] != s.owner[square] && Board().group[c] == Board().group[square]) multiplier = 1;
  }
  return Money{multiplier} * Board().rent[0][square];
}

namespace {

// A property's rent, if its owner is somebody else and it is not mortgaged.
void ChargeRent(Game& g, int u) {
  GameState& s = g.s;
  const int cp = s.currentPlayer;
  const int owner = s.owner[u];
  const Language lang = s.language;
  if (owner == cp || owner == kBank) return;
  if (s.mortgaged[u] != 0) {  // a mortgaged property charges nothing
    Tell(g, {.kind = StoryKind::NoRentMortgaged, .other = owner, .square = u});
    return;
  }
  switch (Square(u).kind) {
    case SquareKind::Country: {
      const Money rent = CountryRent(s, u);
      TellRent(g, PayOrOwe(g, rent, u), u, rent);
      SetMessage(g, Format(Text::MsgCountryRent, lang, {{"rent", MoneyText(rent)}, {"name", OwnerName(g, owner)}}));
      return;
    }
    case SquareKind::Transport:
      ChargeTransportRent(g, u);
      return;
    case SquareKind::Utility: {
      // A flat rate that does not depend on the dice: 100 when both utilities have the same owner,
      // else 20.
      const Money rent = s.owner[kFirstUtility] == s.owner[kSecondUtility] ? 100 : 20;
      TellRent(g, PayOrOwe(g, rent, u), u, rent);
      SetMessage(g, Format(Text::MsgUtilityRent, lang, {{"rent", MoneyText(rent)}, {"name", OwnerName(g, owner)}}));
      return;
    }
    default:
      return;
  }
}

}  // namespace

Landing ResolveLanding(Game& g) {
  GameState& s = g.s;
  const int cp = s.currentPlayer;
  const int u = s.position[cp];
  const SquareFacts& square = Square(u);

  // With no wrap noted, GoReference is the dice total, so a forward walk that wrapped pays here:
  // from 38 a throw of 5 lands on 3, which is below 6. Once the salary is due or paid it answers 0
  // or -1, below every square, and the payment is left to the walk.
  if (square.kind == SquareKind::Go || (s.moveDirection == 1 && u < GoReference(s) + 1)) {
    CreditCurrent(g, kGoSalary);
    Tell(g, {.kind = StoryKind::PassedGo, .amount = kGoSalary});
    ShowPassedGoMessage(g);
  }
  switch (square.kind) {
    case SquareKind::Card:
      DrawCard(g);
      // A card may leave debts that the player's cash now covers; when any is paid and no card
      // move follows, his menu is opened again.
      if (SettleDebts(g, cp) && !TokenMoving(g)) return {.menuFor = cp};
      return {};
    case SquareKind::GoToJail:
      SendToJail(g, JailWay::Policeman);
      SetMessage(g, std::string(Tr(Text::MsgPoliceman, s.language)));
      return {};
    case SquareKind::Tax: {
      const bool paid = ChargeCurrent(g, square.tax);
      Tell(g, {.kind = paid ? StoryKind::TaxPaid : StoryKind::TaxOwed, .square = u, .amount = square.tax});
      SetMessage(g, std::string(Tr(u == kPropertyTaxSquare ? Text::MsgPropertyTax : Text::MsgLuxuryTax, s.language)));
      return {};
    }
    case SquareKind::Country:
    case SquareKind::Transport:
    case SquareKind::Utility:
      ChargeRent(g, u);
      return {};
    default:
      return {};  // GO, jail and free parking do nothing more
  }
}

}  // namespace zi

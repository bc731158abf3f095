// The game's story as the log tells it, and the standings it ends with.
#include <algorithm>
#include <string>

#include "engine/cards.h"
#include "model/square_table.h"
#include "session/session.h"
#include "texts/texts.h"

namespace zi {
namespace {

// Amounts are written as plain decimal digits, with no grouping and no currency sign; a negative
// amount keeps its minus sign.
std::string Number(Money amount) { return std::to_string(amount); }

// The board's name of a square, or the log's own for the squares whose pictures have none.
std::string SquareLabel(int square, Language language) {
  // Any number outside 1..kSquareCount, such as 0, gives an empty label, so a line's {square} or
  // {from} stays empty instead of reading past the table.
  if (square < 1 || square > kSquareCount) return {};
  const SquareFacts& f = Square(square);
  Text own = Text::Count;
  // Only go, card, tax, jail, free-parking and go-to-jail squares take their label from the texts.
  // Every other kind leaves own at Text::Count and falls through to the square's board name.
  switch (f.kind) {
    case SquareKind::Go: own = Text::SquareGo; break;
    case SquareKind::Card: own = Text::SquareCard; break;
    // The tax text is chosen by square number: kPropertyTaxSquare is told as property tax, and any
    // other tax square as luxury tax.
    case SquareKind::Tax: own = square == kPropertyTaxSquare ? Text::SquarePropertyTax : Text::SquareLuxuryTax; break;
    case SquareKind::Jail: own = Text::SquareJail; break;
    case SquareKind::FreeParking: own = Text::SquareFreeParking; break;
    case SquareKind::GoToJail: own = Text::SquarePoliceman; break;
    default: break;
  }
  if (own != Text::Count) return std::string(Tr(own, language));
  // Any language other than Croatian reads the English name, with blanks around it trimmed.
  return std::string(TrimBlanks(language == Language::Croatian ? f.croatian : f.english));
}

// Which text tells an event, and whether it is told with its `other` being the bank.
Text LineText(const StoryEvent& e) {
  // Only Bought, DebtPaid, DebtOpen and DebtCancelled choose their text by whether the other side
  // is the bank.
  const bool bank = e.other == kBank;
  switch (e.kind) {
    case StoryKind::NewGame: return Text::LogNewGame;
    case StoryKind::GameStarted:
      // Here detail holds the rule set: Classic gets its own line, and any other value gets the
      // own-rules line.
      return e.detail == static_cast<int>(RuleSet::Classic) ? Text::LogGameStartedClassic : Text::LogGameStartedOwn;
    case StoryKind::TurnBegan: return Text::LogTurn;
    // Equal dice, for example 4 and 4, take the doubles line; 3 and 5 take the plain one.
    case StoryKind::Rolled: return e.dice[0] == e.dice[1] ? Text::LogRolledDoubles : Text::LogRolled;
    case StoryKind::StayedInJail: return Text::LogStayedInJail;
    // A detail of exactly 1 tells a walk backwards, and any other value a forward walk.
    case StoryKind::Walked: return e.detail == 1 ? Text::LogWalkedBack : Text::LogWalked;
    case StoryKind::PassedGo: return Text::LogPassedGo;
    case StoryKind::LandedOnFree: return Text::LogLandedOnFree;
    case StoryKind::NoRentMortgaged: return Text::LogNoRentMortgaged;
    case StoryKind::RentPaid: return Text::LogRentPaid;
    case StoryKind::RentOwed: return Text::LogRentOwed;
    case StoryKind::TaxPaid: return Text::LogTaxPaid;
    case StoryKind::TaxOwed: return Text::LogTaxOwed;
    case StoryKind::CardDrawn: return Text::LogCardDrawn;
    case StoryKind::CardPaid: return Text::LogCardPaid;
    case StoryKind::CardOwed: return Text::LogCardOwed;
    case StoryKind::CardCollected: return Text::LogCardCollected;
    case StoryKind::JailCardKept: return Text::LogJailCardKept;
    case StoryKind::JailEntered:
      // Any way other than the policeman or three doubles is told as a card.
      switch (static_cast<JailWay>(e.detail)) {
        case JailWay::Policeman: return Text::LogJailByPoliceman;
        case JailWay::ThreeDoubles: return Text::LogJailByThreeDoubles;
        default: return Text::LogJailByCard;
      }
    case StoryKind::JailLeft:
      // Any way other than doubles or a jail card is told as paying out.
      switch (static_cast<JailWay>(e.detail)) {
        case JailWay::Doubles: return Text::LogJailLeftDoubles;
        case JailWay::JailCard: return Text::LogJailLeftCard;
        default: return Text::LogJailLeftPaid;
      }
    case StoryKind::Bought: return bank ? Text::LogBoughtFromBank : Text::LogBoughtFromPlayer;
    case StoryKind::PurchaseRefused: return Text::LogPurchaseRefused;
    case StoryKind::Unmortgaged: return Text::LogUnmortgaged;
    // A sale is told as a hotel only when detail equals kHotel - 1, while building tests for
    // kHotel itself.
    case StoryKind::Built: return e.detail == kHotel ? Text::LogBuiltHotel : Text::LogBuiltHouse;
    case StoryKind::SoldBuilding: return e.detail == kHotel - 1 ? Text::LogSoldHotel : Text::LogSoldHouse;
    case StoryKind::Mortgaged: return Text::LogMortgaged;
    case StoryKind::DebtPaid: return bank ? Text::LogDebtPaidToBank : Text::LogDebtPaidToPlayer;
    case StoryKind::DebtOpen: return bank ? Text::LogDebtOpenToBank : Text::LogDebtOpenToPlayer;
    // A detail above zero picks the line that also speaks of squares.
    case StoryKind::Bankrupt: return e.detail > 0 ? Text::LogBankruptWithSquares : Text::LogBankrupt;
    case StoryKind::CreditorPaid: return Text::LogCreditorPaid;
    case StoryKind::DebtCancelled: return bank ? Text::LogDebtLapsedToBank : Text::LogDebtLapsedToPlayer;
    case StoryKind::Capitals: return Text::LogCapitals;
    case StoryKind::GameOver: return Text::LogGameOver;
  }
  // Reached only for a kind outside the listed cases; Text::Count makes Line return an empty text.
  return Text::Count;
}

// Whether an event's amount is the point of its line: money that changed hands or is owed.
bool AmountIsThePoint(StoryKind kind) {
  switch (kind) {
    case StoryKind::PassedGo: case StoryKind::RentPaid: case StoryKind::RentOwed: case StoryKind::TaxPaid:
    case StoryKind::TaxOwed: case StoryKind::CardPaid: case StoryKind::CardOwed: case StoryKind::CardCollected:
    case StoryKind::JailLeft: case StoryKind::Bought: case StoryKind::Unmortgaged: case StoryKind::Built:
    case StoryKind::SoldBuilding: case StoryKind::Mortgaged: case StoryKind::DebtPaid:
    case StoryKind::CreditorPaid: return true;
    default: return false;
  }
}

// An event as a line of the log; with `marked`, where the line says that value.
MarkedText Line(const GameState& s, const StoryEvent& e, std::string_view marked) {
  const Language lang = s.language;
  // Any number outside 1..kMaxPlayers gives an empty name, so {name} or {other} is blank when the
  // event names no player there.
  auto name = [&](int p) { return p >= 1 && p <= kMaxPlayers ? std::string(TrimBlanks(s.playerName[p])) : ""; };
  const Text text = LineText(e);
  if (text == Text::Count) return {};
  std::string card;
  // Only a drawn card fills {card}: the card number in detail, translated and trimmed.
  if (e.kind == StoryKind::CardDrawn) card = TrimBlanks(Tr(CardText(e.detail), lang));
  std::string list;
  if (e.kind == StoryKind::Capitals) {
    // Covers the seated players 1..playerCount only. For example, two players give "<first> 3000,
    // <second> 2500".
    for (int p = 1; p <= s.playerCount; ++p) {
      if (!list.empty()) list += ", ";
      list += name(p) + " " + Number(e.capital[p]);
    }
  }
  // GameStarted keeps its rule set in detail, so its {n} comes from amount; every other kind takes
  // {n} from detail.
  int n = e.kind == StoryKind::GameStarted ? static_cast<int>(e.amount) : e.detail;
  // Every placeholder is supplied whether or not the chosen text uses it. marked names the one
  // whose place in the result is reported.
  return FormatMarked(text, lang,
                      {{"name", name(e.player)},
                       {"other", name(e.other)},
                       {"square", SquareLabel(e.square, lang)},
                       {"from", SquareLabel(e.from, lang)},
                       {"amount", Number(e.amount)},
                       {"n", std::to_string(n)},
                       {"turn", std::to_string(e.turn)},
                       {"a", std::to_string(e.dice[0])},
                       {"b", std::to_string(e.dice[1])},
                       {"card", card},
                       {"list", list}},
                      marked);
}

}  // namespace

std::string Session::StoryLine(const StoryEvent& e) const { return Line(game_->s, e, {}).text; }

MarkedText Session::StoryLineWithAmount(const StoryEvent& e) const {
  // The amount is marked only when it is positive and the kind's line is about money. A rent of
  // 200 marks "200", while a rent of 0 or a roll marks nothing.
  return Line(game_->s, e, e.amount > 0 && AmountIsThePoint(e.kind) ? "amount" : "");
}

// Take empties game_->story even when the book is deaf, so no event is collected twice.
void Session::CollectStory() { story_.Take(game_->story); }

std::span<const StoryEvent> Session::GameStory() const { return story_.GameStory(); }

// Survivors rank first, by capital from highest, with ties going to the lower player number.
// Bankrupt players follow, the latest to go out placed highest. For example, with three players
// where player 2 went out, player 1 has 2000 and player 3 has 2500: player 3 is first, player 1
// second and player 2 third.
std::vector<Standing> Session::Standings() const {
  const GameState& s = game_->s;
  std::vector<Standing> table;
  // Indexed by player number, and 0 means the player never went bankrupt in this game.
  std::vector<std::size_t> wentOut(kMaxPlayers + 1, 0);  // the order of going bankrupt, from 1
  std::size_t order = 0;
  for (const StoryEvent& e : GameStory()) {
    if (e.kind != StoryKind::Bankrupt) continue;
    wentOut[e.player] = ++order;
    // A bankrupt player stands with zero capital and the turn in which it went out.
    table.push_back({e.player, 0, 0, e.turn});
  }
  for (int p = 1; p <= s.playerCount; ++p) {
    // A survivor stands with its current capital and turn 0.
    if (wentOut[p] == 0) table.push_back({p, 0, s.capital[p], 0});
  }
  std::stable_sort(table.begin(), table.end(), [&](const Standing& a, const Standing& b) {
    const bool aIn = wentOut[a.player] == 0;
    const bool bIn = wentOut[b.player] == 0;
    if (aIn != bIn) return aIn;
    if (aIn) return a.capital > b.capital || (a.capital == b.capital && a.player < b.player);
    // Both are out, so the higher going-out count, meaning later, ranks higher.
    return wentOut[a.player] > wentOut[b.player];
  });
  for (std::size_t i = 0; i < table.size(); ++i) table[i].place = static_cast<int>(i) + 1;
  return table;
}

}  // namespace zi

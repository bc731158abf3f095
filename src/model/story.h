#pragma once
// The game's story: what happened, as facts rather than texts, so that a log, a chart or a
// transcript can tell it in any language without reading the message line.
#include <array>
#include <cstdint>

#include "model/game_state.h"

namespace zi {

enum class StoryKind : std::uint8_t {
  NewGame,          // the set-up panel opened; a new story begins
  GameStarted,      // `amount` players, `detail` the rules (a RuleSet)
  TurnBegan,        // `player`'s turn
  Rolled,           // `dice`; doubles when both are equal
  StayedInJail,     // no doubles: the token stays, `detail` turns in jail still to wait
  Walked,           // from `from` to `square`; `detail` 1 when backwards
  PassedGo,         // `amount` collected for passing or reaching GO
  LandedOnFree,     // `square` is for sale for `amount`
  NoRentMortgaged,  // `square` of `other` is mortgaged and charges nothing
  RentPaid,         // `player` paid `other` `amount` for `square`
  RentOwed,         // `player` owes `other` `amount` for `square`
  TaxPaid,          // `amount` for `square`
  TaxOwed,
  CardDrawn,        // `detail` the card's number
  CardPaid,         // a card's charge of `amount`
  CardOwed,
  CardCollected,
  JailCardKept,     // a card for leaving jail free
  JailEntered,      // `detail` a JailWay
  JailLeft,         // `detail` a JailWay; `amount` paid
  Bought,           // `square` from `other` (the bank when 0) for `amount`
  PurchaseRefused,  // `square` for `amount`: not enough cash
  Unmortgaged,      // `square` for `amount`
  Built,            // on `square` for `amount`; `detail` buildings now
  SoldBuilding,     // from `square` for `amount`; `detail` buildings now
  Mortgaged,        // `square` for `amount`
  DebtPaid,         // `player` paid `other` `amount`
  DebtOpen,         // Roll or Next refused: `player` still owes `other` `amount`
  Bankrupt,         // `player` is out; `detail` squares back to the bank
  CreditorPaid,     // at a bankruptcy the bank paid `other` `amount` owed by `player`
  DebtCancelled,    // at a bankruptcy `player`'s debt of `amount` to `other` lapsed
  Capitals,         // every player's `capital` after a turn
  GameOver,         // `player` won
};

enum class JailWay : std::uint8_t { Policeman, ThreeDoubles, Card, Doubles, Paid, JailCard };

struct StoryEvent {
  StoryKind kind = StoryKind::NewGame;
  int turn = 0;    // counted from 1 for each game; 0 before the first roll's turn
  int player = 0;  // whom it happened to
  int other = 0;   // a receiver, creditor or seller; 0 the bank
  int square = 0;
  int from = 0;
  Money amount = 0;
  int detail = 0;
  std::array<int, 2> dice{};
  std::array<Money, kMaxPlayers + 1> capital{};  // Capitals only; index 0 unused

  bool operator==(const StoryEvent&) const = default;
};

}  // namespace zi

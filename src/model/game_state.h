#pragma once
// Every variable of a running game.
#include <array>
#include <cstdint>

#include "model/square_table.h"

namespace zi {

// Money needs more than 16 bits; 64 keeps every sum exact.
using Money = std::int64_t;

constexpr int kCardCount = 28;
constexpr std::int16_t kOfferMarker = 7;  // owner of the bank's square the current player stopped on

struct GameState {
  SquareTable board;

  // Per square 1..40.
  SquareRow owner{};
  SquareRow mortgaged{};
  SquareRow buildings{};
  SquareRow selectable{};

  // Per player 1..4; in cash, capital, debt and bankrupt index 0 is the bank.
  Row<5> position{};
  std::array<Money, 5> cash{};
  std::array<Money, 5> capital{};
  Row<5> bankrupt{};
  Row<5> jailTurns{};
  Row<5> jailCard{};
  Row<5> stepSquare{};
  Row<5> tokenCurX{};
  Row<5> tokenCurY{};
  std::array<std::array<Money, 5>, 5> debt{};  // [creditor][debtor]

  std::int16_t playerCount = 0;
  std::int16_t currentPlayer = 0;
  std::int16_t menuPlayer = 0;
  std::int16_t diceTotal = 0;  // also the pass-GO marker: 0 still due, -1 paid
  std::int16_t rollCount = 0;
  std::int16_t moveDirection = 0;
  std::int16_t moveAxis = 0;
  std::int16_t gameStarted = 0;
  std::int16_t infoSquare = 0;
  std::array<std::int16_t, kCardCount + 1> cardDeck{};  // entry 1 is the top card
  std::int16_t language = 0;
  std::int16_t nameEditState = 0;
  bool dragging = false;
};

}  // namespace zi

/*
 * Runs the dice, the passing of the turn and jail for the current player. Roll throws two dice and
 * counts the turn's rolls. It then keeps a jailed token where it is, sends the token to jail after
 * the third doubles, or sets up a forward walk. Next and AdvanceTurn hand the turn on and reset
 * the dice state, and both commands first refuse while any debt between players still in the game
 * is open.
 */
#include "engine/turn.h"

#include <string>

#include "engine/movement.h"
#include "model/money.h"
#include "texts/texts.h"

namespace zi {
namespace {

int ThrowDie(Game& g, int which) {
  // A forced face is used once and cleared, so only the next throw of that die is fixed; otherwise
  // NextInt1 gives 1 to 6.
  if (g.forcedDice[which] != 0) {
    const int face = g.forcedDice[which];
    g.forcedDice[which] = 0;
    return face;
  }
  return g.rng.NextInt1(kDieFaces);
}

}  // namespace

bool RefuseWhileInDebt(Game& g) {
  const GameState& s = g.s;
  if (!DebtsOutstanding(s)) return false;
  // The message names nobody; the story says who owes whom.
  for (int debtor = 1; debtor <= s.playerCount; ++debtor) {
    for (int creditor = 0; creditor <= s.playerCount; ++creditor) {
      const Money owed = s.debt[creditor][debtor];
      if (owed <= 0 || s.bankrupt[debtor] != 0 || s.bankrupt[creditor] != 0) continue;
      Tell(g, {.kind = StoryKind::DebtOpen, .player = debtor, .other = creditor, .amount = owed});
    }
  }
  SetMessage(g, std::string(Tr(Text::MsgPayDebts, g.s.language)));
  Beep(g);
  return true;
}

void Roll(Game& g) {
  GameState& s = g.s;
  if (RefuseWhileInDebt(g)) return;
  SetMessage(g, "");
  const int cp = s.currentPlayer;
  s.tokenCurX[cp] = Board().tokenX[cp][s.position[cp]];
  s.tokenCurY[cp] = Board().tokenY[cp][s.position[cp]];
  s.offerSquare = 0;
  CloseMenu(g);
  const int first = ThrowDie(g, 0);
  const int second = ThrowDie(g, 1);
  g.lastThrow = {first, second};
  ++g.throws;
  Tell(g, {.kind = StoryKind::Rolled, .dice = {first, second}});
  s.diceTotal = static_cast<std::int16_t>(first + second);
  s.goMoney = GoMoney::None;
  s.diceShown = {static_cast<std::int16_t>(first), static_cast<std::int16_t>(second)};
  ++s.rollCount;
  // A jailed player's count falls by one with each roll and stops at 1, where Next refuses until
  // he leaves jail: three rolls take it 4, 3, 2, 1.
  if (s.jailTurns[cp] > 1) --s.jailTurns[cp];
  const bool doubles = first == second;
  if (!doubles || s.rollCount == 3) {
    s.rollsDone = true;
  }
  if (!doubles && s.jailTurns[cp] > 0) {  // the token stays in jail
    Tell(g, {.kind = StoryKind::StayedInJail});
    return;
  }
  if (doubles && s.jailTurns[cp] > 0) {
    s.jailTurns[cp] = 0;
    Tell(g, {.kind = StoryKind::JailLeft, .detail = static_cast<int>(JailWay::Doubles)});
  }
  if (doubles && s.rollCount == 3) {
    SendToJail(g, JailWay::ThreeDoubles);
    SetMessage(g, std::string(Tr(Text::MsgThreeDoubles, s.language)));
  } else {
    // Moves forward by the dice total, wrapping 40 round to 1: from 38 a total of 5 gives
    // (38+5-1)%40+1 = 3.
    StartMoveForward(g, (s.position[cp] + s.diceTotal - 1) % kSquareCount + 1);
  }
}

void Next(Game& g) {
  GameState& s = g.s;
  if (RefuseWhileInDebt(g)) return;
  const int cp = s.currentPlayer;
  if (s.jailTurns[cp] == 1 && s.bankrupt[cp] == 0) {
    const std::string name(TrimBlanks(s.playerName[cp]));
    SetMessage(g, Format(Text::MsgMustLeaveJail, s.language, {{"name", name}}));
    Beep(g);
    return;
  }
  AdvanceTurn(g);
}

void AdvanceTurn(Game& g, bool tellTurn) {
  GameState& s = g.s;
  if (tellTurn) TellCapitals(g);
  SetMessage(g, "");
  CloseMenu(g);
  // At most one round: someone not bankrupt is always left while the game goes on.
  for (int tries = 0; tries < kMaxPlayers; ++tries) {
    // Steps round 1..playerCount: with 3 players, player 3 is followed by player 1.
    s.currentPlayer = static_cast<std::int16_t>(s.currentPlayer % s.playerCount + 1);
    if (s.bankrupt[s.currentPlayer] != 1) break;
  }
  if (tellTurn) {
    ++g.turn;
    Tell(g, {.kind = StoryKind::TurnBegan});
  }
  // Clears the dice shown and the roll count, so the new player starts with Roll offered.
  s.diceShown = {};
  s.rollsDone = false;
  s.rollCount = 0;
}

void SendToJail(Game& g, JailWay way) {
  Tell(g, {.kind = StoryKind::JailEntered, .detail = static_cast<int>(way)});
  g.s.jailTurns[g.s.currentPlayer] = kJailTurns;
  StartMoveBackward(g, kJailSquare);
}

}  // namespace zi

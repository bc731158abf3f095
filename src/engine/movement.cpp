#include "engine/movement.h"

#include <cstdlib>
#include <string>

#include "engine/landing.h"
#include "model/money.h"
#include "texts/texts.h"

namespace zi {
namespace {

// The controls go dark as soon as a move is set up, not only when its walk starts: a click on
// Roll or Next in the 50 ms before the first frame would otherwise skip the pending move's
// landing, or walk the next player's token.
void ArmTimer(Game& g) {
  g.s.moving = true;
  g.s.panelsLive = false;
}

// One coordinate of the active leg moves a step towards its goal.
void StepTowards(std::int16_t& coordinate, int goal) {
  if (goal < coordinate) coordinate = static_cast<std::int16_t>(coordinate - kStepTwips);
  if (coordinate < goal) coordinate = static_cast<std::int16_t>(coordinate + kStepTwips);
}

}  // namespace

void StartMoveForward(Game& g, int target) {
  GameState& s = g.s;
  const int cp = s.currentPlayer;
  g.walkPlayer = cp;
  g.walkFrom = s.position[cp];
  Tell(g, {.kind = StoryKind::Walked, .square = target, .from = s.position[cp]});
  s.moveDirection = 1;
  // Wrapping past GO without ending on it: the 200 is due while the token walks.
  if (target != 1 && target < s.position[cp]) s.goMoney = GoMoney::Due;
  s.stepSquare[cp] = static_cast<std::int16_t>(s.position[cp] % kSquareCount + 1);
  s.moveAxis = Board().axisTable[0][s.stepSquare[cp]];
  s.position[cp] = static_cast<std::int16_t>(target);
  ArmTimer(g);
}

void StartMoveBackward(Game& g, int target) {
  GameState& s = g.s;
  const int cp = s.currentPlayer;
  g.walkPlayer = cp;
  g.walkFrom = s.position[cp];
  Tell(g, {.kind = StoryKind::Walked, .square = target, .from = s.position[cp], .detail = 1});
  s.moveDirection = -1;
  s.stepSquare[cp] = static_cast<std::int16_t>((s.position[cp] + 38) % kSquareCount + 1);
  s.moveAxis = Board().axisTable[2][s.stepSquare[cp]];
  s.position[cp] = static_cast<std::int16_t>(target);
  ArmTimer(g);
}

void PlaceToken(Game& g, int player, int x, int y) {
  if (player < 1 || player > kMaxPlayers) return;
  // The point is where the token stands; the control's corner sits up and to the left of it.
  g.s.tokenCurX[player] = static_cast<std::int16_t>(x);
  g.s.tokenCurY[player] = static_cast<std::int16_t>(y);
}

void ShowPassedGoMessage(Game& g) {
  SetMessage(g, std::string(Tr(Text::MsgPassedGo, g.s.language)));
}

void BeginWalk(Game& g) {
  g.s.walkBegun = true;
  g.walkFrames = 0;
}

bool WalkFrame(Game& g) {
  GameState& s = g.s;
  const SquareTable& b = Board();
  const int cp = s.currentPlayer;
  std::int16_t& x = s.tokenCurX[cp];
  std::int16_t& y = s.tokenCurY[cp];

  if (g.frameTimer) g.frameTimer->StartTimer();

  int step = s.stepSquare[cp];
  const int target = s.position[cp];
  if (step == 2 && s.moveDirection == 1 && target != GoReference(s) + 1) {
    ShowPassedGoMessage(g);
    if (s.goMoney == GoMoney::Due) {
      CreditCurrent(g, kGoSalary);
      Tell(g, {.kind = StoryKind::PassedGo, .amount = kGoSalary});
      s.goMoney = GoMoney::Paid;
    }
  }

  if (std::abs(b.tokenX[cp][target] - x) < kStepTwips &&
      std::abs(b.tokenY[cp][target] - y) < kStepTwips) {
    return true;
  }

  const int sx = b.tokenX[cp][step];
  const int sy = b.tokenY[cp][step];
  if (s.moveAxis == 0) {
    StepTowards(x, sx);
  } else {
    StepTowards(y, sy);
  }
  // Ending the horizontal leg lets the vertical one end in the same frame, not the reverse.
  if (s.moveAxis == 0 && std::abs(x - sx) < kStepTwips) {
    s.moveAxis = 1;
    x = static_cast<std::int16_t>(sx);
  }
  if (s.moveAxis == 1 && std::abs(y - sy) < kStepTwips) {
    s.moveAxis = 0;
    y = static_cast<std::int16_t>(sy);
  }
  if (std::abs(x - sx) < kStepTwips && std::abs(y - sy) < kStepTwips) {
    x = static_cast<std::int16_t>(sx);
    y = static_cast<std::int16_t>(sy);
    step = (step + s.moveDirection + 39) % kSquareCount + 1;
    s.stepSquare[cp] = static_cast<std::int16_t>(step);
    s.moveAxis = b.axisTable[1 - s.moveDirection][step];
  }
  PlaceToken(g, cp, x, y);
  ++g.walkFrames;
  return false;
}

Landing FinishWalk(Game& g) {
  GameState& s = g.s;
  const int cp = s.currentPlayer;
  s.tokenCurX[cp] = Board().tokenX[cp][s.position[cp]];
  s.tokenCurY[cp] = Board().tokenY[cp][s.position[cp]];
  PlaceToken(g, cp, s.tokenCurX[cp], s.tokenCurY[cp]);
  s.moving = false;
  s.walkBegun = false;
  const Landing landing = ResolveLanding(g);
  // Read after the landing: a card's move marks its target before the token walks there.
  const int at = s.position[cp];
  if (IsFree(s, at)) s.offerSquare = at;
  if (TokenMoving(g)) return landing;  // a card or jail move follows; the controls wait for its end
  if (s.offerSquare == at) Tell(g, {.kind = StoryKind::LandedOnFree, .square = at, .amount = Board().price[at]});
  s.panelsLive = true;
  return landing;
}

}  // namespace zi

#pragma once
// A token's walk from square to square, frame by frame. The rules run one frame at a time;
// the front end decides how long to wait between them.
#include "engine/landing.h"
#include "model/game.h"

namespace zi {

// Set up a move of the current player's token; the movement timer then runs it.
void StartMoveForward(Game& g, int target);
void StartMoveBackward(Game& g, int target);

// Stands player's token at board point (x, y), in twips; other player numbers are ignored.
void PlaceToken(Game& g, int player, int x, int y);

void ShowPassedGoMessage(Game& g);

// The movement timer's tick, in three pieces for a front end that paces the frames:
// BeginWalk once, WalkFrame until it answers true (the token has arrived; every frame that
// answers false is followed by the pacing wait), then FinishWalk.
void BeginWalk(Game& g);
bool WalkFrame(Game& g);
Landing FinishWalk(Game& g);


constexpr int kStepTwips = 192;
constexpr int kFrameMicroseconds = 25000;

}  // namespace zi

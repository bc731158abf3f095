#pragma once
// The facade of one game for every front end: actions in, read-only state and events out,
// and the walk of a token one frame at a time. Nothing mutable of the game leaks out.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/movement.h"
#include "model/game.h"
#include "session/action.h"

namespace zi {

// A walk's frames are paced at this length, by the stopwatch.
constexpr int kWalkFrameMicroseconds = kFrameMicroseconds;

// One token's walk: whose, from and to which square, and its paced frames.
struct WalkReport {
  int player = 0;
  int from = 0;
  int to = 0;
  int frames = 0;
};

class Session {
 public:
  Session(SettingsStore& settings, LocaleInfo& locale, PerformanceCounter& counter);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The rules' part of start-up, then the moment the window is first shown.
  void StartUp(std::uint64_t seed);
  void ShowWindow();

  ApplyResult Apply(const Action& action);

  // A move has been set up and waits for its first frame (the window waits 50 ms).
  bool MovePending() const;
  int MoveDelayMs() const { return game_->ui.Timer1.interval; }
  // The walk: BeginWalk once, WalkFrame until it answers true, then FinishWalk.
  void BeginWalk();
  bool WalkFrame();
  void FinishWalk();
  // Every move that is set up, walked without waiting; one report per walk.
  std::vector<WalkReport> RunMoves();
  const WalkReport& LastWalk() const { return lastWalk_; }
  // Microseconds since the current frame began, by the stopwatch.
  double FrameElapsedMicroseconds();

  // Replays and tests: the next roll's dice, the deck's order, the random source.
  void ForceDice(int first, int second);
  void StackDeck(const std::array<std::int16_t, kCardCount + 1>& deck);
  void Reseed(std::uint64_t seed);

  std::vector<Event> TakeEvents();
  const std::vector<Event>& PendingEvents() const { return game_->events; }

  const GameState& State() const { return game_->s; }
  const Screen& Ui() const { return game_->ui; }
  bool Over() const { return game_->s.phase == Phase::Over; }

 private:
  std::unique_ptr<Game> game_;
  WalkReport lastWalk_;
};

// Whether `square` may be picked in `player`'s menu in this state.
bool Pickable(const GameState& s, int square, int player);
// Money as the game writes it: " 3500", "-20".
std::string MoneyText(Money amount);

// The key filter of the amount box, for a front end's own key handling: answers the key, or
// 0 when the box swallows it.
int AmountKeyFilter(int key);
constexpr int kAmountBackspace = 8;

}  // namespace zi

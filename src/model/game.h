#pragma once
// One game with everything the rules touch: the state, the random source,
// the stopwatch and the platform's ports. Only the session hands it to the rules; front ends
// see it through the session's read-only views.
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/event.h"
#include "model/game_state.h"
#include "model/ports.h"
#include "model/random.h"
#include "model/stopwatch.h"
#include "model/story.h"

namespace zi {

struct Game {
  Game(LocaleInfo& localeInfo, PerformanceCounter& counter) : locale(localeInfo), frameCounter(counter) {}

  GameState s;
  Random rng;
  std::optional<PerformanceTimer> frameTimer;  // created by start-up
  LocaleInfo& locale;
  PerformanceCounter& frameCounter;

  // Requests and signals for the front end, in the order the rules made them.
  std::vector<Event> events;
  // What happened since the session last collected it, and the turn it happens in.
  std::vector<StoryEvent> story;
  int turn = 0;

  // Dice for the next roll instead of random ones (replays and tests); 0 means random.
  std::array<int, 2> forcedDice{};
  // The dice of the last roll, and how many rolls have thrown dice, for the journal.
  std::array<int, 2> lastThrow{};
  long long throws = 0;

  // The last walk, for reports: whose token, where it started and its paced frames.
  int walkPlayer = 0;
  int walkFrom = 0;
  int walkFrames = 0;
};

void Beep(Game& g);
// Writes the message line, noting the change for the front end.
void SetMessage(Game& g, std::string text);
void Request(Game& g, Event::Kind kind);
void RequestBuildings(Game& g, int square);
void RequestOwnershipMarkers(Game& g);
void RequestBoardStrips(Game& g);
// Adds an event to the story, stamped with the turn; `player` 0 means the current player.
void Tell(Game& g, StoryEvent e);
// Every player's capital as it stands, into the story.
void TellCapitals(Game& g);

inline bool TokenMoving(const Game& g) { return g.s.moving; }

inline void CloseMenu(Game& g) { g.s.menuOpen = false; }

}  // namespace zi

#pragma once
// One game with everything the rules touch: the state, the screen model, the random source,
// the stopwatch and the platform's ports. Front ends turn user actions into calls on it and
// take what it asks of them from `events`.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/random.h"
#include "engine/stopwatch.h"
#include "model/game_state.h"
#include "model/ports.h"
#include "model/screen.h"

namespace zi {

struct Event {
  enum class Kind {
    Beep,
    Message,  // the message line's text changed to `text`
    PaintTitleBar,
    PrepareCentrePanel,
    PaintBoardStrips,
    PaintOwnershipMarkers,
    PaintBuildings,  // the building strip of `square`
  };
  Kind kind;
  int square = 0;
  std::string text;
};

inline constexpr std::string_view kAppName = "ZembaronINT";
inline constexpr std::string_view kSettingsSection = "Settings";
inline constexpr std::string_view kLanguageKey = "LangM";

struct Game {
  Game(SettingsStore& settingsStore, LocaleInfo& localeInfo, PerformanceCounter& counter)
      : settings(settingsStore), locale(localeInfo), frameCounter(counter) {}

  GameState s;
  Screen ui;
  Random rng;
  std::optional<PerformanceTimer> frameTimer;  // created by start-up
  SettingsStore& settings;
  LocaleInfo& locale;
  PerformanceCounter& frameCounter;

  // Requests and signals for the front end, in the order the rules made them.
  std::vector<Event> events;

  // Dice for the next roll instead of random ones (replays and tests); 0 means random.
  std::array<int, 2> forcedDice{};

  // The last walk, for reports: whose token, where it started and its paced frames.
  int walkPlayer = 0;
  int walkFrom = 0;
  int walkFrames = 0;
};

void Beep(Game& g);
// Writes the message line, noting the change for the front end.
void SetMessage(Game& g, std::string text);
void Request(Game& g, Event::Kind kind, int square = 0);

// A move is pending or running while the movement timer has an interval.
inline bool TokenMoving(const Game& g) { return g.ui.Timer1.interval != 0; }

}  // namespace zi

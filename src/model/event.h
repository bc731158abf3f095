#pragma once
// What the rules ask of the front ends besides the state: sounds, the message line's changes,
// the board's repaints and the language to remember.
#include <string>
#include <utility>
#include <vector>

#include "model/game_state.h"

namespace zi {

// What the owner and mortgage cells of one square show.
struct SquareMarks {
  bool property = false;
  int owner = 0;  // 0 the bank
  bool mortgaged = false;
};

// Signals and paint requests for the front ends, each with the facts it asks to show as they
// were when the rules made it.
struct Event {
  enum class Kind {
    Beep,
    Message,  // the message line's text changed to `text`
    PaintTitleBar,
    PaintBoardStrips,       // the ring's names in `language`
    PaintOwnershipMarkers,  // every square's cells, in `marks` (index 0 unused)
    PaintBuildings,         // the building strip of `square`: `buildings` of them, or none
    LanguageChosen,         // `language` is the one to remember for the next start
  };
  explicit Event(Kind k, int sq = 0, std::string message = {}) : kind(k), square(sq), text(std::move(message)) {}

  Kind kind;
  int square = 0;
  std::string text;
  Language language = Language::English;
  int buildings = 0;
  std::vector<SquareMarks> marks;
};

}  // namespace zi

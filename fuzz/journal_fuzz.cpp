// Fuzz target: any byte string opened as a saved game, as the window opens one (a fresh session
// started up and shown, then the journal loaded into it), ends in a refusal with its line or in
// a game; and a game that loads writes a journal that loads again to the very same game, whose
// undo and redo land on the states they came from. Run with libFuzzer's -rss_limit_mb and
// -timeout, a load that grows out of bounds in time or memory is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "session/session.h"
#include "still_counter.h"

namespace {

// The window's fresh session for a file: started up, shown, its start-up's events taken.
struct Fresh {
  zi::MemorySettings settings;
  zi::FixedLocale locale;
  zi::fuzz::StillCounter counter;
  zi::Session session{settings, locale, counter};
  Fresh() {
    session.StartUp(1);
    session.ShowWindow();
    session.TakeEvents();
  }
};

void Check(bool holds) {
  if (!holds) std::abort();
}

// The game as far as it is this game's. An earlier game lingers unseen in the state: in the
// seats a smaller new game leaves empty, and wholly while a New Game's panel is up, until its OK
// deals anew. A journal begins with the new game, so under that panel only what the panel shows
// is compared. (Whether its names count as typed is not: a journal cannot tell that the names a
// New Game kept were typed for the game before.)
zi::GameState OwnPart(zi::GameState s) {
  for (int p = s.playerCount + 1; p <= zi::kMaxPlayers; ++p) {
    s.cash[p] = s.capital[p] = 0;
    s.playerName[p].clear();
  }
  return s;
}

bool SameGame(const zi::GameState& a, const zi::GameState& b) {
  if (a.phase == zi::Phase::Setup && b.phase == zi::Phase::Setup) {
    return a.nameBox == b.nameBox && a.playerCount == b.playerCount && a.rules == b.rules &&
           a.language == b.language && a.owner == b.owner && a.buildings == b.buildings;
  }
  return OwnPart(a) == OwnPart(b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Fresh opened;
  const auto error = opened.session.LoadJournal(text);
  if (error) {
    Check(!error->reason.empty());
    return 0;
  }
  // What the window then reads of the game it swaps in.
  opened.session.TakeEvents();
  for (const zi::StoryEvent& e : opened.session.GameStory()) Check(!opened.session.StoryLine(e).empty());
  opened.session.Standings();
  // The journal it keeps from then on is a saved game that opens to the same game.
  const std::string script = opened.session.Script();
  Fresh again;
  Check(!again.session.LoadJournal(script));
  Check(SameGame(again.session.State(), opened.session.State()));
  Check(again.session.Script() == script);
  // Undo and redo from the end, as the keys would, land back where they began.
  const zi::GameState end = again.session.State();
  int undone = 0;
  while (undone < 3 && again.session.Undo()) ++undone;
  while (undone-- > 0) Check(again.session.Redo());
  Check(again.session.State() == end);
  return 0;
}

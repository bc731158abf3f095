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

namespace {

class StillCounter final : public zi::PerformanceCounter {
 public:
  bool Frequency(std::int64_t& countsPerSecond) override {
    countsPerSecond = 1'000'000;
    return true;
  }
  std::int64_t Read() override { return 0; }
};

// The window's fresh session for a file: started up, shown, its start-up's events taken.
struct Fresh {
  zi::MemorySettings settings;
  zi::FixedLocale locale;
  StillCounter counter;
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

// The game as far as it is this game's. An earlier game's money, names and deck linger unseen in
// the state: all of them while a New Game's panel is up, until its OK deals anew, and a larger
// earlier game's in the seats the new one leaves empty. A journal begins with the new game.
zi::GameState OwnPart(zi::GameState s) {
  const bool setUp = s.phase == zi::Phase::Setup;
  for (int p = 1; p <= zi::kMaxPlayers; ++p) {
    if (!setUp && p <= s.playerCount) continue;
    s.cash[p] = s.capital[p] = 0;
    s.playerName[p].clear();
  }
  if (setUp) {
    s.cash[0] = s.capital[0] = 0;
    s.cardDeck = {};
  }
  return s;
}

bool SameGame(const zi::GameState& a, const zi::GameState& b) { return OwnPart(a) == OwnPart(b); }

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

#pragma once
// The journal of a game: every recorded action as lines of the command language, the actions
// undone and waiting to be redone, the script a saved game is, and snapshots of the game that
// spare an undo most of its replay.
#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "session/session.h"

namespace zi {

class Journal {
 public:
  // One recorded action: its lines, and where a new journal begins after it.
  struct Entry {
    std::vector<std::string> lines;
    std::array<int, 2> dice{};  // a roll's dice, kept when it is undone
    bool rolled = false;
    bool dealt = false;  // a start: its last line is the deck, which a stacked deck replaces
    std::vector<std::string> prologue;  // after New Game: how the new journal's panel stands
    std::size_t storyBegin = 0;         // the story's length before the action
  };

  // The game as it stood after so many entries, its last walk with it.
  struct Snapshot {
    std::size_t entries = 0;
    std::unique_ptr<Game> game;
    WalkReport walk;
  };

  Journal();
  ~Journal();
  Journal(const Journal& other);
  Journal& operator=(const Journal&) = delete;

  // A new action: nothing undone can be redone after it.
  void Record(Entry entry);
  std::span<const Entry> History() const { return history_; }
  Entry& Last() { return history_.back(); }
  // The last entry goes to the redo stack, and back.
  void TakeBack();
  Entry TakeRedo();
  void PutBack(Entry entry) { history_.push_back(std::move(entry)); }
  void PushRedo(Entry entry) { redo_.push_back(std::move(entry)); }
  const Entry* NextRedo() const { return redo_.empty() ? nullptr : &redo_.back(); }
  bool CanRedo() const { return !redo_.empty(); }

  // How the set-up panel stood when the first game of the session began.
  void BeginWith(std::vector<std::string> prologue) { firstPrologue_ = std::move(prologue); }
  // The header, the prologue of the game in play and every line since.
  std::string Script() const;

  // Keeps the game as it stands after `entries` entries when that is a snapshot's turn; the
  // events and the story waiting in it are not kept.
  void Snap(std::size_t entries, Game& game, const WalkReport& walk);
  // The latest snapshot of at most `entries` entries, the later ones dropped; none when none.
  const Snapshot* LatestUpTo(std::size_t entries);
  void DropSnapshots() { snapshots_.clear(); }

 private:
  static constexpr std::size_t kSnapshotEvery = 64;
  static constexpr std::size_t kMaxSnapshots = 64;

  std::vector<std::string> firstPrologue_;
  std::vector<Entry> history_;
  std::vector<Entry> redo_;
  std::vector<Snapshot> snapshots_;
};

// The lines of the command language that set a game's parts up.
std::string BootLine(Language language);
std::string DeckLine(const GameState& s);
// How the new-game panel stands, as lines that set it up so from a fresh start: the language
// the game starts up in, then every name box, the player count and the rules.
std::vector<std::string> Prologue(const GameState& s);

}  // namespace zi

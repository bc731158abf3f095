#pragma once
// The journal of a game: every recorded action as lines of the command language, the steps
// undone and waiting to be redone, the script a saved game is, and snapshots of the game that
// spare an undo most of its replay.
//
// Every action is recorded, so that a replay makes the game exactly; undo and redo go by
// moves. A move is an action that changed the game (a roll with all it led to, a Next, an OK
// that carried something out, a start, a New Game); the clicks before it that led to it, and
// those after the last move that carried nothing out, are one step with it.
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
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
    bool move = false;   // the action changed the game; false for a click
    std::vector<std::string> prologue;  // after New Game: how the new journal's panel stands
    std::size_t storyBegin = 0;         // the story's length before the action
  };

  // A move with its clicks, in the order they were made.
  using Step = std::vector<Entry>;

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
  // Where the last step begins in the history: its move, the clicks that led to it and the
  // clicks after it. None while no move has been made: clicks alone are no step.
  std::optional<std::size_t> LastStepBegin() const;
  bool CanTakeBack() const { return LastStepBegin().has_value(); }
  // The last step goes to the redo stack, and back.
  void TakeBack();
  Step TakeRedo();
  void PutBack(Step step);
  void PushRedo(Step step) { redo_.push_back(std::move(step)); }
  const Step* NextRedo() const { return redo_.empty() ? nullptr : &redo_.back(); }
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
  std::vector<Step> redo_;
  std::vector<Snapshot> snapshots_;
};

// The facts of a game that the rules decide from, as far as a move changes them: an action
// that leaves them as they were is a click, not a move.
struct MoveFacts {
  std::array<PlayerId, kSquareCount + 1> owner{};
  SquareRow mortgaged{};
  SquareRow buildings{};
  Row<5> position{};
  std::array<Money, 5> cash{};
  Row<5> bankrupt{};
  Row<5> jailTurns{};
  Row<5> jailCard{};
  std::array<std::array<Money, 5>, 5> debt{};
  std::array<std::int16_t, kCardCount + 1> cardDeck{};
  int offerSquare = 0;
  Phase phase = Phase::Setup;
  std::int16_t currentPlayer = 0;
  std::int16_t rollCount = 0;
  long long throws = 0;

  bool operator==(const MoveFacts&) const = default;
};
MoveFacts MoveFactsOf(const Game& game);

// The lines of the command language that set a game's parts up.
std::string BootLine(Language language);
std::string DeckLine(const GameState& s);
// How the new-game panel stands, as lines that set it up so from a fresh start: the language
// the game starts up in, then every name box, the player count and the rules.
std::vector<std::string> Prologue(const GameState& s);

}  // namespace zi

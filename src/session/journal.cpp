#include "session/journal.h"

#include <string>

#include "model/game.h"
#include "session/commands.h"

namespace zi {

std::string BootLine(Language language) {
  return std::string("startlanguage ") + (language == Language::Croatian ? "hr" : "en");
}

std::string DeckLine(const GameState& s) {
  std::string line = "deck";
  for (int i = 1; i <= kCardCount; ++i) line.append(" ").append(std::to_string(s.cardDeck[i]));
  return line;
}

std::vector<std::string> Prologue(const GameState& s) {
  std::vector<std::string> lines{BootLine(s.language), "players 4"};
  for (int p = 1; p <= kMaxPlayers; ++p) lines.push_back("name " + std::to_string(p) + " " + s.nameBox[p]);
  lines.push_back("players " + std::to_string(s.playerCount));
  lines.push_back(s.rules == RuleSet::Classic ? "rules classic" : "rules own");
  return lines;
}

Journal::Journal() = default;
Journal::~Journal() = default;

Journal::Journal(const Journal& other)
    : firstPrologue_(other.firstPrologue_), history_(other.history_), redo_(other.redo_) {
  for (const Snapshot& s : other.snapshots_) snapshots_.push_back({s.entries, std::make_unique<Game>(*s.game), s.walk});
}

void Journal::Record(Entry entry) {
  history_.push_back(std::move(entry));
  redo_.clear();
}

MoveFacts MoveFactsOf(const Game& game) {
  const GameState& s = game.s;
  return {s.owner,       s.mortgaged, s.buildings,     s.position,  s.cash,
          s.bankrupt,    s.jailTurns, s.jailCard,      s.debt,      s.cardDeck,
          s.offerSquare, s.phase,     s.currentPlayer, s.rollCount, game.throws};
}

std::optional<std::size_t> Journal::LastStepBegin() const {
  std::size_t i = history_.size();
  // The clicks after the last move carried nothing out: they go with it.
  while (i > 0 && !history_[i - 1].move) --i;
  if (i == 0) return std::nullopt;
  --i;
  // The clicks that led to the move, back to the move before it.
  while (i > 0 && !history_[i - 1].move) --i;
  return i;
}

void Journal::TakeBack() {
  const std::optional<std::size_t> begin = LastStepBegin();
  if (!begin) return;
  const auto first = history_.begin() + static_cast<std::ptrdiff_t>(*begin);
  redo_.emplace_back(std::make_move_iterator(first), std::make_move_iterator(history_.end()));
  history_.erase(first, history_.end());
}

Journal::Step Journal::TakeRedo() {
  Step step = std::move(redo_.back());
  redo_.pop_back();
  return step;
}

void Journal::PutBack(Step step) {
  for (Entry& e : step) history_.push_back(std::move(e));
}

std::string Journal::Script() const {
  const std::vector<std::string>* prologue = &firstPrologue_;
  std::size_t first = 0;
  for (std::size_t i = history_.size(); i-- > 0;) {
    if (history_[i].prologue.empty()) continue;
    prologue = &history_[i].prologue;
    first = i + 1;
    break;
  }
  std::string script(kJournalHeader);
  script += '\n';
  for (const std::string& line : *prologue) script += line + '\n';
  for (std::size_t i = first; i < history_.size(); ++i) {
    for (const std::string& line : history_[i].lines) script += line + '\n';
  }
  return script;
}

void Journal::Snap(std::size_t entries, Game& game, const WalkReport& walk) {
  if (entries == 0 || entries % kSnapshotEvery != 0 || game.s.moving) return;
  if (!snapshots_.empty() && snapshots_.back().entries >= entries) return;
  // A snapshot holds what a replay needs, not the events and story waiting to be taken: copied
  // along, they made every snapshot of a long load cost as much as everything before it.
  std::vector<Event> events;
  std::vector<StoryEvent> story;
  events.swap(game.events);
  story.swap(game.story);
  Snapshot s{entries, std::make_unique<Game>(game), walk};
  events.swap(game.events);
  story.swap(game.story);
  snapshots_.push_back(std::move(s));
  if (snapshots_.size() <= kMaxSnapshots) return;
  // Undo goes back a step at a time, so the newest snapshots stay close together; of the older
  // half every other one goes, which keeps their number, and so the memory, bounded however
  // long the game.
  std::vector<Snapshot> kept;
  const std::size_t half = snapshots_.size() / 2;
  for (std::size_t i = 0; i < snapshots_.size(); ++i) {
    if (i >= half || i % 2 == 0) kept.push_back(std::move(snapshots_[i]));
  }
  snapshots_ = std::move(kept);
}

const Journal::Snapshot* Journal::LatestUpTo(std::size_t entries) {
  while (!snapshots_.empty() && snapshots_.back().entries > entries) snapshots_.pop_back();
  return snapshots_.empty() ? nullptr : &snapshots_.back();
}

}  // namespace zi

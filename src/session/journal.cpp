// The journal of a game: every action recorded as a line of the command language, undo and
// redo as replays of it, and the script a saved game is.
#include <span>
#include <string>

#include "engine/movement.h"
#include "session/commands.h"
#include "session/session.h"
#include "session/setup.h"
#include "session/telling.h"

namespace zi {
namespace {

std::string LanguageWord(Language language) { return language == Language::Croatian ? "hr" : "en"; }

std::string BootLine(Language language) { return "startlanguage " + LanguageWord(language); }

std::string DeckLine(const GameState& s) {
  std::string line = "deck";
  for (int i = 1; i <= kCardCount; ++i) line.append(" ").append(std::to_string(s.cardDeck[i]));
  return line;
}

}  // namespace

void Session::Record(const Action& action, long long throwsBefore, std::size_t storyBefore) {
  const std::string text = CommandText(action);
  if (text.empty()) return;
  Entry e;
  e.storyBegin = storyBefore;
  if (game_->throws != throwsBefore) {
    e.rolled = true;
    e.dice = game_->lastThrow;
    e.lines.push_back("dice " + std::to_string(e.dice[0]) + " " + std::to_string(e.dice[1]));
  }
  e.lines.push_back(text);
  if (std::holds_alternative<act::PressStart>(action)) {
    e.lines.push_back(DeckLine(game_->s));
    e.dealt = true;
  }
  if (std::holds_alternative<act::PressNewGame>(action)) e.prologue = Prologue();
  history_.push_back(std::move(e));
  redo_.clear();
}

// How the new-game panel stands, as lines that set it up so from a fresh start: the language
// the game starts up in, then every name box, the player count and the rules.
std::vector<std::string> Session::Prologue() const {
  const GameState& s = game_->s;
  std::vector<std::string> lines{BootLine(s.language), "players 4"};
  for (int p = 1; p <= kMaxPlayers; ++p) lines.push_back("name " + std::to_string(p) + " " + s.nameBox[p]);
  lines.push_back("players " + std::to_string(s.playerCount));
  lines.push_back(s.rules == RuleSet::Classic ? "rules classic" : "rules own");
  return lines;
}

std::string Session::Script() const {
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

void Session::TakeSnapshot(std::size_t entries) {
  if (entries == 0 || entries % kSnapshotEvery != 0 || game_->s.moving) return;
  if (!snapshots_.empty() && snapshots_.back().entries >= entries) return;
  // A snapshot holds what a replay needs, not the events and story waiting to be taken: copied
  // along, they made every snapshot of a long load cost as much as everything before it.
  std::vector<Event> events;
  std::vector<StoryEvent> story;
  events.swap(game_->events);
  story.swap(game_->story);
  Snapshot s{entries, std::make_unique<Game>(*game_), lastWalk_};
  events.swap(game_->events);
  story.swap(game_->story);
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

bool Session::CanUndo() const { return !history_.empty() && !game_->s.moving; }
bool Session::CanRedo() const { return !redo_.empty() && !game_->s.moving; }

std::string Session::StepSaid(bool undone) const {
  const std::vector<Entry>& from = undone ? redo_ : history_;
  if (from.empty()) return {};
  const Entry& step = from.back();
  std::span<const StoryEvent> told(undone ? undone_ : story_);
  if (!undone) told = told.subspan(std::min(step.storyBegin, story_.size()));
  std::string what;
  for (const StoryEvent& e : told) {
    // A new turn and the capitals after it are the frame of a step, not the step itself.
    if (e.kind == StoryKind::TurnBegan || e.kind == StoryKind::Capitals || e.kind == StoryKind::NewGame) continue;
    what = StoryLine(e);
    if (!what.empty()) break;
  }
  const Language language = game_->s.language;
  if (what.empty()) {
    // An action the story does not tell (a menu opened, a name typed): what it asked for.
    Command command;
    std::string error;
    for (const std::string& line : step.lines) {
      if (ParseCommand(line, command, error) && command.kind == Command::Kind::Act) {
        what = Tr(AskOf(command.action), language);
        break;
      }
    }
  }
  if (what.empty()) return {};
  return Format(undone ? Text::Undone : Text::Redone, language, {{"what", what}});
}

bool Session::Undo() {
  const Telling telling(*this);
  if (!CanUndo()) {
    Beep(*game_);
    return false;
  }
  const Language before = game_->s.language;
  redo_.push_back(std::move(history_.back()));
  history_.pop_back();
  Rebuild();
  // What the action had told is kept until the next undo, so that it can be said what went.
  const std::size_t begin = std::min(redo_.back().storyBegin, story_.size());
  undone_.assign(story_.begin() + static_cast<std::ptrdiff_t>(begin), story_.end());
  story_.resize(begin);
  storyLow_ = std::min(storyLow_, begin);
  // Undo never re-rolls: the roll taken back throws the same dice when it is made again.
  if (redo_.back().rolled) game_->forcedDice = redo_.back().dice;
  // A language choice taken back takes back the language the next start opens in.
  if (game_->s.language != before) StoreLanguage();
  return true;
}

bool Session::Redo() {
  const Telling telling(*this);
  if (!CanRedo()) {
    Beep(*game_);
    return false;
  }
  Entry e = std::move(redo_.back());
  redo_.pop_back();
  const Language before = game_->s.language;
  replaying_ = true;
  std::string error;
  for (const std::string& line : e.lines) RunLine(line, error);
  replaying_ = false;
  history_.push_back(std::move(e));
  if (game_->s.language != before) StoreLanguage();
  Refresh();
  return true;
}

// The game as it was: started up afresh in the language it first started in, then every
// recorded action replayed without pacing, sounds or paint; then one repaint of everything.
void Session::Rebuild() {
  while (!snapshots_.empty() && snapshots_.back().entries > history_.size()) snapshots_.pop_back();
  std::size_t first = 0;
  if (snapshots_.empty()) {
    StartFresh();
  } else {
    const Snapshot& from = snapshots_.back();
    game_ = std::make_unique<Game>(*from.game);
    lastWalk_ = from.walk;
    first = from.entries;
  }
  replaying_ = true;
  keepStory_ = false;  // the story of these actions has been told already
  std::string error;
  for (std::size_t i = first; i < history_.size(); ++i) {
    for (const std::string& line : history_[i].lines) RunLine(line, error);
    TakeSnapshot(i + 1);
  }
  CollectStory();
  keepStory_ = true;
  replaying_ = false;
  Refresh();
}

// What a front end needs to show a game it did not see being played.
void Session::Refresh() {
  game_->events.clear();
  Request(*game_, Event::Kind::PaintTitleBar);
  RequestBoardStrips(*game_);
  RequestOwnershipMarkers(*game_);
  for (int sq = 1; sq <= kSquareCount; ++sq) {
    if (IsCountry(sq)) RequestBuildings(*game_, sq);
  }
}

// A deck stacked right after a start is the deck that game was dealt.
void Session::RestackDealtDeck() {
  if (replaying_ || history_.empty() || !history_.back().dealt) return;
  history_.back().lines.back() = DeckLine(game_->s);
}

// A game started up and shown in the language it first started in, as the front end once
// started it.
void Session::StartFresh() {
  game_ = std::make_unique<Game>(locale_, counter_);
  lastWalk_ = {};
  zi::StartUp(*game_, seed_, static_cast<int>(bootLanguage_));
  ShowMainWindow(*game_);
}

void Session::ShowWindow() {
  const Telling telling(*this);
  ShowMainWindow(*game_);
  // Right after start-up the panel stands as the language it started in sets it.
  firstPrologue_ = {BootLine(game_->s.language)};
}

bool Session::Boot(Language language) {
  if (!history_.empty()) return false;
  const Telling telling(*this);
  replaced_ = true;
  snapshots_.clear();
  bootLanguage_ = language;
  story_.clear();
  storyLow_ = 0;
  StartFresh();
  CollectStory();
  firstPrologue_ = {BootLine(language)};
  Refresh();
  return true;
}

std::vector<std::string> Session::LastEntryLines() const {
  return history_.empty() ? std::vector<std::string>{} : history_.back().lines;
}

bool Session::LastEntryBeganJournal() const { return !history_.empty() && !history_.back().prologue.empty(); }

namespace {

// No line the game writes is longer (a deck is under a hundred bytes, a name of eight letters
// under forty); a longer one is not a saved game's, and a longer unfinished tail is no line
// that a crash cut short.
constexpr std::size_t kMaxLineBytes = 256;
// A game of 1,000 turns is about 4,000 actions; a file of far more is nobody's game, and
// replaying it would cost the player more time and memory than any game is worth.
constexpr int kMaxJournalActions = 100'000;

bool BlankLine(std::string_view line) {
  return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

// What a name box lets a player type: printable letters, at most as many as the box holds.
// Control characters (a terminal's escape codes among them) and the marks that turn the
// direction of text could never be typed there. The line is valid UTF-8 by now.
std::optional<std::string> NameProblem(std::string_view name) {
  // The escaper writes out exactly the characters that must not reach a terminal.
  if (EscapeForMessage(name, std::string::npos) != name) return "a name cannot hold control characters";
  // U+202A to U+202E and U+2066 to U+2069.
  for (const std::string_view mark : {"\u202A", "\u202B", "\u202C", "\u202D", "\u202E", "\u2066", "\u2067",
                                      "\u2068", "\u2069"}) {
    if (name.find(mark) != std::string_view::npos) return "a name cannot hold marks that turn the direction of text";
  }
  if (FirstCharacters(name, kNameBoxLength).size() != name.size()) {
    return "a name has at most " + std::to_string(kNameBoxLength) + " letters";
  }
  return std::nullopt;
}

}  // namespace

std::optional<Session::LoadError> Session::LoadJournal(std::string_view text) {
  const Telling telling(*this);
  replaced_ = true;
  if (text.empty()) return LoadError{0, "the file is empty", std::nullopt};
  const std::size_t firstEnd = text.find('\n');
  std::string_view header = text.substr(0, firstEnd);
  if (!header.empty() && header.back() == '\r') header.remove_suffix(1);
  constexpr std::string_view kFamily = "# Zembaron INT game, format ";
  if (header.substr(0, kFamily.size()) != kFamily) return LoadError{1, "this is not a saved game of Zembaron INT", std::nullopt};
  if (header != kJournalHeader) {
    return LoadError{1, "the game was saved by a newer version (" + EscapeForMessage(header.substr(2)) + ")", std::nullopt};
  }
  // A last line without its newline was being written when the program ended; anything longer
  // than a line is no such line.
  const std::size_t complete = text.rfind('\n');
  const std::size_t tail = complete == std::string_view::npos ? text.size() : text.size() - complete - 1;
  text = complete == std::string_view::npos ? std::string_view() : text.substr(0, complete + 1);
  int number = 0;
  int actions = 0;
  bool afterStart = false;
  std::string error;
  // A game opened or resumed changes nothing of the user's settings, its language included.
  loading_ = true;
  struct Loaded {
    bool& loading;
    ~Loaded() { loading = false; }
  } loaded{loading_};
  const auto failed = [](int line, std::string reason) { return LoadError{line, std::move(reason), std::nullopt}; };
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    ++number;
    if (line.size() > kMaxLineBytes) return failed(number, "the line is longer than any line of a saved game");
    if (BlankLine(line)) continue;
    Command c;
    if (!ParseCommand(line, c, error)) return failed(number, error);
    // The game never writes these into a journal: a file full of them would only cost time.
    if (c.kind == Command::Kind::Undo || c.kind == Command::Kind::Redo) {
      return failed(number, "undo and redo are not part of a saved game");
    }
    // The game writes the deck it dealt right after a start, and nowhere else: a deck stacked
    // in the middle of a game would be a game its own journal could not tell again.
    if (c.kind == Command::Kind::Deck && !afterStart) return failed(number, "a deck comes only right after a start");
    afterStart = c.kind == Command::Kind::Act && std::holds_alternative<act::PressStart>(c.action);
    if (c.kind == Command::Kind::Act && ++actions > kMaxJournalActions) {
      return failed(number, "more than " + std::to_string(kMaxJournalActions) + " actions, more than any game is played with");
    }
    if (const auto* name = std::get_if<act::TypeName>(&c.action); c.kind == Command::Kind::Act && name != nullptr) {
      if (auto problem = NameProblem(name->text)) return failed(number, std::move(*problem));
    }
    if (!RunCommand(c, error)) {
      if (c.kind != Command::Kind::Act) return failed(number, error);
      // A refused action is told by what it asked for, not by the control the rules refused.
      const Text ask = AskOf(c.action);
      LoadError refused = failed(number, Format(Text::LoadRefused, Language::English, {{"what", std::string(Tr(ask, Language::English))}}));
      refused.ask = ask;
      return refused;
    }
    // Nobody takes the events of a replay while it runs; kept, they would pile up.
    game_->events.clear();
  }
  if (tail > kMaxLineBytes) {
    return LoadError{number + 1, "the file ends in " + std::to_string(tail) + " bytes that are no line of a saved game", std::nullopt};
  }
  Refresh();
  return std::nullopt;
}

// One line, then every walk it sets up.
bool Session::RunLine(std::string_view line, std::string& error) {
  const Telling telling(*this);
  Command c;
  if (!ParseCommand(line, c, error)) return false;
  return RunCommand(c, error);
}

bool Session::RunCommand(const Command& c, std::string& error) {
  bool ok = true;
  switch (c.kind) {
    case Command::Kind::Act: {
      const ApplyResult r = Apply(c.action);
      if (r.outcome != Outcome::Applied) {
        error = r.control + (r.outcome == Outcome::Disabled ? " is disabled" : " is not shown");
        ok = false;
      }
      break;
    }
    case Command::Kind::Dice: ForceDice(c.dice[0], c.dice[1]); break;
    case Command::Kind::Deck: StackDeck(c.deck); break;
    case Command::Kind::Seed: Reseed(c.seed); break;
    case Command::Kind::Boot:
      ok = Boot(static_cast<Language>(c.language));
      if (!ok) error = "startlanguage must come before the first action";
      break;
    case Command::Kind::Undo:
      ok = Undo();
      if (!ok) error = "there is nothing to undo";
      break;
    case Command::Kind::Redo:
      ok = Redo();
      if (!ok) error = "there is nothing to redo";
      break;
    case Command::Kind::Blank:
    case Command::Kind::Show: break;
  }
  RunMoves();
  return ok;
}

}  // namespace zi

// The journal's command runner: undo and redo as replays of the journal, a saved game opened
// by replaying it line by line, and one line of the command language carried out.
#include <algorithm>
#include <span>
#include <string>

#include "model/game.h"
#include "session/commands.h"
#include "session/journal.h"
#include "session/session.h"
#include "session/setup.h"
#include "session/telling.h"

namespace zi {

void Session::Record(const Action& action, long long throwsBefore, std::size_t storyBefore,
                     bool move) {
  const std::string text = CommandText(action);
  if (text.empty()) return;
  Journal::Entry e;
  e.storyBegin = storyBefore;
  e.move = move;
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
  if (std::holds_alternative<act::PressNewGame>(action)) e.prologue = Prologue(game_->s);
  journal_->Record(std::move(e));
  journalNews_.actionRecorded = true;
}

std::string Session::Script() const { return journal_->Script(); }
std::size_t Session::HistorySize() const { return journal_->History().size(); }
bool Session::CanUndo() const { return journal_->CanTakeBack() && !game_->s.moving; }
bool Session::CanRedo() const { return journal_->CanRedo() && !game_->s.moving; }

std::vector<std::string> Session::LastEntryLines() const {
  const auto history = journal_->History();
  return history.empty() ? std::vector<std::string>{} : history.back().lines;
}

bool Session::LastEntryBeganJournal() const {
  const auto history = journal_->History();
  return !history.empty() && !history.back().prologue.empty();
}

namespace {

// The story a step's move told: from the move on to the click after it, or to the end.
std::span<const StoryEvent> MoveStory(std::span<const Journal::Entry> step,
                                      std::span<const StoryEvent> told, std::size_t toldFrom) {
  const auto move = std::ranges::find_if(step, &Journal::Entry::move);
  if (move == step.end()) return {};
  const auto at = [&](std::size_t storyIndex) {
    return std::clamp(storyIndex, toldFrom, toldFrom + told.size()) - toldFrom;
  };
  const std::size_t begin = at(move->storyBegin);
  const std::size_t end = move + 1 == step.end() ? told.size() : at((move + 1)->storyBegin);
  return told.subspan(begin, std::max(begin, end) - begin);
}

// What a move asked for, for a move the story tells nothing of but its frame (a Next).
std::string MoveAsked(std::span<const Journal::Entry> step, Language language) {
  const auto move = std::ranges::find_if(step, &Journal::Entry::move);
  if (move == step.end()) return {};
  Command command;
  std::string error;
  for (const std::string& line : move->lines) {
    if (ParseCommand(line, command, error) && command.kind == Command::Kind::Act) {
      return std::string(Tr(AskOf(command.action), language));
    }
  }
  return {};
}

}  // namespace

std::string Session::StepSaid(bool undone) const {
  std::span<const Journal::Entry> step;
  std::span<const StoryEvent> told;
  std::size_t toldFrom = 0;
  if (undone) {
    if (journal_->NextRedo() == nullptr) return {};
    step = *journal_->NextRedo();
    told = story_.Undone();
    toldFrom = step.front().storyBegin;
  } else {
    const std::optional<std::size_t> begin = journal_->LastStepBegin();
    if (!begin) return {};
    step = journal_->History().subspan(*begin);
    told = story_.All();
  }
  std::string what;
  for (const StoryEvent& e : MoveStory(step, told, toldFrom)) {
    // A new turn and the capitals after it are the frame of a step, not the step itself.
    if (e.kind == StoryKind::TurnBegan || e.kind == StoryKind::Capitals) continue;
    what = StoryLine(e);
    if (!what.empty()) break;
  }
  const Language language = game_->s.language;
  if (what.empty()) what = MoveAsked(step, language);
  if (what.empty()) return {};
  return Format(undone ? Text::Undone : Text::Redone, language, {{"what", what}});
}

std::optional<std::string> Session::Replay(std::span<const std::string> lines) {
  std::string error;
  for (const std::string& line : lines) {
    if (!RunLine(line, error)) return "the journal's line \"" + EscapeForMessage(line) + "\" was refused: " + error;
  }
  return std::nullopt;
}

bool Session::Undo() {
  const Telling telling(*this);
  fault_.clear();
  if (!CanUndo()) {
    Beep(*game_);
    return false;
  }
  const Language before = game_->s.language;
  std::unique_ptr<Game> kept = std::move(game_);
  const WalkReport keptWalk = lastWalk_;
  journal_->TakeBack();
  if (auto fault = Rebuild()) {
    // The journal cannot tell this game again: the game stays as it was, and says why.
    journal_->PutBack(journal_->TakeRedo());
    game_ = std::move(kept);
    lastWalk_ = keptWalk;
    return Fail("undo: " + *fault);
  }
  const Journal::Step& undone = *journal_->NextRedo();
  // What the step had told is kept until the next undo, so that it can be said what went.
  const std::size_t begin = std::min(undone.front().storyBegin, story_.Size());
  story_.CutBack(begin);
  storyLow_ = std::min(storyLow_, begin);
  // Undo never re-rolls: the roll taken back throws the same dice when it is made again.
  for (const Journal::Entry& e : undone) {
    if (e.rolled) game_->forcedDice = e.dice;
  }
  // A language choice taken back takes back the language the next start opens in.
  if (game_->s.language != before) StoreLanguage();
  journalNews_.undone = true;
  return true;
}

bool Session::Redo() {
  const Telling telling(*this);
  fault_.clear();
  if (!CanRedo()) {
    Beep(*game_);
    return false;
  }
  Journal::Step step = journal_->TakeRedo();
  const Language before = game_->s.language;
  std::unique_ptr<Game> kept = std::make_unique<Game>(*game_);
  const WalkReport keptWalk = lastWalk_;
  const std::size_t storyBefore = story_.Size();
  replaying_ = true;
  std::optional<std::string> fault;
  for (const Journal::Entry& e : step) {
    if ((fault = Replay(e.lines))) break;
  }
  replaying_ = false;
  if (fault) {
    game_ = std::move(kept);
    lastWalk_ = keptWalk;
    story_.Truncate(storyBefore);
    journal_->PushRedo(std::move(step));
    return Fail("redo: " + *fault);
  }
  journal_->PutBack(std::move(step));
  if (game_->s.language != before) StoreLanguage();
  Refresh();
  journalNews_.redone = true;
  return true;
}

bool Session::Fail(std::string fault) {
  fault_ = std::move(fault);
  Beep(*game_);
  return false;
}

// The game as it was: started up afresh in the language it first started in, then every
// recorded action replayed without pacing, sounds or paint; then one repaint of everything.
std::optional<std::string> Session::Rebuild() {
  const auto history = journal_->History();
  std::size_t first = 0;
  if (const Journal::Snapshot* from = journal_->LatestUpTo(history.size())) {
    game_ = std::make_unique<Game>(*from->game);
    lastWalk_ = from->walk;
    first = from->entries;
  } else {
    StartFresh();
  }
  replaying_ = true;
  story_.Deafen(true);  // the story of these actions has been told already
  std::optional<std::string> fault;
  for (std::size_t i = first; i < history.size() && !fault; ++i) {
    fault = Replay(history[i].lines);
    journal_->Snap(i + 1, *game_, lastWalk_);
  }
  story_.Take(game_->story);
  story_.Deafen(false);
  replaying_ = false;
  Refresh();
  return fault;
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
  const auto history = journal_->History();
  if (replaying_ || history.empty() || !history.back().dealt) return;
  journal_->Last().lines.back() = DeckLine(game_->s);
}

// A game started up and shown in the language it first started in, as the front end once
// started it.
void Session::StartFresh() {
  game_ = std::make_unique<Game>(locale_, counter_);
  lastWalk_ = {};
  zi::StartUp(*game_, seed_, bootLanguage_);
  ShowMainWindow(*game_);
}

void Session::ShowWindow() {
  const Telling telling(*this);
  ShowMainWindow(*game_);
  // Right after start-up the panel stands as the language it started in sets it.
  journal_->BeginWith({BootLine(game_->s.language)});
}

bool Session::Boot(Language language) {
  if (!journal_->History().empty()) return false;
  const Telling telling(*this);
  replaced_ = true;
  journal_->DropSnapshots();
  bootLanguage_ = language;
  story_.Clear();
  storyLow_ = 0;
  StartFresh();
  story_.Take(game_->story);
  journal_->BeginWith({BootLine(language)});
  Refresh();
  return true;
}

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

Session::LoadError Refusal(int line, Reason why, std::optional<Text> ask = std::nullopt) {
  std::string reason = why.In(Language::English);
  return Session::LoadError{line, std::move(reason), ask, std::move(why)};
}

Reason Because(Text text, std::vector<std::pair<std::string, std::string>> values = {}) {
  return Reason{text, std::move(values), {}};
}

// What a name box keeps of what is typed: printable letters, at most as many as the box holds.
// Control characters (a terminal's escape codes among them), line separators and the marks that
// turn the direction of text never stay in one, so no journal the game writes holds them. The
// line is valid UTF-8 by now.
std::optional<Reason> NameProblem(std::string_view name) {
  for (const std::string_view mark : {"\u200E", "\u200F", "\u061C", "\u202A", "\u202B", "\u202C", "\u202D", "\u202E",
                                      "\u2066", "\u2067", "\u2068", "\u2069"}) {
    if (name.find(mark) != std::string_view::npos) return Because(Text::NameDirectionMarks);
  }
  if (WithoutControls(name) != name) return Because(Text::NameControls);
  if (FirstCharacters(name, kNameBoxLength).size() != name.size()) {
    return Because(Text::NameTooLong, {{"count", std::to_string(kNameBoxLength)}});
  }
  return std::nullopt;
}

// Whether a saved game's line may be replayed at all, and after what: none of these can a
// game write. Answers the reason when it may not.
std::optional<Reason> LineProblem(const Command& c, bool afterStart, int& actions) {
  // The game never writes these into a journal: a file full of them would only cost time.
  if (c.kind == Command::Kind::Undo || c.kind == Command::Kind::Redo) return Because(Text::UndoInSavedGame);
  // The game writes the deck it dealt right after a start, and nowhere else: a deck stacked
  // in the middle of a game would be a game its own journal could not tell again.
  if (c.kind == Command::Kind::Deck && !afterStart) return Because(Text::DeckOutOfPlace);
  if (c.kind != Command::Kind::Act) return std::nullopt;
  if (++actions > kMaxJournalActions) return Because(Text::TooManyActions, {{"count", std::to_string(kMaxJournalActions)}});
  if (const auto* name = std::get_if<act::TypeName>(&c.action)) return NameProblem(name->text);
  return std::nullopt;
}

}  // namespace

std::optional<Session::LoadError> Session::LoadJournal(std::string_view text) {
  const Telling telling(*this);
  replaced_ = true;
  // A mark of the text's encoding that an editor may put first is no part of the game.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  if (text.empty()) return Refusal(0, Because(Text::FileEmpty));
  const std::size_t firstEnd = text.find('\n');
  std::string_view header = text.substr(0, firstEnd);
  if (!header.empty() && header.back() == '\r') header.remove_suffix(1);
  if (!header.starts_with(kSavedGameFamily)) return Refusal(1, Because(Text::NotSavedGame));
  if (header != kJournalHeader) {
    return Refusal(1, Because(Text::SavedByNewer, {{"version", EscapeForMessage(header.substr(2))}}));
  }
  // A last line without its newline was being written when the program ended; anything longer
  // than a line is no such line.
  const std::size_t whole = text.size();
  text = SavedGameLines(text);
  const std::size_t tail = whole - text.size();
  // A game opened or resumed changes nothing of the user's settings, its language included.
  loading_ = true;
  std::optional<LoadError> error = LoadLines(text);
  loading_ = false;
  if (error) return error;
  if (tail > kMaxLineBytes) {
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    return Refusal(lines + 1, Because(Text::UnfinishedTail, {{"bytes", std::to_string(tail)}}));
  }
  Refresh();
  return std::nullopt;
}

// Every whole line of a journal, replayed; the first that cannot be stops the load.
std::optional<Session::LoadError> Session::LoadLines(std::string_view text) {
  int number = 0;
  int actions = 0;
  bool afterStart = false;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    ++number;
    if (line.size() > kMaxLineBytes) return Refusal(number, Because(Text::LineTooLong));
    if (BlankLine(line)) continue;
    Command c;
    Reason unreadable;
    if (!ParseCommand(line, c, unreadable)) return Refusal(number, std::move(unreadable));
    if (auto problem = LineProblem(c, afterStart, actions)) return Refusal(number, std::move(*problem));
    afterStart = c.kind == Command::Kind::Act && std::holds_alternative<act::PressStart>(c.action);
    std::string error;
    if (!RunCommand(c, error)) {
      // Only startlanguage after the first action fails among the commands that are no action.
      if (c.kind != Command::Kind::Act) return Refusal(number, Because(Text::StartLanguageTooLate));
      // A refused action is told by what it asked for, not by the control the rules refused.
      const Text ask = AskOf(c.action);
      return Refusal(number, Reason{Text::LoadRefused, {}, {{"what", ask}}}, ask);
    }
    // Nobody takes the events of a replay while it runs; kept, they would pile up.
    game_->events.clear();
  }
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

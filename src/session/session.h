#pragma once
// The facade of one game for every front end: actions in, read-only state and events out,
// and the walk of a token one frame at a time. Nothing mutable of the game leaks out.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/event.h"
#include "model/game_state.h"
#include "model/money_text.h"
#include "model/ports.h"
#include "model/screen.h"
#include "model/stopwatch.h"
#include "model/story.h"
#include "session/action.h"
#include "session/story_book.h"

namespace zi {

struct Command;
struct Game;
class Journal;

// A walk's frames are paced at this length, by the stopwatch.
constexpr int kWalkFrameMicroseconds = 25000;

// A player's place when the game is over: the winner first, then those still in the game by
// capital, then the bankrupt, the last to go bankrupt first.
struct Standing {
  int player = 0;
  int place = 0;
  Money capital = 0;
  int bankruptTurn = 0;  // 0 for a player still in the game
};

// One token's walk: whose, from and to which square, and its paced frames.
struct WalkReport {
  int player = 0;
  int from = 0;
  int to = 0;
  int frames = 0;
};

// What a call into a session changed, told to its listeners once the call is done.
struct SessionNews {
  bool eventsReady = false;  // TakeEvents has events waiting
  // The story's first `storyKept` entries are the ones told before the call; when
  // `storyChanged`, what follows them was appended, or cut back (undo) and perhaps told anew.
  std::size_t storyKept = 0;
  bool storyChanged = false;
  bool languageChanged = false;
  // The journal: an action was recorded, or the last one taken back (undo) or put back (redo).
  bool actionRecorded = false;
  bool undone = false;
  bool redone = false;
  // A whole game was loaded or started afresh in the session: nothing shown of it before holds.
  bool gameReplaced = false;
};

class SessionListener {
 public:
  virtual void SessionChanged(const SessionNews& news) = 0;

 protected:
  ~SessionListener() = default;
};

class Session {
 public:
  Session(SettingsStore& settings, LocaleInfo& locale, PerformanceCounter& counter);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  // A session that stands as `other` does, journal, undo and redo included, writing to
  // `settings`, which the caller fills as other's are; it shares other's locale and counter.
  // The fuzzer starts every input from one start-up this way.
  Session(const Session& other, SettingsStore& settings);

  // The rules' part of start-up, then the moment the window is first shown.
  void StartUp(std::uint64_t seed);
  void ShowWindow();

  ApplyResult Apply(const Action& action);
  // The clicks the one-click purchase beside the menu stands for, as the menu takes them: the
  // buyer's panel, the square's flag, "Buy property" and OK. A front end applies them in turn,
  // so the journal records the menu's own actions and undo takes them back as one move. Empty
  // while the screen shows no such purchase.
  std::vector<Action> OneClickActions() const;

  // Undo takes the last move back by replaying the game without it: a roll with all it led
  // to, a Next, an OK that carried something out, a start or a New Game, together with the
  // clicks that led to it (a menu opened, a square picked, an option chosen, an amount typed,
  // the help, the info panel) and the clicks after it that carried nothing out. Clicks alone
  // are no step. An undone roll leaves its dice for the next roll. Redo puts the whole step
  // back. Both are refused, with a beep, while a token walks or when there is nothing to take
  // back or put back.
  bool Undo();
  bool Redo();
  // What went wrong when the last undo or redo could not be made because the journal could not
  // tell the game again: the step was refused and the game left as it was. Empty otherwise.
  const std::string& ReplayFault() const { return fault_; }
  bool CanUndo() const;
  bool CanRedo() const;
  // What the last undo took back (`undone`) or the last redo put back, in a line of the
  // language in force: "Undone: Ana buys Brazil from the bank for 180." The first thing the
  // game's story tells of the step's move, or else what the move asked for ("pass the turn");
  // empty when there is no such step.
  std::string StepSaid(bool undone) const;
  // How many recorded actions the game is made of now.
  std::size_t HistorySize() const;

  // The running game's journal: the header, how its set-up panel stood when it began, and a
  // command for every action since, with the dice thrown and the deck dealt. New Game begins
  // a new one.
  std::string Script() const;
  // The lines the last recorded action added to the journal; empty when nothing is recorded.
  std::vector<std::string> LastEntryLines() const;
  // Whether the last recorded action began a new journal (New Game): the journal is then
  // Script() whole, not the old one with lines added.
  bool LastEntryBeganJournal() const;

  // Replays a whole journal into this session, which must be fresh: started up, its window
  // shown, nothing applied. An unfinished last line (no newline after it, as a crash can leave
  // it) is left out. Afterwards the game stands as the journal left it, walks finished, with
  // one repaint of everything and no sound. On bad input answers the line and the reason, and
  // the session is to be thrown away.
  struct LoadError {
    int line = 0;  // 0 for the file as a whole
    std::string reason;  // in English, for logs
    // For a line the game refused: what it asked for.
    std::optional<Text> ask;
    Reason why;  // the reason, to be said in the player's language
    std::string Said(Language language) const { return why.In(language); }
  };
  std::optional<LoadError> LoadJournal(std::string_view text);

  // Starts the game afresh as if `language` had been stored when it started up; only before
  // anything has been recorded.
  bool Boot(Language language);

  // A move has been set up and waits for its first frame (the window waits 50 ms).
  bool MovePending() const;
  int MoveDelayMs() const;
  // The walk: BeginWalk once, WalkFrame until it answers true, then FinishWalk.
  void BeginWalk();
  bool WalkFrame();
  void FinishWalk();
  // Every move that is set up, walked without waiting; one report per walk.
  std::vector<WalkReport> RunMoves();
  const WalkReport& LastWalk() const { return lastWalk_; }
  // Stops the frame's stopwatch and answers the microseconds since the frame began by it; 0
  // before start-up has made the stopwatch.
  double StopFrameStopwatch();
  // The stopwatch's counter reading at which the current frame has lasted its whole
  // kWalkFrameMicroseconds; nothing before start-up made the stopwatch.
  std::optional<std::int64_t> FrameEndReading() const;

  // Replays and tests: the next roll's dice, the deck's order, the random source.
  void ForceDice(int first, int second);
  void StackDeck(const std::array<std::int16_t, kCardCount + 1>& deck);
  void Reseed(std::uint64_t seed);

  // Runs one line of the command language: an action, or a replay control. Answers false with
  // `error` on bad input or an action the game refuses at this point.
  bool RunLine(std::string_view line, std::string& error);

  // The story of the game in play, from its set-up panel on; undo takes events back with their
  // action, and a loaded journal tells the same story as the game it records.
  std::span<const StoryEvent> GameStory() const;
  // Everything told since start-up, earlier games included; it only grows, except by undo.
  std::size_t StorySize() const { return story_.Size(); }
  // One event as a line of the game log, in the language in force.
  std::string StoryLine(const StoryEvent& e) const;
  // The same line with where it says the event's amount when money that changed hands or is
  // owed is its point, so that a front end can set the amount apart.
  MarkedText StoryLineWithAmount(const StoryEvent& e) const;
  // Every player's place, as the game stands.
  std::vector<Standing> Standings() const;

  // Listeners are told after every call that changes the session, once for the outermost call
  // (an undo's replay tells nothing of its own). A listener is removed before it goes away.
  void AddListener(SessionListener& listener);
  void RemoveListener(SessionListener& listener);

  std::vector<Event> TakeEvents();
  const std::vector<Event>& PendingEvents() const;

  const GameState& State() const;
  // The screen as the game stands now, every control written from State().
  const Screen& Ui() const;
  bool Over() const { return State().phase == Phase::Over; }

 private:
  void Record(const Action& action, long long throwsBefore, std::size_t storyBefore, bool move);
  // Moves what the rules told into the story.
  void CollectStory();
  void RestackDealtDeck();
  // Replays lines of the journal; answers what went wrong when one is refused.
  std::optional<std::string> Replay(std::span<const std::string> lines);
  std::optional<std::string> Rebuild();
  std::optional<LoadError> LoadLines(std::string_view text);
  bool RunCommand(const Command& c, std::string& error);
  // A replay the journal could not make: said, with a beep, and refused.
  bool Fail(std::string fault);
  void Refresh();
  void StartFresh();
  // The language in force is the one the next start opens in.
  void StoreLanguage();

  // The platform, and how the game started up, for replays.
  SettingsStore& settings_;
  LocaleInfo& locale_;
  PerformanceCounter& counter_;
  std::uint64_t seed_ = 0;
  Language bootLanguage_ = Language::English;
  bool startedUp_ = false;

  std::unique_ptr<Game> game_;
  WalkReport lastWalk_;
  std::unique_ptr<Journal> journal_;
  StoryBook story_;
  bool replaying_ = false;  // a replay for undo or redo: nothing is recorded anew
  bool loading_ = false;    // a journal is being replayed into the session
  std::string fault_;

  // Told once the outermost changing call is done; nested calls only widen what is told.
  class Telling;
  std::vector<SessionListener*> listeners_;
  int tellingDepth_ = 0;
  std::size_t storyLow_ = 0;  // the shortest the story was during the call
  bool replaced_ = false;
  SessionNews journalNews_;  // what the call did to the journal

  mutable Screen ui_;
  mutable bool screenStale_ = false;
};

// Whether `square` may be picked in `player`'s menu in this state (a rule of the menu's, named
// here for the front ends as well).
bool Pickable(const GameState& s, int square, int player);

// The key filter of the amount box, for a front end's own key handling: answers the key, or
// 0 when the box swallows it.
int AmountKeyFilter(int key);

}  // namespace zi

#include "session/session.h"

#include <algorithm>
#include <string>

#include "business/menu.h"
#include "engine/movement.h"
#include "engine/turn.h"
#include "model/money.h"
#include "session/journal.h"
#include "session/language.h"
#include "session/screen.h"
#include "session/setup.h"
#include "session/telling.h"

namespace zi {
namespace {

std::string Indexed(const char* control, int index) {
  return std::string(control) + "(" + std::to_string(index) + ")";
}

ApplyResult NotShown(std::string control) { return {Outcome::NotShown, std::move(control)}; }

// A click on a control: refused while it is hidden or disabled, else `run`.
template <typename Run>
ApplyResult Click(bool shown, bool enabled, std::string name, Run run) {
  if (!shown) return NotShown(std::move(name));
  if (!enabled) return {Outcome::Disabled, std::move(name)};
  run();
  return {};
}

// The controls of the new-game panel can only be used while it is shown.
template <typename Run>
ApplyResult OnSetup(const GameState& s, bool shown, std::string name, Run run) {
  if (!OnSetupPanel(s) || !shown) return NotShown(std::move(name));
  run();
  return {};
}

// The controls of the menu can only be used while it is open.
template <typename Run>
ApplyResult InMenu(const GameState& s, bool shown, bool enabled, std::string name, Run run) {
  if (!s.menuOpen) return NotShown("the menu Posao_podloga");
  return Click(shown, enabled, std::move(name), run);
}

bool ValidPlayer(int p) { return p >= 1 && p <= kMaxPlayers; }

// One handler per action; each does what the click does in the window, when the state lets the
// player reach that control.
struct Handler {
  Game& g;

  ApplyResult operator()(const act::ChoosePlayers& a) const {
    if (a.count < 2 || a.count > kMaxPlayers) return NotShown(Indexed("Odabir", a.count));
    return OnSetup(g.s, true, Indexed("Odabir", a.count), [&] { ChoosePlayerCount(g, a.count); });
  }
  ApplyResult operator()(const act::FocusNameBox& a) const {
    if (!ValidPlayer(a.player)) return NotShown(Indexed("Ime_ID", a.player));
    return OnSetup(g.s, NameBoxShown(g.s, a.player), Indexed("Ime_ID", a.player), [&] { NameBoxFocus(g, a.player); });
  }
  ApplyResult operator()(const act::TypeName& a) const {
    if (!ValidPlayer(a.player)) return NotShown(Indexed("Ime_ID", a.player));
    return OnSetup(g.s, NameBoxShown(g.s, a.player), Indexed("Ime_ID", a.player), [&] {
      // A box given the text it holds was not typed in: a journal's New Game sets every box so,
      // and the game it replays must not take its names for typed ones.
      if (NameBoxHolds(g, a.player, a.text)) return;
      NameBoxFocus(g, a.player);
      SetNameBoxText(g, a.player, a.text);
    });
  }
  ApplyResult operator()(const act::SetRules& a) const {
    return OnSetup(g.s, true, "pravila", [&] { g.s.rules = a.rules; });
  }
  ApplyResult operator()(const act::ChooseLanguage& a) const {
    if (a.index < 0 || a.index >= kLanguageCount) return NotShown("Combo1");
    return OnSetup(g.s, true, "Combo1", [&] { SelectLanguage(g, a.index); });
  }
  ApplyResult operator()(const act::PressStart&) const {
    return OnSetup(g.s, true, "cmdStartGame", [&] { StartGame(g); });
  }
  ApplyResult operator()(const act::PressNewGame&) const {
    return Click(GameControlsShown(g.s), MainButtonsEnabled(g.s), "cmdNewGame", [&] { NewGame(g); });
  }
  ApplyResult operator()(const act::PressHelp&) const {
    return Click(GameControlsShown(g.s), MainButtonsEnabled(g.s), "cmdHelp", [&] { ShowHelp(g, true); });
  }
  ApplyResult operator()(const act::CloseHelp&) const {
    return Click(HelpCloseShown(g.s), true, "zatvok", [&] { ShowHelp(g, false); });
  }
  ApplyResult operator()(const act::PressRoll&) const {
    return Click(RollShown(g.s), MainButtonsEnabled(g.s), "cmdRoll", [&] { Roll(g); });
  }
  ApplyResult operator()(const act::PressNext&) const {
    return Click(NextShown(g.s), MainButtonsEnabled(g.s), "cmdNext", [&] { Next(g); });
  }
  ApplyResult operator()(const act::ClickPanel& a) const {
    if (!ValidPlayer(a.player)) return NotShown(Indexed("Picture1", a.player));
    return Click(PanelShown(g.s, a.player), PanelEnabled(g.s, a.player), Indexed("Picture1", a.player),
                 [&] { OpenPlayerMenu(g, a.player); });
  }
  ApplyResult operator()(const act::ClickFlag& a) const {
    if (!HasFlag(a.square)) return NotShown(Indexed("Zastava", a.square));
    ChooseSquare(g, a.square);
    return {};
  }
  ApplyResult operator()(const act::ChooseOption& a) const {
    const int o = static_cast<int>(a.option);
    if (o < 1 || o > kOptionCount) return NotShown(Indexed("Posao_op", o));
    return InMenu(g.s, true, OptionOffered(g.s, a.option), Indexed("Posao_op", o), [&] { ChooseOption(g, a.option); });
  }
  ApplyResult operator()(const act::TypeAmount& a) const {
    return InMenu(g.s, g.s.amountShown, g.s.amountEditable, "Cifra", [&] { TypeAmountKeys(g, a.keys); });
  }
  ApplyResult operator()(const act::SetAmount& a) const {
    return InMenu(g.s, g.s.amountShown, g.s.amountEditable, "Cifra", [&] { SetAmountText(g, a.text); });
  }
  ApplyResult operator()(const act::PressOk&) const {
    return InMenu(g.s, true, true, "Prihvati_p", [&] { ExecuteOperation(g); });
  }
  ApplyResult operator()(const act::CloseMenu&) const {
    // As a click on the menu's own player and its OK: his menu afresh with nothing chosen, and
    // OK without a choice closes it.
    const int m = g.s.menuPlayer;
    const bool chosen = g.s.chosenOption != Option::None;
    return InMenu(g.s, true, !chosen || PanelEnabled(g.s, m), "Posao_podloga", [&] {
      if (chosen) OpenPlayerMenu(g, m);
      ExecuteOperation(g);
    });
  }
};

}  // namespace

void Session::StoreLanguage() {
  settings_.Write(kAppName, kSettingsSection, kLanguageKey, std::to_string(static_cast<int>(game_->s.language)));
}

void Session::AddListener(SessionListener& listener) { listeners_.push_back(&listener); }

void Session::RemoveListener(SessionListener& listener) {
  std::erase(listeners_, &listener);
}

Session::Session(SettingsStore& settings, LocaleInfo& locale, PerformanceCounter& counter)
    : settings_(settings),
      locale_(locale),
      counter_(counter),
      game_(std::make_unique<Game>(locale, counter)),
      journal_(std::make_unique<Journal>()) {}

Session::Session(const Session& other, SettingsStore& settings)
    : settings_(settings),
      locale_(other.locale_),
      counter_(other.counter_),
      seed_(other.seed_),
      bootLanguage_(other.bootLanguage_),
      startedUp_(other.startedUp_),
      game_(std::make_unique<Game>(*other.game_)),
      lastWalk_(other.lastWalk_),
      journal_(std::make_unique<Journal>(*other.journal_)),
      story_(other.story_),
      screenStale_(other.startedUp_) {}

Session::~Session() = default;

void Session::StartUp(std::uint64_t seed) {
  const Telling telling(*this);
  replaced_ = true;
  startedUp_ = true;
  seed_ = seed;
  zi::StartUp(*game_, seed, ParseStoredLanguage(settings_.Read(kAppName, kSettingsSection, kLanguageKey)));
  CollectStory();
  // A replay starts up in the language this start-up found, whatever is stored by then.
  bootLanguage_ = game_->s.language;
  StoreLanguage();
}

std::vector<Action> Session::OneClickActions() const {
  const GameState& s = game_->s;
  if (const int again = OneClickBuild(s); again != 0) {
    return {act::ClickFlag{again}, act::ChooseOption{Option::Build}, act::PressOk{}};
  }
  const int square = OneClickPurchase(s);
  if (square == 0) return {};
  // The player asked to buy, not to trade: the menu closes again once the purchase is made.
  return {act::ClickPanel{s.currentPlayer}, act::ClickFlag{square}, act::ChooseOption{Option::Buy}, act::PressOk{},
          act::CloseMenu{}};
}

ApplyResult Session::Apply(const Action& action) {
  const Telling telling(*this);
  if (!replaying_) journal_->Snap(journal_->History().size(), *game_, lastWalk_);
  const long long throwsBefore = game_->throws;
  const std::size_t storyBefore = story_.Size();
  const std::size_t eventsBefore = game_->events.size();
  // Undo goes by moves: whether this action is one is known only by what it changed.
  const bool recording = !replaying_;
  MoveFacts factsBefore;
  if (recording) factsBefore = MoveFactsOf(*game_);
  ApplyResult result = std::visit(Handler{*game_}, action);
  CollectStory();
  // A language the player chooses is the one the next start opens in; one that a replay or a
  // game being opened chooses is not.
  if (!replaying_ && !loading_) {
    for (std::size_t i = eventsBefore; i < game_->events.size(); ++i) {
      if (game_->events[i].kind == Event::Kind::LanguageChosen) StoreLanguage();
    }
  }
  if (result.outcome == Outcome::Applied && recording) {
    Record(action, throwsBefore, storyBefore, MoveFactsOf(*game_) != factsBefore);
  }
  return result;
}

static_assert(kWalkFrameMicroseconds == kFrameMicroseconds, "the session paces walks as the rules count frames");

int Session::MoveDelayMs() const { return game_->s.moving ? kMoveDelayMs : 0; }
const std::vector<Event>& Session::PendingEvents() const { return game_->events; }
const GameState& Session::State() const { return game_->s; }

bool Session::MovePending() const { return game_->s.moving && !game_->s.walkBegun; }

const Screen& Session::Ui() const {
  // Written when read, not after every call: a game replayed for an undo reads it once.
  if (screenStale_) {
    WriteScreen(game_->s, ui_);
    screenStale_ = false;
  }
  return ui_;
}

void Session::BeginWalk() {
  const Telling telling(*this);
  Game& g = *game_;
  lastWalk_ = {g.s.currentPlayer, g.walkFrom, g.s.position[g.s.currentPlayer], 0};
  zi::BeginWalk(g);
}

bool Session::WalkFrame() {
  const Telling telling(*this);
  const bool arrived = zi::WalkFrame(*game_);
  lastWalk_.frames = game_->walkFrames;
  if (!game_->story.empty()) CollectStory();
  return arrived;
}

void Session::FinishWalk() {
  const Telling telling(*this);
  Game& g = *game_;
  // The landing may have paid a debt; its menu comes back now that the walk is over.
  if (const Landing landing = zi::FinishWalk(g); landing.menuFor != 0 && !TokenMoving(g)) {
    OpenPlayerMenu(g, landing.menuFor);
  }
  CollectStory();
}

std::vector<WalkReport> Session::RunMoves() {
  const Telling telling(*this);
  std::vector<WalkReport> walks;
  while (TokenMoving(*game_)) {
    BeginWalk();
    while (!WalkFrame()) {
    }
    walks.push_back(lastWalk_);
    FinishWalk();
  }
  return walks;
}

double Session::StopFrameStopwatch() {
  if (!game_->frameTimer) return 0;
  game_->frameTimer->StopTimer();
  return game_->frameTimer->TimeElapsed(1'000'000);
}

std::optional<std::int64_t> Session::FrameEndReading() const {
  if (!game_->frameTimer) return std::nullopt;
  return game_->frameTimer->ReadingAfter(kWalkFrameMicroseconds);
}

void Session::ForceDice(int first, int second) { game_->forcedDice = {first, second}; }

void Session::StackDeck(const std::array<std::int16_t, kCardCount + 1>& deck) {
  game_->s.cardDeck = deck;
  RestackDealtDeck();
}

void Session::Reseed(std::uint64_t seed) { game_->rng.Seed(seed); }

std::vector<Event> Session::TakeEvents() {
  std::vector<Event> events;
  events.swap(game_->events);
  return events;
}


}  // namespace zi

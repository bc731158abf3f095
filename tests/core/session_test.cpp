/*
 * Tests Session, which takes Actions from a front end through test::Front and applies them to the
 * game. Session refuses clicks on controls that are hidden or disabled and records applied steps
 * for undo, redo and the journal. It queues events and tells listeners what each call changed. The
 * tests cover refusals, controls locked during an animated move, menu amounts, game over, paint
 * events, the difference-based screen, and SessionNews. The screen returned by Ui() is updated
 * from the state, and one test checks it against a fresh WriteScreen after every step.
 */
#include <gtest/gtest.h>

#include "fixture.h"
#include "front.h"
#include "session/screen.h"
#include "session/session.h"

namespace zi {
namespace {

using test::Front;

// `started` says whether Start is pressed before the refused action. `control` is the name Session
// gives for the control that refused.
struct RefusalCase {
  std::string what;
  bool started;
  Action action;
  Outcome outcome;
  std::string control;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.what; }

class Refusals : public testing::TestWithParam<RefusalCase> {};

// A refusal must leave the phase, the cash and the menu untouched and queue no event.
TEST_P(Refusals, NameTheControlAndChangeNothing) {
  const RefusalCase c = GetParam();
  Front f;
  if (c.started) {
    // Asserted, so that the refusals meant for a running game are not checked against the set-up
    // panel by mistake.
    ASSERT_EQ(f.Do(act::PressStart{}), Outcome::Applied);
  }
  // A copy taken before Apply, so the comparisons below see the state as it was.
  const GameState before = f.session.State();
  const ApplyResult r = f.session.Apply(c.action);
  EXPECT_EQ(r.outcome, c.outcome);
  EXPECT_EQ(r.control, c.control);
  EXPECT_EQ(f.session.State().phase, before.phase);
  EXPECT_EQ(f.session.State().cash, before.cash);
  EXPECT_EQ(f.session.State().menuOpen, before.menuOpen);
  EXPECT_TRUE(f.session.TakeEvents().empty()) << "a refused click neither speaks nor beeps";
}

INSTANTIATE_TEST_SUITE_P(
    Session, Refusals,
    testing::Values(
        RefusalCase{"Roll on the set-up panel", false, act::PressRoll{}, Outcome::NotShown, "cmdRoll"},
        RefusalCase{"OK with the menu closed", true, act::PressOk{}, Outcome::NotShown, "the menu Posao_podloga"},
        RefusalCase{"an option with the menu closed", true, act::ChooseOption{Option::Buy}, Outcome::NotShown,
                    "the menu Posao_podloga"},
        RefusalCase{"a name box once the game runs", true, act::TypeName{1, "Ana"}, Outcome::NotShown, "Ime_ID(1)"},
        RefusalCase{"a third player's box in a game of two", false, act::TypeName{3, "Ana"}, Outcome::NotShown,
                    "Ime_ID(3)"},
        RefusalCase{"a fifth player", false, act::ChoosePlayers{5}, Outcome::NotShown, "Odabir(5)"},
        RefusalCase{"a square without a flag", true, act::ClickFlag{5}, Outcome::NotShown, "Zastava(5)"},
        RefusalCase{"Next before rolling", true, act::PressNext{}, Outcome::NotShown, "cmdNext"},
        RefusalCase{"a language the list does not hold", false, act::ChooseLanguage{2}, Outcome::NotShown,
                    "Combo1"}));

// Forcing 2 and 4 makes a six-square walk from square 1 to square 7. While the walk is pending,
// shown controls answer Disabled and not NotShown. RunMoves plays the walk and reports its frame
// count. Landing leaves square 7 on offer, and only then do panel clicks apply again.
TEST(Session, ControlsGoDarkWhileATokenWalksAndClicksOnThemAreRefused) {
  Front f;
  f.Do(act::PressStart{});
  f.session.ForceDice(2, 4);
  ASSERT_EQ(f.Do(act::PressRoll{}), Outcome::Applied);
  EXPECT_TRUE(f.session.MovePending());
  EXPECT_EQ(f.Do(act::PressNewGame{}), Outcome::Disabled);
  EXPECT_EQ(f.Do(act::ClickPanel{1}), Outcome::Disabled);
  const std::vector<WalkReport> walks = f.session.RunMoves();
  ASSERT_EQ(walks.size(), 1u);
  EXPECT_EQ(walks[0].from, 1);
  EXPECT_EQ(walks[0].to, 7);
  EXPECT_EQ(walks[0].frames, 31);
  EXPECT_EQ(f.session.State().offerSquare, 7);
  EXPECT_EQ(f.Do(act::ClickPanel{1}), Outcome::Applied);
  EXPECT_TRUE(f.session.State().menuOpen);
}

// After the six-square roll, player 1 opens the menu on square 7 and chooses Buy. Both the state's
// chosenOption and the option button's value follow that choice.
TEST(Session, TheMenusChoiceAndAmountAreTheRulesOwnFacts) {
  Front f;
  f.Do(act::PressStart{});
  f.session.ForceDice(2, 4);
  f.Do(act::PressRoll{});
  f.session.RunMoves();
  f.Do(act::ClickPanel{1});
  f.Do(act::ClickFlag{7});
  ASSERT_EQ(f.Do(act::ChooseOption{Option::Buy}), Outcome::Applied);
  EXPECT_EQ(f.session.State().chosenOption, Option::Buy);
  EXPECT_TRUE(f.session.Ui().Posao_op[1].value);
  // Select all, type 9, a letter the filter swallows, 0 and a backspace: "9" is left.
  f.Do(act::TypeAmount{"9x0\b"});
  EXPECT_EQ(f.session.State().amountText, "9");
  EXPECT_EQ(f.session.Ui().Cifra.text, "9");
  // A paste skips the key filter but not the box's five characters.
  f.Do(act::SetAmount{"1234567"});
  EXPECT_EQ(f.session.State().amountText, "12345");
  f.Do(act::SetAmount{"40"});
  // OK buys at the typed amount, 40, so player 1's two-player starting cash of 3500 drops to 3460.
  f.Do(act::PressOk{});
  EXPECT_EQ(f.session.State().owner[7], 1);
  EXPECT_EQ(f.session.State().offerSquare, 0) << "a bought square is no longer on offer";
  EXPECT_EQ(f.session.State().cash[1], 3500 - 40);
}

// In a two-player game, player 2's bankruptcy leaves a single player. Over() and Phase::Over then
// agree, the roll and next buttons are hidden, so Roll is refused as NotShown, and New Game still
// returns to Setup.
TEST(Session, GameOverIsOneFactThatFrontEndsRead) {
  Front f;
  f.Started();
  EXPECT_FALSE(f.session.Over());
  ASSERT_EQ(f.Do(act::ClickPanel{2}), Outcome::Applied);
  f.Do(act::ChooseOption{Option::Bankrupt});
  f.Do(act::PressOk{});
  EXPECT_TRUE(f.session.Over());
  EXPECT_EQ(f.session.State().phase, Phase::Over);
  EXPECT_FALSE(f.session.Ui().cmdRoll.visible);
  EXPECT_FALSE(f.session.Ui().cmdNext.visible);
  EXPECT_EQ(f.Do(act::PressRoll{}), Outcome::NotShown);
  EXPECT_EQ(f.Do(act::PressNewGame{}), Outcome::Applied);
  EXPECT_EQ(f.session.State().phase, Phase::Setup);
}

TEST(Session, PaintRequestsCarryTheStateTheRulesMeant) {
  Front f;
  f.Started();
  // Throws away the start's events, so the loops below see only those of the bankruptcy and the
  // new game.
  f.session.TakeEvents();
  f.Do(act::ClickPanel{2});
  f.Do(act::ChooseOption{Option::Bankrupt});
  f.Do(act::PressOk{});
  bool marks = false;
  for (const Event& e : f.session.TakeEvents()) {
    if (e.kind != Event::Kind::PaintOwnershipMarkers) continue;
    marks = true;
    // The marks vector is indexed by square, so it holds kSquareCount + 1 entries with entry 0
    // left over. `property` must be set on exactly the squares that have a flag.
    ASSERT_EQ(e.marks.size(), static_cast<std::size_t>(kSquareCount + 1));
    for (int sq = 1; sq <= kSquareCount; ++sq) EXPECT_EQ(e.marks[sq].property, HasFlag(sq)) << sq;
  }
  EXPECT_TRUE(marks);
  f.Do(act::PressNewGame{});
  // After New Game, every building strip that is painted must show zero buildings.
  for (const Event& e : f.session.TakeEvents()) {
    if (e.kind == Event::Kind::PaintBuildings) {
      EXPECT_EQ(e.buildings, 0) << e.square;
    }
  }
}


// Choosing Bankrupt and then closing the menu keeps player 1 in the game with unchanged cash. The
// close still adds exactly one history entry, whose journal line is "closemenu".
TEST(Session, ClosingTheMenuIsOneActionThatCarriesNothingOutAndNoUndoStep) {
  Front f;
  f.Do(act::PressStart{});
  const GameState started = f.session.State();
  f.session.ForceDice(1, 2);
  f.Do(act::PressRoll{});
  f.session.RunMoves();
  ASSERT_EQ(f.Do(act::ClickPanel{1}), Outcome::Applied);
  ASSERT_EQ(f.Do(act::ClickFlag{2}), Outcome::Applied);
  ASSERT_EQ(f.Do(act::ChooseOption{Option::Bankrupt}), Outcome::Applied);
  const GameState chosen = f.session.State();
  const std::size_t steps = f.session.HistorySize();
  ASSERT_EQ(f.Do(act::CloseMenu{}), Outcome::Applied);
  EXPECT_FALSE(f.session.State().menuOpen);
  EXPECT_EQ(f.session.State().bankrupt[1], 0) << "the chosen option is not carried out";
  EXPECT_EQ(f.session.State().cash, chosen.cash);
  EXPECT_EQ(f.session.HistorySize(), steps + 1);
  EXPECT_EQ(f.session.LastEntryLines(), std::vector<std::string>{"closemenu"});
  EXPECT_EQ(f.Do(act::CloseMenu{}), Outcome::NotShown) << "no menu, nothing to close";
  // A single Undo goes back to the state right after Start, so the menu clicks are undone together
  // with the roll.
  ASSERT_TRUE(f.session.Undo());
  EXPECT_EQ(f.session.State(), started) << "the menu's clicks go with the roll before them";
}

TEST(Session, AKeptScreenShowsTheSquareOnTheInfoPanelMortgagedOnceItIs) {
  // One screen read after every step, as a window reads it: what it wrote before must not
  // keep the info panel from showing the mortgage just taken.
  Front f;
  // Run takes journal lines. Here player 1 buys square 7 with option 1 and then reopens the menu
  // on square 7, so the info panel shows it unmortgaged.
  f.Run({"start", "dice 2 4", "roll", "panel 1", "flag 7", "option 1", "ok", "panel 1", "flag 7"});
  ASSERT_EQ(f.session.State().infoSquare, 7);
  EXPECT_EQ(f.session.Ui().Hipoteka_ID.picture, MortgagePic(0));
  // Option 4 followed by OK mortgages square 7, and the kept screen must switch its mortgage
  // picture to match.
  f.Run({"option 4", "ok"});
  ASSERT_EQ(f.session.State().mortgaged[7], 1);
  ASSERT_EQ(f.session.State().infoSquare, 7);
  EXPECT_EQ(f.session.Ui().Hipoteka_ID.picture, MortgagePic(1));
}

TEST(Session, TheScreenIsWrittenFromTheStateAloneWhateverItShowedBefore) {
  // The session writes only what changed since its screen was last read; a screen written
  // afresh from the state must be the same after every step, language changes and info
  // panels of every kind included.
  Front f;
  // Builds a screen from nothing with WriteScreen and requires it to equal the session's
  // incrementally updated one.
  const auto same = [&f](const char* step) {
    Screen fresh;
    WriteScreen(f.session.State(), fresh);
    EXPECT_TRUE(f.session.Ui() == fresh) << "after " << step;
  };
  // The steps switch language twice, change the player count, show info panels for different kinds
  // of squares, buy, undo, redo, pass the turn and start a new game.
  for (const char* line : {"language hr", "players 3", "language en", "start", "dice 2 3", "roll", "flag 6",
                           "panel 1", "flag 13", "flag 6", "option 1", "ok", "flag 2", "undo", "redo", "next",
                           "newgame", "language hr"}) {
    f.Run({line});
    same(line);
  }
}

// Keeps every piece of news it is told.
struct Ear : SessionListener {
  std::vector<SessionNews> heard;
  void SessionChanged(const SessionNews& news) override { heard.push_back(news); }
};

// Each Do, each RunMoves and each Undo or Redo must produce exactly one SessionNews. `storyKept`
// counts the story entries left untouched from before the call.
TEST(SessionNews, EachCallIsToldOnceWithWhatItChanged) {
  Front f;
  Ear ear;
  f.session.AddListener(ear);
  f.Do(act::PressStart{});
  ASSERT_EQ(ear.heard.size(), 1U);
  EXPECT_TRUE(ear.heard[0].storyChanged);
  EXPECT_FALSE(ear.heard[0].gameReplaced);
  EXPECT_TRUE(ear.heard[0].actionRecorded);
  const std::size_t afterStart = f.session.StorySize();
  // Start adds three story entries, so the news reports everything except those three as kept.
  EXPECT_EQ(ear.heard[0].storyKept, afterStart - 3) << "the start, the capitals and the first turn are new";

  f.session.ForceDice(1, 2);
  f.Do(act::PressRoll{});
  ASSERT_EQ(ear.heard.size(), 2U);
  // The roll itself keeps the whole story that existed after Start.
  EXPECT_EQ(ear.heard[1].storyKept, afterStart);
  f.session.RunMoves();
  ASSERT_EQ(ear.heard.size(), 3U) << "the walks are one call";

  // An undo replays the game: one piece of news, the story cut back to before the roll.
  ear.heard.clear();
  ASSERT_TRUE(f.session.Undo());
  ASSERT_EQ(ear.heard.size(), 1U);
  EXPECT_TRUE(ear.heard[0].storyChanged);
  EXPECT_EQ(ear.heard[0].storyKept, afterStart);
  EXPECT_EQ(f.session.StorySize(), afterStart);
  EXPECT_TRUE(ear.heard[0].undone);
  EXPECT_FALSE(ear.heard[0].actionRecorded) << "the replay records nothing anew";
  ear.heard.clear();
  ASSERT_TRUE(f.session.Redo());
  ASSERT_EQ(ear.heard.size(), 1U);
  EXPECT_TRUE(ear.heard[0].redone);
  EXPECT_FALSE(ear.heard[0].actionRecorded);
  // Undoes the redone roll again, so the refusal below happens with no roll pending.
  ASSERT_TRUE(f.session.Undo());

  // A refused click changes no story, but its beep waits to be taken.
  ear.heard.clear();
  // Clears the queue first, so the refused click's beep is the only event waiting.
  f.session.TakeEvents();
  f.Do(act::PressNext{});
  ASSERT_EQ(ear.heard.size(), 1U);
  EXPECT_FALSE(ear.heard[0].storyChanged);
  EXPECT_FALSE(ear.heard[0].actionRecorded) << "a refused click is not recorded";

  // After removal the listener's list stays at the one entry from the refused click.
  f.session.RemoveListener(ear);
  f.Do(act::PressNewGame{});
  EXPECT_EQ(ear.heard.size(), 1U) << "a removed listener hears nothing more";
}

TEST(SessionNews, ALanguageChoiceAndALoadedGameAreTold) {
  Front f;
  Ear ear;
  f.session.AddListener(ear);
  // A language choice is reported both as a language change and as events ready to be taken.
  f.Do(act::ChooseLanguage{1});
  ASSERT_EQ(ear.heard.size(), 1U);
  EXPECT_TRUE(ear.heard[0].languageChanged);
  EXPECT_TRUE(ear.heard[0].eventsReady);

  Front other;
  Ear otherEar;
  other.session.AddListener(otherEar);
  // The test treats an empty result as a successful load of the first session's script. The whole
  // replay must arrive as a single piece of news flagged gameReplaced.
  ASSERT_FALSE(other.session.LoadJournal(f.session.Script()).has_value());
  ASSERT_EQ(otherEar.heard.size(), 1U) << "the replay of every line is one piece of news";
  EXPECT_TRUE(otherEar.heard[0].gameReplaced);
}

}  // namespace
}  // namespace zi

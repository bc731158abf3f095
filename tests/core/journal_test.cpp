/*
 * Checks the session's journal, the text script of recorded actions, together with the undo, redo
 * and copying that rest on it. Each test drives a `Front` session by script lines or by `Apply`,
 * then loads `Script()` into a fresh session with `LoadJournal` and compares state, screen and
 * script text. Undo steps are checked against replays of the journal and against states saved
 * while playing. Broken journals must name the line and the reason in both languages. Copy tests
 * run the same lines on an original and its copy through `RunOnBoth`, which compares the two
 * sessions after every line.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "fixture.h"
#include "front.h"
#include "session/commands.h"
#include "session/session.h"

namespace zi {
namespace {

using test::Front;

// `name` becomes the test name, `systemLanguage` is the language the recording session starts in,
// and `rules` is a script line handed to `PlayAWhile`.
struct RecordCase {
  const char* name;
  const char* systemLanguage;
  const char* rules;
};

class Journal : public testing::TestWithParam<RecordCase> {};

// A game with rolls, a purchase, building, a trade and a card, in either language and rule set.
void PlayAWhile(Front& f, const char* rules) {
  // Player 1 buys Egypt; player 3 buys it from him for 5; then the dice go on by chance.
  f.Run({"players 3", "name 2 Ivana", rules, "start", "dice 2 4", "roll", "panel 1", "flag 7", "option 1", "ok",
         "next", "dice 1 2", "roll", "next", "dice 5 6", "roll", "panel 3", "flag 7", "option 1", "amount 5", "ok",
         "next"});
  // These twelve lines are not asserted, and a refused line is simply passed over. Each turn rolls
  // while the roll button shows and passes the turn otherwise, so the game can branch on dice the
  // seed decides.
  for (int i = 0; i < 12; ++i) {
    std::string error;
    f.session.RunLine(f.session.Ui().cmdRoll.visible ? "roll" : "next", error);
  }
}

// The replay differs from the recording in both seed and system language. Its state can match only
// if the journal carries the dice thrown by chance and the language chosen, rather than leaning on
// either of these.
TEST_P(Journal, RecordedAndReplayedWithAnotherSeedGivesTheSameGame) {
  const RecordCase c = GetParam();
  Front played(c.systemLanguage, 11);
  PlayAWhile(played, c.rules);
  const std::string script = played.session.Script();
  // The script's first line, up to the first newline, must be the journal header.
  EXPECT_EQ(script.substr(0, script.find('\n')), kJournalHeader);

  Front replayed("English", 999);  // another seed and another system language
  const auto error = replayed.session.LoadJournal(script);
  // gtest streams the message only when the assertion fails, so `error` is dereferenced only when
  // it holds a fault.
  ASSERT_FALSE(error) << error->line << ": " << error->reason;
  EXPECT_EQ(replayed.session.State(), played.session.State());
  EXPECT_EQ(replayed.session.Ui().Tekst_poruke.text, played.session.Ui().Tekst_poruke.text);
  EXPECT_EQ(replayed.session.Ui().Picture1, played.session.Ui().Picture1);
  // Loading a journal records it again, so the replay's own script must come out byte for byte the
  // same.
  EXPECT_EQ(replayed.session.Script(), script) << "a replayed journal records itself again";
}

// The name lambda turns each case's `name` into the test's suffix, for example
// `Session/Journal.RecordedAndReplayedWithAnotherSeedGivesTheSameGame/croatian_classic`.
INSTANTIATE_TEST_SUITE_P(Session, Journal,
                         testing::Values(RecordCase{"english_own", "English", "rules own"},
                                         RecordCase{"croatian_classic", "Croatian", "rules classic"},
                                         RecordCase{"croatian_own", "Croatian", "rules own"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Undo, EveryStepBackAndForthGivesTheGameItWas) {
  Front f;
  // `states[0]` and `screens[0]` hold the session as `Front` leaves it, before any script line has
  // run.
  std::vector<GameState> states{f.session.State()};
  std::vector<Screen> screens{f.session.Ui()};
  PlayAWhile(f, "rules classic");
  // Walk the whole history back, each step checked against a replay of the journal up to it.
  std::vector<GameState> seen;
  // Each pass saves the state that is about to be undone, then requires the history to shrink. It
  // then loads the remaining script into a fresh session, so the script after an undo must hold
  // exactly the actions still in the history.
  while (f.session.CanUndo()) {
    seen.push_back(f.session.State());
    const std::size_t before = f.session.HistorySize();
    ASSERT_TRUE(f.session.Undo());
    ASSERT_LT(f.session.HistorySize(), before);
    std::string script = f.session.Script();
    Front replayed;
    ASSERT_FALSE(replayed.session.LoadJournal(script));
    EXPECT_EQ(replayed.session.State(), f.session.State()) << "after " << before << " actions";
  }
  EXPECT_EQ(f.session.State(), states[0]) << "back to the new-game panel as it first stood";
  EXPECT_EQ(f.session.Ui(), screens[0]);
  EXPECT_FALSE(f.session.Undo());
  // `seen[0]` is the final state and the last entry is the state just before the last undo.
  // Redoing therefore walks `k` from the back to 0; with 3 undos the redos expect `seen[2]`,
  // `seen[1]` and then `seen[0]`.
  for (std::size_t k = seen.size(); k-- > 0;) {
    ASSERT_TRUE(f.session.Redo());
    EXPECT_EQ(f.session.State(), seen[k]) << "redo " << k;
  }
  EXPECT_FALSE(f.session.Redo());
}

// Player 1 stands on Egypt, which is for sale for 100, his panel live.
void OnEgypt(Front& f) { f.Run({"name 1 Ana", "start", "dice 2 4", "roll"}); }

TEST(Undo, APurchaseThroughTheMenuIsOneStepBackToBeforeTheMenuOpened) {
  Front f;
  OnEgypt(f);
  const GameState beforeMenu = f.session.State();
  const Screen screenBeforeMenu = f.session.Ui();
  // The info click, the help and its closing come after the roll but before the purchase, so they
  // belong to the purchase's step and not to the roll's.
  f.Run({"flag 13", "help", "closehelp", "panel 1", "flag 7", "option 1", "ok"});
  ASSERT_EQ(f.session.State().owner[7], 1);
  const GameState bought = f.session.State();
  ASSERT_TRUE(f.session.Undo());
  EXPECT_EQ(f.session.State(), beforeMenu) << "the purchase, the menu and the clicks before it go at once";
  EXPECT_FALSE(f.session.State().menuOpen);
  EXPECT_EQ(f.session.Ui(), screenBeforeMenu);
  EXPECT_EQ(f.session.StepSaid(true), "Undone: Ana buys Egypt from the bank for 100.");
  ASSERT_TRUE(f.session.Redo());
  EXPECT_EQ(f.session.State(), bought) << "redo puts the whole move back, its clicks with it";
  EXPECT_EQ(f.session.StepSaid(false), "Redone: Ana buys Egypt from the bank for 100.");
  EXPECT_FALSE(f.session.CanRedo());
  // Two undos: the first takes back the purchase and the second the roll. The token then stands on
  // square 1 again and the roll button is back.
  ASSERT_TRUE(f.session.Undo());
  ASSERT_TRUE(f.session.Undo());
  EXPECT_TRUE(f.session.Ui().cmdRoll.visible) << "the step before the purchase was the roll";
  EXPECT_EQ(f.session.State().position[1], 1);
}

struct ClicksCase {
  const char* name;
  // Script lines run one by one after the roll, each expected to change nothing that counts as a
  // step of its own.
  std::vector<const char*> clicks;
};

class Clicks : public testing::TestWithParam<ClicksCase> {};

// Clicks that carry nothing out are never a step: after the last move they go with it.
TEST_P(Clicks, GoWithTheMoveBeforeThem) {
  Front f;
  f.Run({"name 1 Ana", "start"});
  const GameState started = f.session.State();
  // The history length right after the start; after the undo it must be back to this, so the roll
  // and every click after it leave together.
  const std::size_t startedActions = f.session.HistorySize();
  f.Run({"dice 2 4", "roll"});
  for (const char* click : GetParam().clicks) f.Run({click});
  const GameState clicked = f.session.State();
  ASSERT_TRUE(f.session.Undo());
  EXPECT_EQ(f.session.State(), started) << "one undo takes the roll back with the clicks after it";
  EXPECT_EQ(f.session.HistorySize(), startedActions);
  EXPECT_EQ(f.session.StepSaid(true), "Undone: Ana rolls 2 and 4.");
  ASSERT_TRUE(f.session.Redo());
  EXPECT_EQ(f.session.State(), clicked) << "redo brings back exactly what the undo took";
}

// Covers clicks that open and close panels, a menu left open, an OK with nothing chosen, info
// flags, and another player's menu. None of these carries a move out.
INSTANTIATE_TEST_SUITE_P(
    Undo, Clicks,
    testing::Values(ClicksCase{"help_and_closehelp", {"help", "closehelp"}}, ClicksCase{"help_left_open", {"help"}},
                    ClicksCase{"menu_closed", {"panel 1", "flag 7", "option 1", "closemenu"}},
                    ClicksCase{"menu_left_open", {"panel 1", "flag 7", "option 1"}},
                    ClicksCase{"menu_ok_with_nothing_chosen", {"panel 1", "ok"}},
                    ClicksCase{"info_panel", {"flag 13", "flag 2"}},
                    ClicksCase{"another_players_menu", {"panel 2", "closemenu"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Undo, ClicksAloneAreNoStep) {
  Front f;
  // Set-up clicks alone, language and name included, leave the history empty, so there is nothing
  // to undo even though the state has changed.
  f.Run({"language hr", "players 3", "name 1 Ana", "rules classic"});
  EXPECT_FALSE(f.session.CanUndo());
  EXPECT_FALSE(f.session.Undo());
  EXPECT_EQ(f.session.State().nameBox[1], "Ana");
  // Undoing the start also reverts the name box to its default and empties the history completely.
  f.Run({"start", "undo"});
  EXPECT_EQ(f.session.State().phase, Phase::Setup);
  EXPECT_EQ(f.session.State().nameBox[1], "Player 1") << "the set-up panel's boxes went with the start";
  EXPECT_EQ(f.session.HistorySize(), 0U);
}

struct NoteCase {
  const char* name;
  const char* systemLanguage;
  // Script lines run after `OnEgypt`. Clicks after the move, such as `help` after `next`, must not
  // change the note.
  std::vector<const char*> move;  // after OnEgypt
  const char* undone;
  const char* redone;
};

class Note : public testing::TestWithParam<NoteCase> {};

TEST_P(Note, NamesTheMoveInTheGamesWords) {
  const NoteCase c = GetParam();
  // The session starts in the case's system language, so the undo and redo notes come out in that
  // language.
  Front f(c.systemLanguage);
  OnEgypt(f);
  for (const char* line : c.move) f.Run({line});
  ASSERT_TRUE(f.session.Undo());
  EXPECT_EQ(f.session.StepSaid(true), c.undone);
  ASSERT_TRUE(f.session.Redo());
  EXPECT_EQ(f.session.StepSaid(false), c.redone);
}

INSTANTIATE_TEST_SUITE_P(
    Undo, Note,
    testing::Values(
        NoteCase{"purchase", "English", {"panel 1", "flag 7", "option 1", "ok"},
                 "Undone: Ana buys Egypt from the bank for 100.", "Redone: Ana buys Egypt from the bank for 100."},
        NoteCase{"purchase_hr", "Croatian", {"panel 1", "flag 7", "option 1", "ok"},
                 "Poništeno: Ana kupuje teren Egipat od banke za 100.",
                 "Ponovljeno: Ana kupuje teren Egipat od banke za 100."},
        NoteCase{"roll", "English", {}, "Undone: Ana rolls 2 and 4.", "Redone: Ana rolls 2 and 4."},
        NoteCase{"roll_hr", "Croatian", {}, "Poništeno: Ana baca kockice: 2 i 4.", "Ponovljeno: Ana baca kockice: 2 i 4."},
        NoteCase{"next", "English", {"next", "help"}, "Undone: pass the turn", "Redone: pass the turn"},
        NoteCase{"next_hr", "Croatian", {"next"}, "Poništeno: predati red", "Ponovljeno: predati red"},
        NoteCase{"new_game", "English", {"newgame", "players 3"}, "Undone: A new game is being set up.",
                 "Redone: A new game is being set up."},
        NoteCase{"new_game_hr", "Croatian", {"newgame"}, "Poništeno: Priprema se nova igra.",
                 "Ponovljeno: Priprema se nova igra."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Undo, AnUndoneRollThrowsTheSameDiceAgain) {
  Front f;
  // No `dice` line precedes this roll, so its dice come from chance.
  f.Run({"start", "roll"});  // dice of chance
  const GameState after = f.session.State();
  ASSERT_TRUE(f.session.Undo());
  EXPECT_TRUE(f.session.Ui().cmdRoll.visible);
  // Rolling again after the undo must throw the dice the undone roll threw. The clicks in between
  // must not disturb that, or `after` would not match.
  f.Run({"help", "closehelp", "roll"});  // clicks before the roll again change nothing of it
  EXPECT_EQ(f.session.State(), after);
}

TEST(Undo, TakingBackALanguageChoiceTakesBackTheLanguageTheNextStartOpensIn) {
  Front f;
  // The language setting as the settings store holds it; the assertions show `"0"` for English and
  // `"1"` for Croatian.
  const auto stored = [&f] { return f.settings.Read(kAppName, kSettingsSection, kLanguageKey); };
  ASSERT_EQ(stored(), "0");
  f.Run({"language hr"});
  // A language chosen in set-up is written to the setting at once, before any start.
  EXPECT_EQ(stored(), "1");
  f.Run({"players 3", "start", "roll", "undo"});
  EXPECT_EQ(stored(), "1") << "an undo that leaves the language alone leaves the setting alone";
  // The start's step carries the set-up panel's choices, so undoing it takes back both the game's
  // language and the stored setting.
  f.Run({"undo"});  // the start, with the set-up panel's choices
  EXPECT_EQ(f.session.State().language, Language::English);
  EXPECT_EQ(stored(), "0");
  f.Run({"redo"});
  EXPECT_EQ(f.session.State().language, Language::Croatian);
  EXPECT_EQ(stored(), "1");
}

// A deck stacked in the middle of a game (the text driver allows it, a saved game does not)
// is no part of the journal, so the journal can no longer tell that game: the jail card drawn
// here is not the card a replay draws, and leaving jail is refused on the replay.
void JailByAStackedDeck(Front& f) {
  // The deck line puts card 11 first, then every other card from 1 to `kCardCount` in order, e.g.
  // `deck 11 1 2 … 10 12 …`.
  std::string deck = "deck 11";  // the card that sends the token to jail, on top
  for (int card = 1; card <= kCardCount; ++card) {
    if (card != 11) deck += " " + std::to_string(card);
  }
  // Not right after the start, where the deck would be the one the game was dealt.
  f.Run({"start", "flag 2"});
  f.Run({deck.c_str(), "dice 3 4", "roll", "panel 1", "option 6"});
  ASSERT_GT(f.session.State().jailTurns[1], 0) << "the stacked deck's card sent the token to jail";
}

TEST(Undo, AReplayTheJournalCannotMakeIsAFaultThatLeavesTheGameAsItWas) {
  Front f;
  JailByAStackedDeck(f);
  // After `ok` and `next`, undoing the `next` replays the journal, and without the stacked deck
  // the replay cannot leave jail.
  f.Run({"ok", "next"});  // undoing the Next replays leaving jail
  const GameState before = f.session.State();
  const std::size_t history = f.session.HistorySize();
  // Earlier events are drained here so that the beep check below sees only what the undo emits.
  f.session.TakeEvents();
  EXPECT_FALSE(f.session.Undo());
  EXPECT_NE(f.session.ReplayFault().find("option 6"), std::string::npos) << f.session.ReplayFault();
  EXPECT_EQ(f.session.State(), before);
  EXPECT_EQ(f.session.HistorySize(), history);
  // A failed undo also leaves nothing to redo.
  EXPECT_FALSE(f.session.CanRedo());
  bool beeped = false;
  for (const Event& e : f.session.TakeEvents()) beeped |= e.kind == Event::Kind::Beep;
  EXPECT_TRUE(beeped);
}

TEST(Redo, AReplayTheJournalCannotMakeIsAFaultThatLeavesTheGameAsItWas) {
  Front f;
  JailByAStackedDeck(f);
  // This undo replays only up to before `option 6`, so it succeeds even though the replay's deck
  // differs.
  ASSERT_TRUE(f.session.Undo()) << f.session.ReplayFault();  // the replay draws another card
  const GameState before = f.session.State();
  const std::size_t story = f.session.StorySize();
  // Redo must replay `option 6` on a game whose card did not send the token to jail, so it is
  // refused and the fault names that line.
  EXPECT_FALSE(f.session.Redo());
  EXPECT_NE(f.session.ReplayFault().find("option 6"), std::string::npos) << f.session.ReplayFault();
  EXPECT_EQ(f.session.State(), before);
  EXPECT_EQ(f.session.StorySize(), story);
  // The refused redo keeps the story's length and leaves its step in place to be tried again.
  EXPECT_TRUE(f.session.CanRedo()) << "the step stays to be redone";
}

TEST(Undo, IsRefusedWithABeepWhileATokenWalks) {
  Front f;
  f.Run({"start"});
  // The roll is applied directly and not through `RunMoves`, so the token is still walking when
  // undo is tried.
  f.session.Apply(act::PressRoll{});
  ASSERT_TRUE(f.session.State().moving);
  EXPECT_FALSE(f.session.CanUndo());
  EXPECT_FALSE(f.session.Undo());
  const auto events = f.session.TakeEvents();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().kind, Event::Kind::Beep);
}

TEST(Undo, TakesBackANewGameWithTheJournalItEnded) {
  Front f;
  f.Run({"players 3", "start", "roll"});
  const std::string before = f.session.Script();
  // `newgame` followed by a set-up click replaces the script; the new one has no `start` line.
  f.Run({"newgame", "players 2"});
  EXPECT_NE(f.session.Script(), before);
  EXPECT_EQ(f.session.Script().find("\nstart\n"), std::string::npos) << "a new journal begins at New Game";
  // A single undo takes back both New Game and the click after it, and restores the old journal
  // and the playing phase.
  ASSERT_TRUE(f.session.Undo());  // New Game with the set-up panel's click after it
  EXPECT_EQ(f.session.Script(), before);
  EXPECT_EQ(f.session.State().phase, Phase::Playing);
}

TEST(Undo, ANewActionClearsWhatCouldBeRedone) {
  Front f;
  f.Run({"start", "roll"});
  ASSERT_TRUE(f.session.Undo());
  EXPECT_TRUE(f.session.CanRedo());
  // Even a help click counts as a new action here and drops the step waiting to be redone.
  f.Run({"help"});
  EXPECT_FALSE(f.session.CanRedo());
}

TEST(Journal, RefusedClicksAreNotRecorded) {
  Front f;
  f.Run({"start"});
  const std::size_t n = f.session.HistorySize();
  // `next` right after the start is not shown, so the session refuses it and the history keeps its
  // length.
  EXPECT_EQ(f.session.Apply(act::PressNext{}).outcome, Outcome::NotShown);
  EXPECT_EQ(f.session.HistorySize(), n);
}

struct BadCase {
  const char* name;
  std::string text;
  int line;
  const char* reason;    // a part of the reason
  const char* croatian;  // a part of the same reason in a Croatian game
};

class BadJournal : public testing::TestWithParam<BadCase> {};

TEST_P(BadJournal, NamesTheLineAndWhyInEitherLanguage) {
  const BadCase c = GetParam();
  Front f;
  const auto error = f.session.LoadJournal(c.text);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->line, c.line);
  EXPECT_NE(error->reason.find(c.reason), std::string::npos) << error->reason;
  // The reason text is itself the English wording, while `Said(Language::Croatian)` gives it in
  // Croatian.
  EXPECT_EQ(error->Said(Language::English), error->reason);
  const std::string croatian = error->Said(Language::Croatian);
  EXPECT_NE(croatian.find(c.croatian), std::string::npos) << croatian;
}

const std::string kHeader = std::string(kJournalHeader) + "\n";
// A complete deck line listing cards 1 to 28 in order.
const std::string kDeckLine = "deck 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28\n";

INSTANTIATE_TEST_SUITE_P(
    Session, BadJournal,
    testing::Values(BadCase{"empty", "", 0, "empty", "datoteka je prazna"},
                    BadCase{"not_a_journal", "players 3\nstart\n", 1, "not a saved game", "ovo nije spremljena igra"},
                    BadCase{"newer_format", "# Zembaron INT game, format 2\nstart\n", 1, "newer version", "novija inačica (Zembaron INT game, format 2)"},
                    BadCase{"not_utf8", kHeader + "start\nname 1 \xff\xfe\n", 3, "UTF-8", "nije ispravan tekst"},
                    BadCase{"refused_action", kHeader + "start\nnext\n", 3,
                            "it asks to pass the turn, which the game does not allow at that point",
                            "traži: predati red, a to igra u tom trenutku ne dopušta"},
                    BadCase{"unknown_command", kHeader + "start\nfly away\n", 3, "unknown command", "nepoznata naredba 'fly'"},
                    BadCase{"boot_after_actions", kHeader + "start\nstartlanguage hr\n", 3, "startlanguage", "prije prve radnje"},
                    // What the name box could never take: escape codes, other controls, text
                    // turned round, more letters than it holds.
                    BadCase{"name_with_escape", kHeader + "name 1 \x1b[31mRED\n", 2, "control characters", "kontrolne znakove"},
                    BadCase{"name_with_c1_control", kHeader + "name 1 A\xc2\x9b\n", 2, "control characters", "kontrolne znakove"},
                    BadCase{"name_with_line_separator", kHeader + "name 1 A\u2028B\n", 2, "control characters", "kontrolne"},
                    BadCase{"name_with_left_to_right_mark", kHeader + "name 1 A\u200EB\n", 2, "direction", "smjer teksta"},
                    BadCase{"name_turned_round", kHeader + "name 1 A\xe2\x80\xae" "B\n", 2, "direction", "smjer teksta"},
                    BadCase{"name_too_long", kHeader + "name 1 Krešimira\n", 2, "at most 8 letters", "najviše 8 slova"},
                    BadCase{"undo", kHeader + "start\nundo\n", 3, "undo and redo", "nisu dio spremljene igre"},
                    BadCase{"deck_in_the_middle_of_a_game", kHeader + "start\nroll\n" + kDeckLine, 4,
                            "a deck comes only right after a start", "odmah nakon početka igre"},
                    BadCase{"redo", kHeader + "start\nredo\n", 3, "undo and redo", "undo i redo"},
                    BadCase{"bad_die", kHeader + "dice 7 1\n", 2, "a die must be a number from 1 to 6, not '7'", "kockica se zadaje brojem od 1 do 6, a ne '7'"},
                    BadCase{"arguments", kHeader + "dice 1\n", 2, "dice takes 2 arguments, 1 given", "argumenata: 2, a dobila ih je: 1"},
                    BadCase{"two_marks", std::string(kByteOrderMark) + std::string(kByteOrderMark) + kHeader, 1, "not a saved game", "nije spremljena"},
                    BadCase{"mark_alone", std::string(kByteOrderMark), 0, "empty", "prazna"},
                    BadCase{"line_too_long", kHeader + "start\n" + std::string(300, ' ') + "roll\n", 3, "longer", "dulji"},
                    BadCase{"garbage_without_line_end", kHeader + "start\n" + std::string(4096, '\0'), 3,
                            "no line of a saved game", "(bajtova: 4096) nije redak"},
                    BadCase{"too_many_actions", kHeader + [] {
                      std::string many;
                      for (int i = 0; i < 50001; ++i) many += "players 3\nplayers 2\n";
                      return many;
                    }(), 100002, "more than 100000 actions", "više od 100000 radnji"}),
    [](const auto& info) { return std::string(info.param.name); });

// What a name box keeps of a name typed with controls and marks is what the journal records, and
// the journal opens again: the window and the text driver type through the same box.
TEST(Journal, ANameTypedWithMarksAndSeparatorsIsRecordedAsTheBoxKeptIt) {
  Front f;
  // The typed name carries a right-to-left override, a line separator, a right-to-left mark and an
  // escape code. The box drops those characters but keeps the printable `[1D` that followed the
  // escape.
  f.session.Apply(act::TypeName{1, "A\u202E" "B\u2028C\u200F\x1b[1D"});
  EXPECT_EQ(f.session.State().nameBox[1], "ABC[1D");
  const std::string script = f.session.Script();
  // The journal records the name as the box kept it, which is text that `LoadJournal` accepts
  // again.
  EXPECT_NE(script.find("\nname 1 ABC[1D\n"), std::string::npos) << script;
  Front opened;
  const auto error = opened.session.LoadJournal(script);
  ASSERT_FALSE(error) << error->reason;
  EXPECT_EQ(opened.session.State().nameBox[1], "ABC[1D");
}

// A byte-order mark that an editor put first is no part of the game, for the window as for the
// text driver; the rest of the file still decides.
TEST(Journal, AByteOrderMarkFirstIsSkipped) {
  Front f;
  // Besides the leading mark, `players 3` ends in `\r\n` and is still taken as the line `players
  // 3`.
  const auto error = f.session.LoadJournal(std::string(kByteOrderMark) + kHeader + "players 3\r\nstart\n");
  ASSERT_FALSE(error) << error->line << ": " << error->reason;
  EXPECT_EQ(f.session.State().playerCount, 3);
  EXPECT_EQ(f.session.State().phase, Phase::Playing);
}

TEST(Journal, BlankLinesAreLeftOutAndANameTheBoxCouldTakeIsKept) {
  Front f;
  // Empty lines and lines of only spaces, tabs or `\r` are skipped. The name keeps its inner space
  // and its non-ASCII letters.
  const auto error = f.session.LoadJournal(kHeader + "\n   \n\t\r\nname 1 Šime Ž\n\n");
  ASSERT_FALSE(error) << error->reason;
  EXPECT_EQ(f.session.State().nameBox[1], "Šime Ž");
}

TEST(Journal, OpeningAGameChangesNoneOfTheUsersSettings) {
  Front f;
  const auto before = f.settings.Read(kAppName, kSettingsSection, kLanguageKey);
  // `startlanguage` and `language` in a loaded journal change the game's language but leave the
  // stored setting as it was.
  ASSERT_FALSE(f.session.LoadJournal(kHeader + "startlanguage en\nlanguage hr\nplayers 3\nstart\n"));
  EXPECT_EQ(f.session.State().language, Language::Croatian);
  EXPECT_EQ(f.settings.Read(kAppName, kSettingsSection, kLanguageKey), before);
}

TEST(Journal, AGameOfManyActionsUndoesExactlyWithItsSnapshotsThinned) {
  // Far more actions than snapshots are kept for, a move after every 29 clicks so that steps
  // straddle snapshots: undo still lands on the very state before each move's clicks.
  Front played;
  played.Run({"players 2", "start"});
  std::vector<GameState> states;
  for (int move = 0; move < 150; ++move) {
    states.push_back(played.session.State());
    // Twenty-nine clicks before each move make the steps cross the points where snapshots are
    // kept.
    for (int i = 0; i < 29; ++i) played.Run({i % 2 == 0 ? "help" : "closehelp"});
    const GameState& s = played.session.State();
    // In jail with the roll already done on the last jail turn, the only way on is paying out
    // through the player's panel.
    if (s.jailTurns[s.currentPlayer] == 1 && s.rollsDone) {
      // His last turn in jail is over: he must pay his way out before passing the turn.
      const std::string panel = "panel " + std::to_string(s.currentPlayer);
      played.Run({panel.c_str(), "option 6", "ok"});
    } else {
      played.Run({played.session.Ui().cmdRoll.visible ? "roll" : "next"});
    }
  }
  Front loaded;
  ASSERT_FALSE(loaded.session.LoadJournal(played.session.Script()));
  // `move` runs from 149 down to 100, so 50 undos are made, each expected to land on the state
  // saved before that move's clicks.
  for (std::size_t move = states.size(); move-- > 100;) {
    ASSERT_TRUE(loaded.session.Undo());
    ASSERT_EQ(loaded.session.State(), states[move]) << move;
  }
}

TEST(Journal, AnUnfinishedLastLineIsLeftOut) {
  Front played;
  played.Run({"start", "dice 1 2", "roll", "next"});
  std::string script = played.session.Script();
  Front resumed;
  // The complete `dice 6 6` line is read, but the trailing `rol` has no line end and is dropped,
  // so no further roll is made.
  ASSERT_FALSE(resumed.session.LoadJournal(script + "dice 6 6\nrol"));
  EXPECT_EQ(resumed.session.State(), played.session.State());
}

TEST(Journal, AWalkThatWasRunningIsFinishedAtOnceAndNothingSounds) {
  Front played;
  played.Run({"start", "dice 2 4", "roll"});
  Front resumed;
  ASSERT_FALSE(resumed.session.LoadJournal(played.session.Script()));
  EXPECT_FALSE(resumed.session.State().moving);
  // The loaded walk is finished at once: from square 1, a throw of 2 and 4 ends on square 7.
  EXPECT_EQ(resumed.session.State().position[1], 7);
  for (const Event& e : resumed.session.TakeEvents()) {
    EXPECT_NE(e.kind, Event::Kind::Beep);
    EXPECT_NE(e.kind, Event::Kind::Message);
  }
}

// Both sessions must stand alike: state, screen, journal, what undo and redo can do, and the
// events the last line left.
void ExpectAlike(Session& a, Session& b, const std::string& where) {
  EXPECT_EQ(a.State(), b.State()) << where;
  EXPECT_EQ(a.Ui(), b.Ui()) << where;
  EXPECT_EQ(a.Script(), b.Script()) << where;
  EXPECT_EQ(a.HistorySize(), b.HistorySize()) << where;
  EXPECT_EQ(a.CanRedo(), b.CanRedo()) << where;
  EXPECT_EQ(a.LastWalk().frames, b.LastWalk().frames) << where;
  EXPECT_EQ(a.StorySize(), b.StorySize()) << where;
  EXPECT_TRUE(std::ranges::equal(a.GameStory(), b.GameStory())) << where << ": the story";
  // `TakeEvents` drains both sessions, so each call compares only the events emitted since the
  // previous comparison.
  const std::vector<Event> ea = a.TakeEvents();
  const std::vector<Event> eb = b.TakeEvents();
  ASSERT_EQ(ea.size(), eb.size()) << where;
  for (std::size_t i = 0; i < ea.size(); ++i) {
    EXPECT_EQ(ea[i].kind, eb[i].kind) << where;
    EXPECT_EQ(ea[i].text, eb[i].text) << where;
  }
}

void RunOnBoth(Session& a, Session& b, const std::string& line) {
  std::string errorA;
  std::string errorB;
  // Both sessions must accept or refuse the line alike and give the same error text.
  EXPECT_EQ(a.RunLine(line, errorA), b.RunLine(line, errorB)) << line;
  EXPECT_EQ(errorA, errorB) << line;
  ExpectAlike(a, b, line);
}

// Rolls and passes the turn until the journal holds `actions` actions: past the first
// snapshot of the game that undo replays from.
void PlayUntil(Session& session, std::size_t actions, Session* alongside = nullptr) {
  // Stops once the history reaches `actions` or the game is over. In the second case the
  // `ASSERT_GE` below fails and returns from this helper only.
  while (session.HistorySize() < actions && !session.Over()) {
    const std::string line = session.Ui().cmdRoll.visible ? "roll" : "next";
    if (alongside != nullptr) {
      RunOnBoth(session, *alongside, line);
    } else {
      std::string error;
      session.RunLine(line, error);
    }
  }
  ASSERT_GE(session.HistorySize(), actions);
}

TEST(Copy, ACopyAfterStartUpPlaysOnExactlyAsTheOriginal) {
  Front f;
  // The copy gets a settings store of its own, cloned from the original's, so writes by either
  // session stay apart.
  MemorySettings settings = f.settings;
  Session copy(f.session, settings);
  ExpectAlike(f.session, copy, "right after the copy");
  for (const char* line : {"players 4", "name 2 Ivana", "language hr", "rules classic", "start"}) {
    RunOnBoth(f.session, copy, line);
  }
  PlayUntil(f.session, 80, &copy);
  // Twenty-four undos and five redos leave steps still to redo, and the final roll is then a new
  // action on both sessions.
  for (int i = 0; i < 24; ++i) RunOnBoth(f.session, copy, "undo");
  for (int i = 0; i < 5; ++i) RunOnBoth(f.session, copy, "redo");
  RunOnBoth(f.session, copy, "roll");
}

TEST(Copy, ACopyInTheMiddleOfAGameKeepsItsJournalUndoAndRedo) {
  Front f;
  // Started afresh in Croatian on an English machine: only the session knows where an undo to
  // the very beginning starts.
  f.Run({"startlanguage hr", "players 3", "start"});
  PlayUntil(f.session, 80);
  // The copy is taken with three steps undone, so it must carry over both the snapshots and the
  // steps waiting to be redone.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(f.session.Undo());
  MemorySettings settings = f.settings;
  Session copy(f.session, settings);
  ExpectAlike(f.session, copy, "right after the copy");
  for (int i = 0; i < 2; ++i) RunOnBoth(f.session, copy, "redo");
  // Back past the snapshot taken after 64 actions, then to the very beginning.
  while (f.session.CanUndo()) RunOnBoth(f.session, copy, "undo");
  // Undoing to the very beginning must restore the Croatian start, although the machine's system
  // language is English.
  EXPECT_EQ(copy.State().language, Language::Croatian);
  for (int i = 0; i < 70; ++i) RunOnBoth(f.session, copy, "redo");
  PlayUntil(f.session, 90, &copy);
}

TEST(Copy, WritesToItsOwnSettingsOnly) {
  Front f;
  MemorySettings settings = f.settings;
  Session copy(f.session, settings);
  std::string error;
  // The language choice goes through the copy, so only the copy's settings store should change.
  ASSERT_TRUE(copy.RunLine("language hr", error)) << error;
  EXPECT_EQ(settings.Read(kAppName, kSettingsSection, kLanguageKey), "1");
  EXPECT_EQ(f.settings.Read(kAppName, kSettingsSection, kLanguageKey), "0");
  EXPECT_EQ(f.session.State().language, Language::English);
}

}  // namespace
}  // namespace zi

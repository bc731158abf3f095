#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "fixture.h"
#include "front.h"
#include "session/session.h"

namespace zi {
namespace {

using test::Front;

// Three players: a purchase, a trade, a mortgage, rent owed, two bankruptcies and the end.
void PlayToTheEnd(Front& f) {
  f.Run({"players 3", "name 1 Ana", "name 2 Bo", "name 3 Cy", "start", "dice 1 2", "roll", "panel 1", "flag 4",
         "option 1", "ok", "ok", "next", "panel 2", "flag 4", "option 1", "amount 3000", "ok", "ok", "dice 1 5",
         "roll", "panel 1", "flag 7", "option 1", "ok", "ok", "next", "dice 1 2", "roll", "next", "dice 2 4",
         "roll", "panel 1", "flag 10", "option 1", "ok", "ok", "next", "dice 1 2", "roll", "next", "panel 2",
         "option 5", "ok", "panel 3", "option 5", "ok"});
}

TEST(Story, ALogRebuiltFromTheJournalEqualsTheLogToldDuringPlay) {
  for (const char* language : {"English", "Croatian"}) {
    Front played(language, 11);
    PlayToTheEnd(played);
    ASSERT_TRUE(played.session.Over());
    Front replayed("English", 999);
    ASSERT_FALSE(replayed.session.LoadJournal(played.session.Script()));
    EXPECT_EQ(replayed.Story(), played.Story()) << language;
    EXPECT_EQ(replayed.Lines(), played.Lines()) << language;
  }
}

TEST(Story, UndoAndRedoTakeTheStoryBackAndForthWithTheirActions) {
  // Record the story after every action of a whole game.
  std::vector<std::string> lines;
  {
    Front script;
    PlayToTheEnd(script);
    const std::string journal = script.session.Script();
    for (std::size_t at = 0, end; (end = journal.find('\n', at)) != std::string::npos; at = end + 1) {
      lines.push_back(journal.substr(at, end - at));
    }
  }
  Front g;
  std::vector<std::vector<StoryEvent>> after;
  for (const std::string& line : lines) {
    std::string error;
    g.session.RunLine(line, error);
    after.resize(g.session.HistorySize() + 1);
    after[g.session.HistorySize()] = g.Story();
  }
  const std::size_t n = g.session.HistorySize();
  ASSERT_GT(n, 20u);
  // Undo and redo go by moves, each a few actions long.
  std::vector<std::size_t> lengths;
  while (g.session.CanUndo()) {
    ASSERT_TRUE(g.session.Undo());
    const std::size_t k = g.session.HistorySize();
    lengths.push_back(k);
    EXPECT_EQ(g.Story(), after[k]) << "after undoing to " << k << " actions";
  }
  ASSERT_GT(lengths.size(), 10u);
  while (!lengths.empty()) {
    ASSERT_TRUE(g.session.Redo());
    lengths.pop_back();
    const std::size_t k = g.session.HistorySize();
    EXPECT_EQ(k, lengths.empty() ? n : lengths.back());
    EXPECT_EQ(g.Story(), after[k]) << "after redoing to " << k << " actions";
  }
}

TEST(Story, AnUndoneNewGameBringsBackTheStoryItEnded) {
  Front f;
  f.Run({"start", "dice 1 2", "roll"});
  const auto before = f.Story();
  f.Run({"newgame"});
  ASSERT_EQ(f.Story().size(), 1u);
  EXPECT_EQ(f.Story()[0].kind, StoryKind::NewGame);
  ASSERT_TRUE(f.session.Undo());
  EXPECT_EQ(f.Story(), before);
}

TEST(Story, TellsATradeWithWhoSoldWhatForHowMuch) {
  Front f;
  f.Run({"start", "dice 2 4", "roll", "panel 1", "flag 7", "option 1", "ok", "ok", "next"});
  f.Run({"panel 2", "flag 7", "option 1", "amount 3500", "ok"});
  const auto story = f.Story();
  const auto bought = std::find_if(story.begin(), story.end(), [](const StoryEvent& e) {
    return e.kind == StoryKind::Bought && e.player == 2;
  });
  ASSERT_NE(bought, story.end());
  EXPECT_EQ(bought->other, 1);
  EXPECT_EQ(bought->square, 7);
  EXPECT_EQ(bought->amount, 3500);
  EXPECT_EQ(bought->turn, 2);
  EXPECT_EQ(f.session.StoryLine(*bought), "Player 2 buys Egypt from Player 1 for 3500.");
}

TEST(Story, StandingsPutTheWinnerFirstAndTheLastBankruptBeforeTheFirst) {
  Front f;
  PlayToTheEnd(f);
  ASSERT_TRUE(f.session.Over());
  const std::vector<Standing> table = f.session.Standings();
  ASSERT_EQ(table.size(), 3u);
  EXPECT_EQ(table[0].player, 1);
  EXPECT_EQ(table[0].bankruptTurn, 0);
  EXPECT_EQ(table[0].capital, f.session.State().capital[1]);
  EXPECT_EQ(table[1].player, 3) << "Cy went bankrupt after Bo";
  EXPECT_EQ(table[2].player, 2);
  EXPECT_GT(table[1].bankruptTurn, 0);
  EXPECT_GE(table[1].bankruptTurn, table[2].bankruptTurn);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(table[i].place, i + 1);
  const auto story = f.Story();
  ASSERT_GE(story.size(), 2u);
  EXPECT_EQ(story.back().kind, StoryKind::GameOver);
  EXPECT_EQ(story.back().player, 1);
  EXPECT_EQ(story[story.size() - 2].kind, StoryKind::Capitals) << "the chart ends with the final capital";
}

TEST(Story, CapitalsAreSampledAtTheStartAndAfterEveryTurn) {
  Front f;
  f.Run({"start", "dice 1 2", "roll", "next", "dice 2 3", "roll", "next"});
  std::vector<int> turns;
  for (const StoryEvent& e : f.session.GameStory()) {
    if (e.kind == StoryKind::Capitals) turns.push_back(e.turn);
  }
  EXPECT_EQ(turns, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(f.Story().back().kind, StoryKind::TurnBegan);
  EXPECT_EQ(f.Story().back().turn, 3);
}

// Every kind of event, with the bank and a player on the other side, reads as a whole sentence
// in both languages: no placeholder left, the names and amounts in it.
TEST(Story, EveryEventReadsWholeInBothLanguages) {
  for (const char* language : {"English", "Croatian"}) {
    Front f(language);
    f.Run({"players 3", "name 1 Ana", "name 2 Bo", "name 3 Cy", "start"});
    for (int k = 0; k <= static_cast<int>(StoryKind::GameOver); ++k) {
      for (int other : {0, 3}) {
        StoryEvent e{.kind = static_cast<StoryKind>(k), .turn = 4, .player = 2, .other = other, .square = 7,
                     .from = 1, .amount = 1234, .detail = 1, .dice = {3, 5}};
        e.capital = {0, 111, 222, 333, 0};
        const std::string line = f.session.StoryLine(e);
        SCOPED_TRACE(std::string(language) + ", kind " + std::to_string(k) + ": " + line);
        EXPECT_FALSE(line.empty());
        EXPECT_EQ(line.find('{'), std::string::npos);
        const bool namesHim = line.find("Bo") != std::string::npos;
        const bool namesTheSquare = line.find("Eg") != std::string::npos;
        const bool aboutAll = e.kind == StoryKind::NewGame || e.kind == StoryKind::GameStarted;
        EXPECT_TRUE(namesHim || namesTheSquare || aboutAll);
      }
    }
  }
}

// Where a reader finds the amount in a line: the last place it says it as a whole number (the
// names and squares come before it), in bytes.
std::optional<TextSpan> AmountAsRead(const std::string& line, Money amount) {
  const std::string said = std::to_string(amount);
  const auto digit = [&](std::size_t at) { return at < line.size() && line[at] >= '0' && line[at] <= '9'; };
  for (std::size_t at = line.rfind(said); at != std::string::npos; at = at > 0 ? line.rfind(said, at - 1) : std::string::npos) {
    if ((at == 0 || !digit(at - 1)) && !digit(at + said.size())) return TextSpan{at, said.size()};
  }
  return std::nullopt;
}

// The log sets an event's amount apart where money changed hands or is owed. Every kind, with
// the bank and a player on the other side and every detail that picks another text, in both
// languages: the line is StoryLine's, and the amount is marked exactly where a reader finds it.
TEST(Story, TheAmountIsMarkedWhereTheLineSaysItForEveryKind) {
  const std::set<StoryKind> money = {
      StoryKind::PassedGo,    StoryKind::RentPaid,     StoryKind::RentOwed,      StoryKind::TaxPaid,
      StoryKind::TaxOwed,     StoryKind::CardPaid,     StoryKind::CardOwed,      StoryKind::CardCollected,
      StoryKind::JailLeft,    StoryKind::Bought,       StoryKind::Unmortgaged,   StoryKind::Built,
      StoryKind::SoldBuilding, StoryKind::Mortgaged,   StoryKind::DebtPaid,      StoryKind::CreditorPaid};
  int marked = 0;
  for (const char* language : {"English", "Croatian"}) {
    Front f(language);
    f.Run({"players 3", "name 1 Ana", "name 2 Bo", "name 3 Čedo", "start"});
    for (int k = 0; k <= static_cast<int>(StoryKind::GameOver); ++k) {
      const auto kind = static_cast<StoryKind>(k);
      for (int other : {0, 3}) {
        for (int detail = 0; detail <= 5; ++detail) {
          // Amounts that the line's other numbers (turn, dice, detail) say too.
          for (Money amount : {Money{1234}, Money{4}, Money{5}, Money{0}}) {
            StoryEvent e{.kind = kind, .turn = 4, .player = 3, .other = other, .square = 18, .from = 1,
                         .amount = amount, .detail = kind == StoryKind::CardDrawn ? detail + 1 : detail,
                         .dice = {4, 5}};
            e.capital = {0, 111, 4, 5, 0};
            const MarkedText line = f.session.StoryLineWithAmount(e);
            SCOPED_TRACE(std::string(language) + ", kind " + std::to_string(k) + ": " + line.text);
            EXPECT_EQ(line.text, f.session.StoryLine(e));
            if (!money.contains(kind) || amount == 0) {
              EXPECT_EQ(line.marked, std::nullopt);
              continue;
            }
            // Leaving jail by doubles or by a card says no amount.
            EXPECT_EQ(line.marked, AmountAsRead(line.text, amount));
            if (!line.marked) continue;
            EXPECT_EQ(line.text.substr(line.marked->at, line.marked->length), std::to_string(amount));
            ++marked;
          }
        }
      }
    }
  }
  EXPECT_GT(marked, 2 * 15 * 2 * 6 * 3);
}

}  // namespace
}  // namespace zi

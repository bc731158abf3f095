// The rules core's hot operations, and random play's throughput.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "business/menu.h"
#include "cli/random_play.h"
#include "engine/landing.h"
#include "engine/movement.h"
#include "model/money.h"
#include "session/session.h"
#include "session/setup.h"

#include "thousand_turns.h"

namespace {

// A game brought up through StartUp, ShowMainWindow, a choice of four players and StartGame; the
// events vector gets room for 1 << 16 = 65,536 entries up front, so that growing it stays out of
// the timed loops.
struct Table {
  zi::FixedLocale locale;
  zi::SteadyCounter counter;
  zi::Game g{locale, counter};
  Table() {
    zi::StartUp(g, 1);
    zi::ShowMainWindow(g);
    zi::ChoosePlayerCount(g, 4);
    zi::StartGame(g);
    g.events.reserve(1 << 16);
  }
};

void WalkFrame(benchmark::State& state) {
  Table t;
  // Whenever no token moves, an untimed step puts player 1's token back on its square's
  // coordinates and starts a new walk, e.g. from position 5 a move of 5 % 40 + 1 = 6 squares; only
  // WalkFrame's own steps are timed.
  for (auto _ : state) {
    if (!zi::TokenMoving(t.g)) {
      state.PauseTiming();
      t.g.s.tokenCurX[1] = zi::Board().tokenX[1][t.g.s.position[1]];
      t.g.s.tokenCurY[1] = zi::Board().tokenY[1][t.g.s.position[1]];
      zi::StartMoveForward(t.g, t.g.s.position[1] % 40 + 1);
      zi::BeginWalk(t.g);
      state.ResumeTiming();
    }
    // Clearing moving here ends a finished walk by hand, so that the next round sets up a fresh
    // one.
    if (zi::WalkFrame(t.g)) {
      t.g.s.moving = false;
    }
    t.g.events.clear();
    t.g.story.clear();  // as the session collects it; else the story grows for millions of rounds
  }
}
BENCHMARK(WalkFrame);

void Landing(benchmark::State& state) {
  Table t;
  // Squares 6 and 16 go to player 2, and square 40 to player 3 with 3 buildings; the others in the
  // cycle are left as StartGame made them.
  t.g.s.owner[6] = 2;
  t.g.s.owner[16] = 2;
  t.g.s.owner[40] = 3;
  t.g.s.buildings[40] = 3;
  int square = 0;
  const int squares[] = {6, 16, 40, 5, 39, 21};
  for (auto _ : state) {
    // Cycles through the six squares: round 7 lands on square 6 again, and cash is reset each
    // round so that repeated landings start from the same purse.
    t.g.s.position[1] = static_cast<std::int16_t>(squares[square++ % 6]);
    t.g.s.cash[1] = 100000;
    zi::ResolveLanding(t.g);
    t.g.events.clear();
    t.g.story.clear();  // as the session collects it; else the story grows for millions of rounds
  }
}
BENCHMARK(Landing);

void UpdateOperations(benchmark::State& state) {
  Table t;
  for (int sq : {7, 9, 10}) t.g.s.owner[sq] = 1;
  // Arg 0 times the Own rules, Arg 1 the Classic rules, over the same menu opened on square 7 of
  // player 1's three squares.
  t.g.s.rules = state.range(0) == 1 ? zi::RuleSet::Classic : zi::RuleSet::Own;
  zi::OpenPlayerMenu(t.g, 1);
  zi::ChooseSquare(t.g, 7);
  for (auto _ : state) zi::UpdateOperations(t.g);
}
BENCHMARK(UpdateOperations)->Arg(0)->Arg(1);

void SettleDebts(benchmark::State& state) {
  Table t;
  t.g.s.moving = true;  // as during a walk
  for (auto _ : state) {
    // Both debts and the cash are set again each round, so that every SettleDebts call starts from
    // the same state.
    t.g.s.debt[0][2] = 10;
    t.g.s.debt[3][2] = 20;
    t.g.s.cash[2] = 1000;
    zi::SettleDebts(t.g, 2);
    t.g.events.clear();
    t.g.story.clear();  // as the session collects it; else the story grows for millions of rounds
  }
}
BENCHMARK(SettleDebts);

void RandomPlay(benchmark::State& state) {
  long long turns = 0;
  long long commands = 0;
  std::ostringstream sink;
  for (auto _ : state) {
    zi::cli::RandomPlayOptions options;
    options.games = 20;
    options.seed = 1;
    // Each iteration plays 20 games from seed 1, so every iteration does the same work; kIsRate
    // divides the summed turns and commands by the run's time.
    const zi::cli::RandomPlayResult r = zi::cli::RunRandomPlay(options, sink);
    turns += r.turns;
    commands += r.commands;
  }
  state.counters["turns/s"] = benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kIsRate);
  state.counters["commands/s"] = benchmark::Counter(static_cast<double>(commands), benchmark::Counter::kIsRate);
}
BENCHMARK(RandomPlay)->Unit(benchmark::kMillisecond);

const std::string& Journal() {
  // Built once, on first use, and shared by both journal benchmarks.
  static const std::string journal = zi::bench::ThousandTurnJournal();
  return journal;
}

void ResumeThousandTurns(benchmark::State& state) {
  zi::MemorySettings settings;
  zi::FixedLocale locale;
  zi::SteadyCounter counter;
  for (auto _ : state) {
    zi::Session game(settings, locale, counter);
    game.StartUp(2);
    game.ShowWindow();
    // A true answer from LoadJournal means failure here.
    if (game.LoadJournal(Journal())) state.SkipWithError("the journal did not load");
  }
  // The journal's line count, for reading the time per line.
  state.counters["lines"] = static_cast<double>(std::count(Journal().begin(), Journal().end(), '\n'));
}
BENCHMARK(ResumeThousandTurns)->Unit(benchmark::kMillisecond);

void UndoInThousandTurns(benchmark::State& state) {
  zi::MemorySettings settings;
  zi::FixedLocale locale;
  zi::SteadyCounter counter;
  zi::Session game(settings, locale, counter);
  game.StartUp(2);
  game.ShowWindow();
  if (game.LoadJournal(Journal())) state.SkipWithError("the journal did not load");
  for (auto _ : state) {
    // Only the undo is timed; the untimed redo brings the game back, so that each round undoes the
    // same step.
    game.Undo();
    state.PauseTiming();
    game.Redo();
    state.ResumeTiming();
  }
}
BENCHMARK(UndoInThousandTurns)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

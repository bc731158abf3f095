/*
 * Plays many seeded games with a simulated player and stops at the first broken rule.
 * RunRandomPlay derives one seed per game, runs a Driver whose transcript goes into a NullBuffer,
 * and asks Player for one command at a time. Player reads the session's state and screen and
 * either clicks at random or follows an Errand: a plan of several clicks that opens a player's
 * menu, picks a square, chooses an option, may type an amount and presses ok. After every accepted
 * command CheckInvariants runs. With undo on, UndoCheck also compares the game with the state it
 * recorded at the same history length. A failure writes a replay file holding the seed and the
 * commands so far.
 */
#include "cli/random_play.h"

#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/driver.h"
#include "cli/invariants.h"
#include "session/types.h"

namespace zi::cli {
namespace {

// An output stream that drops everything: the games' transcripts are not wanted here.
class NullBuffer final : public std::streambuf {
 protected:
  // Returning the character rather than eof tells the stream that the write worked, so the quiet
  // stream never goes into a failed state. xsputn likewise claims that all n bytes were taken.
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// Built once: the squares HasFlag marks, in ascending order. RandomClick picks from this list, and
// PlanErrand and RaiseCash scan it in this order.
const std::vector<int> kProperties = [] {
  std::vector<int> squares;
  for (int sq = 1; sq <= kSquareCount; ++sq) {
    if (HasFlag(sq)) squares.push_back(sq);
  }
  return squares;
}();

// What the player means to do in his menu, carried out one click at a time.
struct Errand {
  int player = 0;
  int square = 0;  // 0: needs no square
  Option option = Option::None;
  std::string amount;  // typed when not empty
  // NextCommand plans a new errand whenever this is false, or when the current errand's next step
  // comes back empty.
  bool active = false;
};

// Chooses commands only from what the session shows. Its own memory is the errand in progress, the
// panel and square it last clicked for that errand, and how far setup has gone. It is asked once
// per executed command.
class Player {
 public:
  Player(const Session& session, Random& dice, const RandomPlayOptions& options)
      : session_(session), rng_(dice), options_(options) {}

  std::string NextCommand() {
    const Screen& ui = session_.Ui();
    // Only with undo on does the choice cost a random number: the plain games stay as they were.
    if (options_.undo) {
      // The draw is split into bands: below 0.03 (3%) gives undo, 0.03 up to 0.045 (1.5%) gives
      // redo, and anything higher falls through.
      const double r = rng_.NextDouble();
      if (r < 0.03) return "undo";
      if (r < 0.045) return "redo";
    }
    // Setup is handled before the random-click draw, so during setup no Chance is spent here.
    if (session_.State().phase == Phase::Setup) return SetupCommand();
    // About one command in seven is a random click, even in the middle of an errand. The errand
    // stays active and resumes on a later call.
    if (Chance(0.15)) return RandomClick();
    if (errand_.active) {
      std::string step = ErrandStep();
      if (!step.empty()) return step;
    }
    // PlanErrand replaces whatever errand there was, and it may leave none active.
    PlanErrand();
    if (errand_.active) {
      std::string step = ErrandStep();
      if (!step.empty()) return step;
    }
    if (ui.Posao_podloga.visible && Chance(0.5)) return "ok";  // closes the menu
    if (ui.cmdRoll.visible) return "roll";
    if (ui.cmdNext.visible) return "next";
    return RandomClick();
  }

 private:
  // Pick turns NextInt1's draw into a zero-based index by subtracting one, so Pick(n) serves both
  // as an index and, plus one, as a 1-based number.
  bool Chance(double p) { return rng_.NextDouble() < p; }
  int Pick(int n) { return rng_.NextInt1(n) - 1; }

  // One setup command per call, counted by setupSteps_: the player count, then the rules, then
  // possibly a language, then possibly a name. Every later call, or a failed draw at step 3 or 4,
  // answers "start".
  std::string SetupCommand() {
    ++setupSteps_;
    if (setupSteps_ == 1) {
      // 2 + Pick(3) yields 2, 3 or 4 players when the options leave the count open.
      const int n = options_.players != 0 ? options_.players : 2 + Pick(3);
      return "players " + std::to_string(n);
    }
    if (setupSteps_ == 2) {
      // With options.rules at -1 a coin decides. Otherwise 1 means classic and 0 means own.
      const bool classic = options_.rules >= 0 ? options_.rules == 1 : Chance(0.5);
      return classic ? "rules classic" : "rules own";
    }
    if (setupSteps_ == 3 && Chance(0.3)) return Chance(0.5) ? "language hr" : "language en";
    // A name is tried only when setup is still going at step 4. Half the time it is a padded word
    // and half the time nothing follows the player number.
    if (setupSteps_ == 4 && Chance(0.3)) return "name 1 " + std::string(Pick(2) == 0 ? "  Ana " : "");
    return "start";
  }

  std::string RandomClick() {
    const Screen& ui = session_.Ui();
    const int n = session_.State().playerCount;
    // Eight equally likely cases. A case whose button is hidden falls through to the next, so a
    // hidden roll or next button ends up as a panel click, and any hidden menu ends up as a flag
    // click.
    switch (Pick(8)) {
      case 0:
        if (ui.cmdRoll.visible) return "roll";
        [[fallthrough]];
      case 1:
        if (ui.cmdNext.visible) return "next";
        [[fallthrough]];
      case 2:
        // 1 + Pick(n) gives a panel number from 1 to playerCount.
        return "panel " + std::to_string(1 + Pick(n));
      case 3:
        return "flag " + std::to_string(kProperties[Pick(28)]);
      case 4:
        if (ui.Posao_podloga.visible) return "option " + std::to_string(1 + Pick(6));
        [[fallthrough]];
      case 5:
        if (ui.Posao_podloga.visible && ui.Cifra.visible) {
          // Half the amounts are drawn from 0 to 399 and half from 0 to 99998.
          return "amount " + std::to_string(Pick(2) == 0 ? Pick(400) : Pick(99999));
        }
        [[fallthrough]];
      case 6:
        if (ui.Posao_podloga.visible) return "ok";
        [[fallthrough]];
      default:
        // Only about one default click in 500 starts a new game, and only while its button is
        // visible.
        if (Chance(0.002) && ui.cmdNewGame.visible) {
          // Resetting the counter makes SetupCommand start again at the player count.
          setupSteps_ = 0;
          Drop();  // the next game may have other players
          return "newgame";
        }
        return "flag " + std::to_string(kProperties[Pick(28)]);
    }
  }

  bool OwesAnything(int p) const {
    // Looks for a positive debt[c][p] in any row c from 0 to playerCount whose bankrupt flag is
    // zero.
    for (int c = 0; c <= session_.State().playerCount; ++c) {
      if (session_.State().debt[c][p] > 0 && session_.State().bankrupt[c] == 0) return true;
    }
    return false;
  }

  // The sensible things a player does: pay his debts, leave jail, buy, build.
  void PlanErrand() {
    const GameState& s = session_.State();
    const int cp = s.currentPlayer;
    errand_ = Errand{};
    // errand_ has already been cleared, so a disabled panel for the current player leaves no
    // errand.
    if (!session_.Ui().Picture1[cp].enabled) return;
    // Jail counts as stuck only while jailTurns is 1 and the next button is shown.
    const bool stuckInJail = s.jailTurns[cp] == 1 && session_.Ui().cmdNext.visible;
    // Raising cash comes before anything else when the player owes, or when he is stuck in jail
    // with no card and less than 50 cash.
    if (OwesAnything(cp) || (stuckInJail && s.jailCard[cp] == 0 && s.cash[cp] < 50)) {
      RaiseCash(cp);
      return;
    }
    if (stuckInJail) {
      errand_ = {cp, 0, Option::LeaveJail, {}, true};
      return;
    }
    for (int sq : kProperties) {
      // The loop only checks whether the square on offer is one of kProperties. That square is
      // then bought 80% of the time.
      if (s.offerSquare == sq && Chance(0.8)) {
        // Four times in five no amount is typed. Otherwise a bid from 0 to the full price is
        // drawn: a price of 200 gives 0..200.
        const std::string amount = Chance(0.8) ? "" : std::to_string(Pick(Board().price[sq] + 1));
        errand_ = {cp, sq, Option::Buy, amount, true};
        return;
      }
    }
    // In 30% of the remaining calls one of the player's own squares is chosen at random to build
    // on. With no squares, nothing is planned.
    if (Chance(0.3)) {
      std::vector<int> mine;
      for (int sq : kProperties) {
        if (s.owner[sq] == cp) mine.push_back(sq);
      }
      if (!mine.empty()) errand_ = {cp, mine[Pick(static_cast<int>(mine.size()))], Option::Build, {}, true};
    }
  }

  // Sells a building, mortgages a square, or, with nothing left to give, goes bankrupt.
  void RaiseCash(int p) {
    const GameState& s = session_.State();
    // Buildings are sold before any square is mortgaged, and bankruptcy comes only when neither is
    // possible. The first match in kProperties order is taken.
    for (int sq : kProperties) {
      if (s.owner[sq] == p && s.buildings[sq] > 0) {
        errand_ = {p, sq, Option::Sell, {}, true};
        return;
      }
    }
    for (int sq : kProperties) {
      if (s.owner[sq] == p && s.mortgaged[sq] == 0) {
        errand_ = {p, sq, Option::Mortgage, {}, true};
        return;
      }
    }
    errand_ = {p, 0, Option::Bankrupt, {}, true};
  }

  // The next click of the errand, or "" when it cannot go on (and is dropped).
  std::string ErrandStep() {
    const Screen& ui = session_.Ui();
    const GameState& s = session_.State();
    // The errand is copied because the steps below change errand_ while still reading the plan
    // they started with.
    const Errand e = errand_;
    if (!s.menuOpen || s.menuPlayer != e.player) {
      // Gives up when the player number is past playerCount, when the panel is disabled, or when
      // this panel was already clicked and its menu still did not open. opened_ keeps one useless
      // click from repeating forever.
      if (e.player > s.playerCount || opened_ == e.player || !ui.Picture1[e.player].enabled) return Drop();
      opened_ = e.player;
      return "panel " + std::to_string(e.player);
    }
    if (e.square != 0 && s.pickedSquare != e.square) {
      // The same guard for the square: a square that is not selectable, or one already clicked
      // without becoming the picked square, ends the errand.
      if (s.selectable[e.square] != 1 || picked_ == e.square) return Drop();
      picked_ = e.square;
      return "flag " + std::to_string(e.square);
    }
    if (s.chosenOption != e.option) {
      if (!ui.Posao_op[static_cast<int>(e.option)].enabled) {
        // A square that cannot give what was hoped for: try the next way or give up.
        if (e.option == Option::Mortgage || e.option == Option::Sell) {
          // Falls back to bankruptcy with no square. picked_ is cleared so the next step does not
          // mistake the old square for a failed click.
          errand_.square = 0;
          errand_.option = Option::Bankrupt;
          picked_ = 0;
          return OptionCommand(Option::Bankrupt);
        }
        return Drop();
      }
      return OptionCommand(e.option);
    }
    // The amount is typed once. Clearing it first means a box that later shows other text is not
    // retyped; the errand goes on to ok.
    if (!e.amount.empty() && ui.Cifra.visible && ui.Cifra.enabled && ui.Cifra.text != e.amount) {
      errand_.amount.clear();
      return "amount " + e.amount;
    }
    // Every step is in place, so the errand ends with ok and both click guards are reset.
    errand_.active = false;
    opened_ = 0;
    picked_ = 0;
    return "ok";
  }

  // The option's number is the integer value of the enum, the same index used for Posao_op.
  static std::string OptionCommand(Option o) { return "option " + std::to_string(static_cast<int>(o)); }

  // Returns an empty string so callers can answer "return Drop()" as 'no step'.
  std::string Drop() {
    errand_.active = false;
    opened_ = 0;
    picked_ = 0;
    return {};
  }

  const Session& session_;
  Random& rng_;
  const RandomPlayOptions& options_;
  Errand errand_;
  // opened_ and picked_ hold the last panel and square clicked for the current errand. 0 means
  // none.
  int opened_ = 0;
  int picked_ = 0;
  int setupSteps_ = 0;
};

std::uint64_t GameSeed(std::uint64_t seed, long long game) {
  // The game index plus one is multiplied by the constant, so game 0 still changes the run seed.
  // The mixed value seeds a Random whose first draw becomes the game's seed.
  Random mix(seed ^ (0x632BE59BD9B4E019ULL * static_cast<std::uint64_t>(game + 1)));
  return mix.NextBits();
}

// Which part of the game differs, for the report. The screen is written from the state, so the
// state alone says whether two games stand alike.
std::string FirstDifference(const GameState& s, const GameState& t) {
// Expands to one comparison per field and returns the field's name as text, so the first differing
// field in this list order is reported.
#define ZI_FIELD(f) \
  if (!(s.f == t.f)) return #f;
  ZI_FIELD(owner) ZI_FIELD(mortgaged) ZI_FIELD(buildings) ZI_FIELD(selectable) ZI_FIELD(offerSquare)
  ZI_FIELD(squareName) ZI_FIELD(position) ZI_FIELD(cash) ZI_FIELD(capital) ZI_FIELD(bankrupt)
  ZI_FIELD(jailTurns) ZI_FIELD(jailCard) ZI_FIELD(stepSquare) ZI_FIELD(tokenCurX) ZI_FIELD(tokenCurY)
  ZI_FIELD(debt) ZI_FIELD(playerName) ZI_FIELD(nameBox) ZI_FIELD(phase) ZI_FIELD(startUpDone)
  ZI_FIELD(rules) ZI_FIELD(language) ZI_FIELD(languageIndex) ZI_FIELD(nameEdit) ZI_FIELD(playerCount)
  ZI_FIELD(currentPlayer) ZI_FIELD(diceTotal) ZI_FIELD(goMoney) ZI_FIELD(rollCount) ZI_FIELD(moveDirection)
  ZI_FIELD(moveAxis) ZI_FIELD(moving) ZI_FIELD(infoSquare) ZI_FIELD(cardDeck) ZI_FIELD(message)
  ZI_FIELD(menuOpen) ZI_FIELD(menuPlayer) ZI_FIELD(pickedSquare) ZI_FIELD(chosenOption) ZI_FIELD(amountText)
  ZI_FIELD(panelsLive) ZI_FIELD(walkBegun) ZI_FIELD(rollsDone) ZI_FIELD(helpShown) ZI_FIELD(diceShown)
  ZI_FIELD(offered) ZI_FIELD(buyUnmortgages) ZI_FIELD(amountShown) ZI_FIELD(amountEditable) ZI_FIELD(menuCash)
  ZI_FIELD(menuDebt)
#undef ZI_FIELD
  return "nothing";
}

// Keeps a copy of the state for each history length: states_[n] is the game as it stood after n
// actions.
class UndoCheck {
 public:
  // Records the starting state at length 0 or whatever the history already holds.
  explicit UndoCheck(const Session& session) : session_(session) { Take(); }

  // After a command: an undo or redo must bring back exactly the game it had at that length.
  std::string After(const std::string& command) {
    // The length is read after the command has run, so n is the length that undo or redo just
    // brought back.
    const std::size_t n = session_.HistorySize();
    if (command != "undo" && command != "redo") {
      Take();
      return {};
    }
    if (!session_.ReplayFault().empty()) return "the journal could not tell the game again: " + session_.ReplayFault();
    // An undo or redo that lands on a length no forward command ever reached has no recorded state
    // to compare with.
    if (n >= states_.size()) return "after " + command + " the game has " + std::to_string(n) + " actions, never seen";
    const GameState& then = states_[n];
    if (session_.State() == then) return {};
    return "after " + command + " the game differs from the one it was with " + std::to_string(n) +
           " actions, first in " + FirstDifference(session_.State(), then);
  }

 private:
  // The states past this length stay while they can still be redone.
  void Take() {
    const std::size_t n = session_.HistorySize();
    // When CanRedo is false the vector is cut to n + 1, dropping states of an abandoned future.
    // Example: states exist for lengths 0..5, two undos lead to 3, and a new command makes 4 with
    // nothing to redo. The vector shrinks to five entries and entry 4 is replaced.
    if (!session_.CanRedo() || states_.size() < n + 1) states_.resize(n + 1);
    states_[n] = session_.State();
  }

  const Session& session_;
  std::vector<GameState> states_;
};

// Two comment lines, then the per-game seed, then the commands in order, one per line, the failing
// one last.
void WriteReplay(const std::string& path, std::uint64_t seed, const std::vector<std::string>& commands,
                 const std::string& failure) {
  std::ofstream file(path);
  file << "# Replays a broken rule found by random play: zembaron-cli --check " << path << "\n";
  file << "# " << failure << "\n";
  file << "seed " << seed << "\n";
  for (const std::string& c : commands) file << c << "\n";
}

}  // namespace

RandomPlayResult RunRandomPlay(const RandomPlayOptions& options, std::ostream& out) {
  RandomPlayResult result;
  // The sink lives for the whole run. Every game's driver writes into the same quiet stream.
  NullBuffer sink;
  std::ostream quiet(&sink);
  for (long long game = 0; game < options.games; ++game) {
    const std::uint64_t seed = GameSeed(options.seed, game);
    Driver driver(quiet, seed);
    driver.Mute();
    // The player's choices come from their own generator, derived from the game seed by XOR, apart
    // from the seed the Driver gets.
    Random choices(seed ^ 0x5DEECE66DULL);
    Player player(driver.session(), choices, options);
    std::optional<UndoCheck> undoCheck;
    if (options.undo) undoCheck.emplace(driver.session());
    std::vector<std::string> commands;
    int turns = 0;
    // The game is counted before it is played, so games includes the one that fails.
    ++result.games;
    // The cap limits turns, not commands. A game that reaches it without being over is counted in
    // games but not in finished.
    while (turns < options.turnCap) {
      if (driver.session().Over()) {
        ++result.finished;
        break;
      }
      const int before = driver.session().State().currentPlayer;
      std::string command = player.NextCommand();
      // The command is recorded before it runs, so the replay also contains the one that fails.
      commands.push_back(command);
      ++result.commands;
      std::string error;
      std::string failure;
      // A command the driver refuses counts as a violation too.
      if (!driver.Execute(command, error)) {
        failure = "the driver refused '" + command + "': " + error;
      } else {
        failure = CheckInvariants(driver.session());
        // The undo comparison runs only when the invariants held. It is also what records the
        // state after an ordinary command.
        if (failure.empty() && undoCheck) failure = undoCheck->After(command);
      }
      if (!failure.empty()) {
        ++result.violations;
        // The file name carries the run seed and the game index, so runs with different seeds do
        // not overwrite each other's replays.
        const std::string path = options.replayDirectory + "/zembaron-violation-" +
                                 std::to_string(options.seed) + "-" + std::to_string(game) + ".zs";
        WriteReplay(path, seed, commands, failure);
        out << "violation in game " << game << " after " << commands.size() << " commands: " << failure
            << "\nreplay: zembaron-cli --check " << path << "\n";
        // The failing game's turns are added before the early return, so the tallies stay
        // complete.
        result.turns += turns;
        return result;
      }
      // A turn is counted only when the current player changes. Commands within one player's turn
      // do not count.
      if (driver.session().State().currentPlayer != before) ++turns;
    }
    result.turns += turns;
  }
  return result;
}

}  // namespace zi::cli

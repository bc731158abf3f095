/*
 * Checks after a command that the game state and the screen agree and keep the game's rules, and
 * answers the first rule broken as text, or "" when all hold. A Checker binds the session together
 * with its state and screen. It runs the board checks first and stops there if they fail or while
 * the game is still in setup; otherwise it goes on to players, money, turn, deck and menu in that
 * order. Expect keeps only the first failure, so later checks still run but cannot overwrite it.
 * CheckInvariants builds a new Checker for each call, so no failure carries over between commands.
 */
#include "cli/invariants.h"

#include <array>
#include <sstream>


namespace zi::cli {
namespace {

class Checker {
 public:
  // Holds references into the session, so a Checker must not outlive it.
  explicit Checker(const Session& session)
      : session_(session), s_(session.State()), ui_(session.Ui()) {}

  std::string Run() {
    Board();
    // The remaining checks run only on a board that passed.
    if (!failure_.empty()) return failure_;
    if (s_.phase == Phase::Setup) return failure_;  // the rest is about a game in play
    Players();
    Money();
    Turn();
    Deck();
    Menu();
    return failure_;
  }

 private:
  // Runs hundreds of times after every command and almost always holds: the holding path is
  // one inline test, and the report is written only for the first failure.
  template <typename... Parts>
  void Expect(bool ok, const Parts&... parts) {
    // The caller still evaluates the parts on every call; only their formatting is deferred to the
    // first failure.
    if (!ok && failure_.empty()) Fail(parts...);
  }

  template <typename... Parts>
  [[gnu::noinline, gnu::cold]] void Fail(const Parts&... parts) {
    // A left fold streams every part in order, so numbers and text mix freely in one report.
    std::ostringstream out;
    (out << ... << parts);
    failure_ = out.str();
  }

  // Seat 0 and seats past playerCount are never in the game.
  bool InGame(int p) const { return p >= 1 && p <= s_.playerCount && s_.bankrupt[p] == 0; }

  void Board() {
    // A move left set up or a running timer means the command did not finish its walk.
    Expect(!s_.moving && ui_.Timer1.interval == 0, "a move is still set up or running after the command");
    for (int sq = 1; sq <= kSquareCount; ++sq) {
      const int owner = s_.owner[sq];
      if (!HasFlag(sq)) {
        // A square without a flag must stay the bank's, unmortgaged and unbuilt.
        Expect(owner == kBank && s_.mortgaged[sq] == 0 && s_.buildings[sq] == 0, "square ", sq,
               " is no property but has owner ", owner, " and mortgage flag ", s_.mortgaged[sq]);
        continue;
      }
      Expect(owner >= 0 && owner <= s_.playerCount, "square ", sq, " has owner ", owner);
      Expect(owner == kBank || s_.bankrupt[owner] == 0, "square ", sq, " belongs to bankrupt player ", owner);
      Expect(s_.mortgaged[sq] == 0 || s_.mortgaged[sq] == 1, "square ", sq, " has mortgage flag ",
             s_.mortgaged[sq]);
      // Five buildings is the hotel, the most a square holds.
      Expect(s_.buildings[sq] >= 0 && s_.buildings[sq] <= 5, "square ", sq, " has ",
             s_.buildings[sq], " buildings");
      if (s_.buildings[sq] > 0) {
        Expect(IsCountry(sq), "square ", sq, " carries buildings but is no country");
        // Only players 1 to 4 may carry buildings, not the bank.
        Expect(owner >= 1 && owner <= 4, "square ", sq, " carries buildings but no player owns it");
        Expect(s_.mortgaged[sq] == 0, "square ", sq, " is mortgaged with buildings on it");
      }
    }
    // The offer marker must sit on a bank square exactly where the last walk ended. `walker` is
    // tested before it indexes `position`.
    if (const int offer = s_.offerSquare; offer != 0) {
      const int walker = session_.LastWalk().player;
      Expect(HasFlag(offer) && s_.owner[offer] == kBank, "square ", offer, " is on offer but not the bank's");
      Expect(walker >= 1 && s_.position[walker] == offer, "the offer is on square ", offer,
             ", not where the last move ended");
    }
  }

  void Players() {
    for (int p = 1; p <= s_.playerCount; ++p) {
      const PlayerPanel& panel = ui_.Picture1[p];
      Expect(s_.position[p] >= 1 && s_.position[p] <= kSquareCount, "player ", p, " stands on square ",
             s_.position[p]);
      Expect(s_.jailTurns[p] >= 0 && s_.jailTurns[p] <= 4, "player ", p, " has jail counter ",
             s_.jailTurns[p]);
      Expect(s_.jailCard[p] == 0 || s_.jailCard[p] == 1, "player ", p, " has jail card ", s_.jailCard[p]);
      // The panel shows nothing at counter 0, and "# " with the counter less one otherwise:
      // counter 3 shows "# 2".
      const std::string jail = s_.jailTurns[p] < 1 ? "" : "# " + std::to_string(s_.jailTurns[p] - 1);
      Expect(panel.jaile == jail, "player ", p, "'s jail text is '", panel.jaile, "', not '", jail, "'");
      Expect(panel.visible, "player ", p, "'s panel is hidden during the game");
      if (s_.bankrupt[p] == 0 && s_.jailTurns[p] > 0) {
        // Every solvent prisoner stands on square 11.
        Expect(s_.position[p] == 11, "player ", p, " is in jail but stands on square ", s_.position[p]);
      }
      // Counter 1 is allowed only for the player on turn, with Next still shown.
      if (s_.bankrupt[p] == 0 && s_.jailTurns[p] == 1 && IsPlaying()) {
        // A finished jail time is left before the turn can pass.
        Expect(p == s_.currentPlayer && ui_.cmdNext.visible, "player ", p,
               "'s jail time is over while the turn has gone on");
      }
      // A bankrupt player must hold no cash or capital and have a disabled panel and a hidden
      // token. The `continue` skips the token-place test.
      if (s_.bankrupt[p] != 0) {
        Expect(s_.cash[p] == 0 && s_.capital[p] == 0, "bankrupt player ", p, " has cash ", s_.cash[p],
               " and capital ", s_.capital[p]);
        Expect(!panel.enabled, "bankrupt player ", p, "'s panel is enabled");
        // Token controls are indexed from zero, so player `p` has token `p - 1`.
        Expect(!ui_.Igracx[p - 1].visible, "bankrupt player ", p, "'s token is shown");
        continue;
      }
      Expect(ui_.Igracx[p - 1].visible, "player ", p, "'s token is hidden");
      const int sq = s_.position[p];
      // The token's corner plus the anchor offset must land on the board's coordinates for that
      // player on that square.
      Expect(ui_.Igracx[p - 1].left + zi::kTokenAnchorX == zi::Board().tokenX[p][sq] &&
                 ui_.Igracx[p - 1].top + zi::kTokenAnchorY == zi::Board().tokenY[p][sq],
             "player ", p, "'s token is not on its place on square ", sq);
    }
  }

  void Money() {
    for (int p = 1; p <= s_.playerCount; ++p) {
      Expect(s_.cash[p] >= 0, "player ", p, " has cash ", s_.cash[p]);
      // `debt[c][p]` is what debtor `p` owes creditor `c`; `c` runs over every seat up to
      // kMaxPlayers.
      for (int c = 0; c <= kMaxPlayers; ++c) {
        Expect(s_.debt[c][p] >= 0, "player ", p, " owes ", c, " ", s_.debt[c][p]);
        // Debts arise only on the debtor's turn, and the turn cannot pass while they stand.
        if (s_.debt[c][p] > 0 && InGame(p) && s_.bankrupt[c] == 0 && IsPlaying()) {
          Expect(p == s_.currentPlayer, "player ", p, " owes ", c, " ", s_.debt[c][p],
                 " while player ", s_.currentPlayer, " has the turn");
        }
      }
      if (!InGame(p)) continue;
      // Capital is cash, plus half the price of each unmortgaged owned square, plus half the house
      // cost per building. Cash 100, price 350 and two buildings at 200 give 100 + 175 + 200 =
      // 475, since the halves are integer divisions.
      zi::Money worth = s_.cash[p];
      for (int sq = 1; sq <= kSquareCount; ++sq) {
        if (s_.owner[sq] != p) continue;
        if (s_.mortgaged[sq] == 0) worth += zi::Board().price[sq] / 2;
        worth += s_.buildings[sq] * (zi::Board().houseCost[sq] / 2);
      }
      Expect(s_.capital[p] == worth, "player ", p, " has capital ", s_.capital[p], " but is worth ", worth);
      Expect(ui_.Picture1[p].kapital == MoneyText(s_.capital[p]), "player ", p, "'s panel shows '",
             ui_.Picture1[p].kapital, "' for capital ", s_.capital[p]);
    }
  }

  bool IsPlaying() const { return s_.phase == Phase::Playing; }

  void Turn() {
    // Counts drive the end-of-game test: a stopped game needs one player with capital or fewer
    // than two solvent.
    int withCapital = 0;
    int active = 0;
    for (int p = 1; p <= s_.playerCount; ++p) {
      withCapital += s_.capital[p] > 0;
      active += s_.bankrupt[p] == 0;
    }
    if (IsPlaying()) {
      // In play exactly one of Roll and Next is shown; the same test is repeated further down.
      Expect(ui_.cmdRoll.visible != ui_.cmdNext.visible, "Roll and Next are both shown");
      Expect(InGame(s_.currentPlayer), "the turn is with player ", s_.currentPlayer,
             ", who is not in the game");
      Expect(ui_.cmdRoll.enabled && ui_.cmdNext.enabled, "the main buttons are disabled at rest");
      Expect(s_.rollCount >= 0 && s_.rollCount <= 3, "roll count ", s_.rollCount);
      Expect(s_.diceTotal >= 0 && s_.diceTotal <= 12, "dice total ", s_.diceTotal);
      // GO money still marked Due means a pass of GO was not paid out.
      Expect(s_.goMoney != GoMoney::Due, "the 200 for passing GO is still due at rest");
      Expect(s_.moveDirection >= -1 && s_.moveDirection <= 1, "move direction ", s_.moveDirection);
      Expect(ui_.cmdRoll.visible != ui_.cmdNext.visible, "Roll and Next disagree with the game in play");
    } else {
      Expect(!ui_.cmdRoll.visible && !ui_.cmdNext.visible, "Roll or Next is shown after the end");
      Expect(withCapital == 1 || active < 2, "the game stopped with ", withCapital,
             " players holding capital and ", active, " not bankrupt");
      for (int p = 1; p <= s_.playerCount; ++p) {
        Expect(!ui_.Picture1[p].enabled, "player ", p, "'s panel is enabled after the end");
      }
    }
  }

  void Deck() {
    // Each card from 1 to kCardCount must appear exactly once. Only in-range cards are marked, so
    // a bad card cannot index past `seen`.
    std::array<bool, kCardCount + 1> seen{};
    for (int i = 1; i <= kCardCount; ++i) {
      const int card = s_.cardDeck[i];
      Expect(card >= 1 && card <= kCardCount && !seen[card], "the deck is no permutation of 1..28");
      if (card >= 1 && card <= kCardCount) seen[card] = true;
    }
  }

  void Menu() {
    // The menu flag must match its panel's visibility; the rest is checked only when it is open.
    Expect(s_.menuOpen == ui_.Posao_podloga.visible, "the menu's state and its panel disagree");
    if (!s_.menuOpen) return;
    const int m = s_.menuPlayer;
    Expect(ui_.Gotovina_l.text == MoneyText(s_.cash[m]), "the menu shows cash '", ui_.Gotovina_l.text,
           "' for player ", m, " with ", s_.cash[m]);
    zi::Money owed = 0;
    // The debt label sums what the menu player owes to each creditor that is not bankrupt, the
    // seat-0 entry included.
    for (int c = 0; c <= s_.playerCount; ++c) {
      if (s_.bankrupt[c] == 0) owed += s_.debt[c][m];
    }
    Expect(ui_.Dug_l.text == MoneyText(owed), "the menu shows debt '", ui_.Dug_l.text, "' for player ",
           m, " who owes ", owed);
    // The pickable squares are refreshed whenever anything that decides them changes.
    for (int sq = 2; sq <= kSquareCount; ++sq) {
      Expect((s_.selectable[sq] == 1) == Pickable(s_, sq, m), "square ", sq, " is ",
             s_.selectable[sq] == 1 ? "" : "not ", "pickable in player ", m, "'s open menu");
    }
    const int k = s_.pickedSquare;
    if (k != 0) {
      // The picked square's label must resolve back, by name, to the same square.
      Expect(FindSquareByName(s_, ui_.Odabir_terena.text, 1) == k, "the picked square ", k,
             " is not the one its label names");
    }
    // None of options 1 to 4 may be enabled while nothing is picked.
    for (int o = 1; o <= 4; ++o) {
      Expect(k != 0 || !ui_.Posao_op[o].enabled, "option ", o, " is offered with no square picked");
    }
  }

  const Session& session_;
  const GameState& s_;
  const Screen& ui_;
  std::string failure_;
};

}  // namespace

// One Checker per call, so each check starts with no failure recorded.
std::string CheckInvariants(const Session& session) { return Checker(session).Run(); }

}  // namespace zi::cli

#pragma once
// Every variable of a running game: the facts the rules decide from. The screen model is
// written from them and never read back by a rule.
#include <array>
#include <cstdint>
#include <string>

#include "model/square_table.h"

namespace zi {

// Money needs more than 16 bits; 64 keeps every sum exact.
using Money = std::int64_t;

constexpr Money kGoSalary = 200;  // for landing on or passing GO
constexpr Money kJailFine = 50;   // to leave jail without doubles or a card
// A player sent to jail: the roll that sends him, then three more before he must leave.
constexpr int kJailTurns = 4;
// Two dice of six faces.
constexpr int kDieFaces = 6;

constexpr int kCardCount = 28;

// The letters a player's name holds, and the characters of the menu's amount.
inline constexpr int kNameBoxLength = 8;
inline constexpr int kAmountBoxLength = 5;
// The key the amount box takes for backspace.
inline constexpr int kAmountBackspace = 8;

// Index 0 of every per-player row is the bank; an owner is the bank or a player 1..4.
using PlayerId = std::int16_t;
constexpr PlayerId kBank = 0;

enum class Phase : std::int8_t { Setup, Playing, Over };
enum class RuleSet : std::int8_t { Own, Classic };

// The menu's six options, numbered as on the menu.
enum class Option : std::int8_t { None = 0, Buy = 1, Build, Sell, Mortgage, Bankrupt, LeaveJail };
constexpr int kOptionCount = 6;

// How far the player has got with the name boxes: typing in one, once it has the focus, keeps
// the names from being rewritten when the language changes.
enum class NameEdit : std::int8_t { Untouched, Focused, Typed };

// The 200 for passing GO on a walk that wraps round the board.
enum class GoMoney : std::int8_t { None, Due, Paid };

struct GameState {
  // Per square 1..40.
  std::array<PlayerId, kSquareCount + 1> owner{};
  SquareRow mortgaged{};
  SquareRow buildings{};
  SquareRow selectable{};
  int offerSquare = 0;  // the bank's square the current player stopped on; 0 for none
  std::array<std::string, kSquareCount + 1> squareName;  // in the current language

  // Per player 1..4; in cash, capital, debt and bankrupt index 0 is the bank.
  Row<5> position{};
  std::array<Money, 5> cash{};
  std::array<Money, 5> capital{};
  Row<5> bankrupt{};
  Row<5> jailTurns{};
  Row<5> jailCard{};
  Row<5> stepSquare{};
  Row<5> tokenCurX{};
  Row<5> tokenCurY{};
  std::array<std::array<Money, 5>, 5> debt{};  // [creditor][debtor]
  std::array<std::string, 5> playerName{};     // as the panels show it, with its leading blank
  std::array<std::string, 5> nameBox{};        // the set-up panel's name boxes

  Phase phase = Phase::Setup;
  bool startUpDone = false;  // the window has been shown once
  RuleSet rules = RuleSet::Own;
  Language language = Language::English;
  int languageIndex = -1;  // the language list's entry; -1 while none is picked
  NameEdit nameEdit = NameEdit::Untouched;
  std::int16_t playerCount = 0;
  std::int16_t currentPlayer = 0;
  std::int16_t diceTotal = 0;
  GoMoney goMoney = GoMoney::None;
  std::int16_t rollCount = 0;
  std::int16_t moveDirection = 0;
  std::int16_t moveAxis = 0;
  bool moving = false;  // a move is set up or walking
  std::int16_t infoSquare = 0;
  std::array<std::int16_t, kCardCount + 1> cardDeck{};  // entry 1 is the top card
  std::string message;

  // What the players may do now, as the rules decided it; the screen shows it.
  // The panels open their players' menus: not before the first walk of a game has ended, never
  // while a token walks, not once the game is over.
  bool panelsLive = false;
  bool walkBegun = false;  // a move's walk has begun: its wait before the first frame is over
  bool rollsDone = false;  // the turn's dice are thrown: Next is offered instead of Roll
  bool helpShown = false;
  std::array<std::int16_t, 2> diceShown{};  // the faces beside the board; 0 for none

  // The player's menu.
  bool menuOpen = false;
  std::int16_t menuPlayer = 0;  // 0 until a menu has been opened
  int pickedSquare = 0;
  Option chosenOption = Option::None;
  // The options that may be chosen, 1..6; all of them until a menu has first been opened.
  std::array<bool, kOptionCount + 1> offered{true, true, true, true, true, true, true};
  bool buyUnmortgages = false;  // the first option takes the picked square out of mortgage
  bool amountShown = true;      // the amount box
  bool amountEditable = true;
  std::string amountText;
  // The square the menu's player has just built on, while his menu, open again after it,
  // has nothing else picked; 0 for none.
  int builtSquare = 0;
  Money menuCash = 0;  // the figures the menu showed when it opened
  Money menuDebt = 0;

  GameState() { squareName.fill(std::string(kNameLength, '\0')); }
  bool operator==(const GameState&) const = default;
};

// Nobody owns it and nobody has been offered it.
inline bool IsFree(const GameState& s, int square) {
  return HasFlag(square) && s.owner[square] == kBank && s.offerSquare != square;
}

// The first square from `first` up to 40 whose trimmed name equals the trimmed label text;
// 0 when none does.
int FindSquareByName(const GameState& s, std::string_view labelText, int first);

// The dice total the GO rules compare with: a wrap round the board stands in for it with 0
// while the 200 is due and -1 once paid, so that passing GO pays once.
int GoReference(const GameState& s);

// The game is over when one player alone has capital left, or when fewer than two players
// are still in it.
bool OnePlayerLeft(const GameState& s);

// The player still in the game with the most capital, the first of them on a tie: the winner
// once the game is over.
int Leader(const GameState& s);

}  // namespace zi

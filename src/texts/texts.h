#pragma once
// Every text the game shows, as an English/Croatian pair. The language in force picks one side
// at the moment a text is shown, so a later switch never leaves a mixed screen behind.
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zi {

enum class Language : signed char { English = 0, Croatian = 1 };

enum class Text : int {
  // Captions and fixed labels of the window.
  CmdNewGame,
  CmdHelp,
  CmdRoll,
  CmdNext,
  Greeting,
  TwoPlayers,
  ThreePlayers,
  FourPlayers,
  ClassicRules,
  TipPlayersMenu,
  TipTotalCapital,
  TipInJail,
  MenuCash,
  MenuDebt,
  MenuChooseBusiness,
  MenuOnProperty,
  OpBuyProperty,
  OpBuyBuilding,
  OpSellBuilding,
  OpMortgage,
  OpBankrupt,
  OpExitJail,
  OpUnmortgage,
  UtilityRentLine,
  TransportFacility,
  TransportRents,
  TransportDepend,
  TransportFor1,
  TransportFor2,
  TransportFor3,
  TransportFor4,
  CountryRents,
  CountryProperty,
  CountryGroup,
  CountryHouse1,
  CountryHouses2,
  CountryHouses3,
  CountryHouses4,
  CountryHotel,
  CountryCost,
  CostProperty,
  CostHouse,
  CostHotel,
  HelpPiece1,
  HelpPiece2,
  HelpPiece3,
  HelpPiece4,
  HelpPiece5,
  DefaultPlayerName,  // followed by the player's number
  HomePageLink,
  // The game menu, and opening and saving games.
  MenuGame,
  MenuUndo,
  MenuRedo,
  MenuSaveCopy,
  MenuOpen,
  MenuQuit,
  FileFilter,
  SaveTitle,
  OpenTitle,
  SaveFailed,
  OpenFailed,
  OpenFailedAt,
  // The file dialogs: a saved game's type, as the desktop names it where the game is installed.
  SavedGameType,
  // Messages on the message line.
  MsgPayDebts,
  MsgPassedGo,
  MsgThreeDoubles,
  MsgMustLeaveJail,
  MsgPoliceman,
  MsgPropertyTax,
  MsgLuxuryTax,
  MsgCountryRent,
  MsgTransportRent,
  MsgUtilityRent,
  Card1,
  Card2,  // also card 18
  Card3,
  Card4,
  Card5,
  Card6,
  Card7,  // also card 28
  Card8,
  Card9,  // also card 26
  Card10,
  Card11,  // also card 22
  Card12,
  Card13,
  Card14,
  Card15,
  Card16,
  Card17,
  Card19,
  Card20,
  Card21,
  Card23,
  Card24,
  Card25,
  Card27,
  // The game log: one line per event of the story; {name} is the player it happened to.
  LogNewGame,
  LogGameStartedOwn,
  LogGameStartedClassic,
  LogTurn,
  LogRolled,
  LogRolledDoubles,
  LogStayedInJail,
  LogWalked,
  LogWalkedBack,
  LogPassedGo,
  LogLandedOnFree,
  LogNoRentMortgaged,
  LogRentPaid,
  LogRentOwed,
  LogTaxPaid,
  LogTaxOwed,
  LogCardDrawn,
  LogCardPaid,
  LogCardOwed,
  LogCardCollected,
  LogJailCardKept,
  LogJailByPoliceman,
  LogJailByThreeDoubles,
  LogJailByCard,
  LogJailLeftDoubles,
  LogJailLeftPaid,
  LogJailLeftCard,
  LogBoughtFromBank,
  LogBoughtFromPlayer,
  LogPurchaseRefused,
  LogUnmortgaged,
  LogBuiltHouse,
  LogBuiltHotel,
  LogSoldHouse,
  LogSoldHotel,
  LogMortgaged,
  LogDebtPaidToPlayer,
  LogDebtPaidToBank,
  LogDebtOpenToPlayer,
  LogDebtOpenToBank,
  LogBankrupt,
  LogBankruptWithSquares,
  LogCreditorPaid,
  LogDebtLapsedToBank,
  LogDebtLapsedToPlayer,
  LogCapitals,
  LogGameOver,
  // Names in the log of the squares that have none on the board.
  SquareGo,
  SquareCard,
  SquarePropertyTax,
  SquareLuxuryTax,
  SquareJail,
  SquareFreeParking,
  SquarePoliceman,
  // The game log, the standings and the players' panels.
  LogWindowTitle,
  LogTabEvents,
  LogTabCapital,
  LogCopy,
  LogAxisTurn,
  LogAxisCapital,
  MenuGameLog,
  StandingsTitle,
  StandingsPlace,
  StandingsPlayer,
  StandingsCapital,
  StandingsOut,
  StandingsBankruptInTurn,
  PanelOnTurn,
  PanelOwesPlayer,
  PanelOwesBank,
  PanelBankrupt,
  // Keys, as the game menu lists them.
  MenuKeys,
  KeyRollOrNext,
  KeyPlayerMenu,
  KeyCloseMenu,
  KeyHelp,
  // The tag on a debtor's panel, with all he owes.
  PanelOwesTotal,
  // The space bar's name on its keycap in the game menu.
  KeySpace,
  // The game menu's window size, rules and about box.
  MenuSize,
  MenuSizeStep,
  MenuRules,
  MenuAbout,
  AboutText,
  // The game menu's sound switch.
  MenuSound,
  LogChartEmpty,
  JournalNotKept,
  JournalNotKeptHere,
  // A saved game's line that the game refused, and what each line asks for.
  LoadRefused,
  AskPlayers,
  AskName,
  AskRules,
  AskLanguage,
  AskStart,
  AskNewGame,
  AskHelp,
  AskCloseHelp,
  AskRoll,
  AskNext,
  AskPanel,
  AskFlag,
  AskOption,
  AskAmount,
  AskOk,
  // The end of the game on the board, and what an undo or a redo did.
  PanelWinner,
  PanelWinnerTip,
  StandingsWinner,
  Undone,
  Redone,
  AskCloseMenu,
  // Why a saved game or a line of a script is refused, in the game's language: the window and
  // the text driver say the same. Command names and their words stay as written.
  BadPlayerCount,
  BadPlayer,
  BadSquare,
  BadOption,
  BadCard,
  BadDie,
  TakesOneArgument,
  TakesArguments,
  NameTakesPlayerAndText,
  BadRules,
  BadLanguage,
  NoFlag,
  CardTwice,
  BadSeed,
  BadStartLanguage,
  UnknownCommand,
  NotUtf8,
  FileEmpty,
  NotSavedGame,
  SavedByNewer,
  UnfinishedTail,
  LineTooLong,
  UndoInSavedGame,
  DeckOutOfPlace,
  TooManyActions,
  NameControls,
  NameDirectionMarks,
  NameTooLong,
  StartLanguageTooLate,
  SavedGameTooLarge,
  // Why the game in play is not kept for the next start, what stands where a file should, and
  // what became of a kept game that could not be resumed.
  NotKeptNoFolder,
  NotKeptFolderNotMade,
  NotKeptLockNotAFile,
  NotKeptLockHeld,
  NotKeptLockFailed,
  NotKeptWriteFailed,
  NotKeptNotSetAside,
  NotKeptNoPrevious,
  FileKindFolder,
  FileKindFifo,
  FileKindSocket,
  FileKindDevice,
  FileKindLink,
  FileKindOther,
  KeptGameSetAside,
  KeptGameLineReason,
  // Why a file named to open is not read at all.
  GameFileMissing,
  GameFileNotRegular,
  // Moves in one click, beside the menu.
  BuyInOneClick,
  BuildAgainInOneClick,
  BuildHotelInOneClick,
  Count
};

struct TextPair {
  std::string_view en;
  std::string_view hr;
};

// The pair of one text; placeholders are written {name}.
const TextPair& TextEntry(Text id);

// One side of a text.
std::string_view Tr(Text id, Language language);

using TextArg = std::pair<std::string_view, std::string_view>;

// Tr() with every {key} replaced by its value; unknown keys are left as they stand.
std::string Format(Text id, Language language, std::initializer_list<TextArg> args);

// Where a formatted text says one of its values: the first byte and the length, in bytes.
struct TextSpan {
  std::size_t at = 0;
  std::size_t length = 0;
  bool operator==(const TextSpan&) const = default;
};
struct MarkedText {
  std::string text;
  std::optional<TextSpan> marked;  // none when the text does not say it
};
// Format() that also answers where the value of `marked` landed, the last place it did: a front
// end can set it apart without searching the words for it.
MarkedText FormatMarked(Text id, Language language, std::initializer_list<TextArg> args,
                        std::string_view marked);

// A text with its values, to be said later in whichever language is in force then: a reason
// found in one place and told by several front ends. A value may itself be a text of the table.
struct Reason {
  Text text = Text::Count;  // Count: no reason
  std::vector<std::pair<std::string, std::string>> values;
  std::vector<std::pair<std::string, Text>> texts;
  std::string In(Language language) const;
  bool operator==(const Reason&) const = default;
};

}  // namespace zi

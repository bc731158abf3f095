#pragma once
// The game's command language: one line per command, what a player does at the window plus the
// replay controls (the dice, the deck, undo and redo). Scripts of the text driver and the
// journals of games are written in it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "session/action.h"
#include "texts/texts.h"

namespace zi {

inline constexpr std::string_view kJournalHeader = "# Zembaron INT game, format 1";
// How every saved game's first line begins, whatever its format's number.
inline constexpr std::string_view kSavedGameFamily = "# Zembaron INT game, format ";
// Skipped at the start of a script or a saved game, where an editor may have put it.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// No game comes near this; a larger file is no saved game, and is not read further.
inline constexpr std::size_t kMaxSavedGameBytes = 8 * 1024 * 1024;

// The part of a saved game that is replayed: without a byte-order mark at its start, and up to
// its last newline (a last line without one was being written when the program ended).
std::string_view SavedGameLines(std::string_view text);

struct Command {
  enum class Kind { Blank, Act, Dice, Deck, Seed, Show, Undo, Redo, Boot };
  Kind kind = Kind::Blank;  // Blank: an empty line or a comment
  Action action;
  std::array<int, 2> dice{};
  std::array<std::int16_t, kCardCount + 1> deck{};
  std::uint64_t seed = 0;
  int language = 0;  // Boot: the language the game starts up in
  std::string key;  // show's key; empty for the whole state
};

// Reads one line. On bad input answers false with `error` set, in English or as a reason to be
// said in the game's language.
bool ParseCommand(std::string_view line, Command& command, std::string& error);
bool ParseCommand(std::string_view line, Command& command, Reason& error);

// The line that does `action`; empty for an action no command stands for (a name box taking
// the focus, which changes nothing a later command could see).
std::string CommandText(const Action& action);

// What a line of a command asks for, in words a player understands: "roll the dice".
Text AskOf(const Action& action);

// At most `maxChars` characters of `input` for quoting in a message, with "..." when cut:
// control characters, DEL, the C1 controls and bytes that are not UTF-8 are written as \xNN
// (\t, \r and \n by name), the marks that turn the direction of text and the line and
// paragraph separators as \uNNNN, so nothing from the input reaches the terminal as a control
// or turns a line around. Every text from outside (names, file names, a file's words) goes
// through it before it is printed.
std::string EscapeForMessage(std::string_view input, std::size_t maxChars = 40);

// `input` without any character EscapeForMessage would escape: what a name box keeps of what is
// typed or pasted into it.
std::string WithoutControls(std::string_view input);

}  // namespace zi

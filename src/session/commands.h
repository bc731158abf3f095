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

// Reads one line. On bad input answers false with `error` set.
bool ParseCommand(std::string_view line, Command& command, std::string& error);

// The line that does `action`; empty for an action no command stands for (a name box taking
// the focus, which changes nothing a later command could see).
std::string CommandText(const Action& action);

// What a line of a command asks for, in words a player understands: "roll the dice".
Text AskOf(const Action& action);

// At most `maxChars` characters of `input` for quoting in a message, with "..." when cut:
// control characters, DEL, the C1 controls and bytes that are not UTF-8 are written as \xNN
// (\t, \r and \n by name), so nothing from the input reaches the terminal as a control.
std::string EscapeForMessage(std::string_view input, std::size_t maxChars = 40);

}  // namespace zi

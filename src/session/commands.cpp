/*
 * Reads one line of the command language into a Command, and writes an Action back as a line.
 * ParseCommand splits the line into blank-separated words, passes over blank and comment lines,
 * checks UTF-8, then looks the first word up in the action table, falling back to the replay
 * controls. Any bad input throws BadInput from Fail, and ParseCommand catches it and answers with
 * its Reason. CommandWriter writes each action in the form its builder reads. EscapeForMessage and
 * WithoutControls walk text one UTF-8 character at a time through the same Escaped, so what a
 * message escapes is what a name box drops.
 */
#include "session/commands.h"

#include <charconv>
#include <vector>

#include "session/setup.h"

namespace zi {
namespace {

// The words of a line and the line itself, for a command's parser.
struct Line {
  std::vector<std::string_view> words;
  // The whole line, with a trailing '\r' already cut, for builders that take the rest of it as
  // typed, blanks included.
  std::string_view text;
};

// Byte count of the UTF-8 character at the start of `text`, or 0 when it is not well formed: a bad
// lead byte, too few bytes left, a byte that is no continuation, or the overlong, surrogate and
// past-U+10FFFF forms seen in the second byte. `text` must not be empty. Example: C3 A9 gives 2,
// C3 28 gives 0.
std::size_t Utf8Length(std::string_view text) {
  const auto c = static_cast<unsigned char>(text[0]);
  std::size_t length = 0;
  if (c < 0x80) return 1;
  if (c >= 0xC2 && c <= 0xDF)
    length = 2;
  else if (c >= 0xE0 && c <= 0xEF)
    length = 3;
  else if (c >= 0xF0 && c <= 0xF4)
    length = 4;
  else
    return 0;
  if (text.size() < length) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((static_cast<unsigned char>(text[k]) & 0xC0) != 0x80) return 0;
  }
  const auto c1 = static_cast<unsigned char>(text[1]);
  if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 >= 0xA0) || (c == 0xF0 && c1 < 0x90) ||
      (c == 0xF4 && c1 >= 0x90)) {
    return 0;
  }
  return length;
}

// Appends `byte` as \xNN with two lower-case hex digits; five bytes hold those four characters and
// the null.
void AppendHex(std::string& out, unsigned char byte) {
  char hex[5];
  std::snprintf(hex, sizeof hex, "\\x%02x", byte);
  out += hex;
}

// Bad input: reported with its line and nothing of the line runs.
struct BadInput {
  Reason reason;
};

// Every parse error leaves through here, and ParseCommand catches it, so a failing line runs
// nothing. `values` fill the message's placeholders.
[[noreturn]] void Fail(Text text, std::vector<std::pair<std::string, std::string>> values = {}) {
  throw BadInput{Reason{text, std::move(values), {}}};
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Only space and tab part words, and runs of them give no empty word: "  a  b " gives {"a", "b"},
// an all-blank line none.
std::vector<std::string_view> SplitWords(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    const std::size_t start = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// Utf8Length's checks over a whole line: false at the first malformed character.
bool ValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    int extra = 0;
    if (c < 0x80) extra = 0;
    else if (c >= 0xC2 && c <= 0xDF) extra = 1;
    else if (c >= 0xE0 && c <= 0xEF) extra = 2;
    else if (c >= 0xF0 && c <= 0xF4) extra = 3;
    else return false;
    // i + extra is the index of the character's last byte, which must lie inside the text, so a
    // character cut short at the end fails.
    if (i + extra >= text.size()) return false;
    for (int k = 1; k <= extra; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    // Overlong three- and four-byte forms, surrogates and code points past U+10FFFF.
    if (extra == 2) {
      const auto c1 = static_cast<unsigned char>(text[i + 1]);
      if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 >= 0xA0)) return false;
    } else if (extra == 3) {
      const auto c1 = static_cast<unsigned char>(text[i + 1]);
      if ((c == 0xF0 && c1 < 0x90) || (c == 0xF4 && c1 >= 0x90)) return false;
    }
    i += static_cast<std::size_t>(extra) + 1;
  }
  return true;
}

// `what` says which number is wrong, from low to high.
int ParseNumber(std::string_view word, int low, int high, Text what) {
  int value = 0;
  // from_chars reads plain decimal with no blanks or '+'; "3x" stops early and fails the end test,
  // and a value past int's range fails with an error. Example for 1..4: "07" gives 7, "5" and "-1"
  // fail.
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc{} || end != word.data() + word.size() || value < low || value > high) {
    // The word comes from the script as typed, so it is escaped before it goes into the message.
    Fail(what, {{"low", std::to_string(low)}, {"high", std::to_string(high)}, {"word", EscapeForMessage(word)}});
  }
  return value;
}

void ExpectArgs(const std::vector<std::string_view>& words, std::size_t count) {
  // The command itself is the first word, so the arguments are one fewer: "dice 3" gives 1 against
  // the 2 dice needs and fails with TakesArguments.
  const std::size_t given = words.size() - 1;
  if (given == count) return;
  Fail(count == 1 ? Text::TakesOneArgument : Text::TakesArguments,
       {{"command", std::string(words[0])}, {"count", std::to_string(count)}, {"given", std::to_string(given)}});
}

// The rest of the line after its first `skip` words and the one blank that follows them.
std::string_view RestAfterWords(std::string_view line, int skip) {
  std::size_t i = 0;
  for (int w = 0; w < skip; ++w) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
  }
  // Only the one blank after the words is dropped: "name 2  Ana" with skip 2 leaves " Ana", its
  // second blank kept as part of the name. Nothing after the words gives an empty rest.
  if (i < line.size()) ++i;
  return line.substr(i);
}

// The amount box's keys as the script writes them: "\b" stands for backspace.
std::string AmountKeys(std::string_view written) {
  std::string keys;
  for (std::size_t i = 0; i < written.size(); ++i) {
    // Example: 12\b3 gives '1', '2', kAmountBackspace, '3'; a backslash before anything else stays
    // a backslash.
    if (written.substr(i, 2) == "\\b") {
      keys += static_cast<char>(kAmountBackspace);
      ++i;
    } else {
      keys += written[i];
    }
  }
  return keys;
}


int Player(const Line& l) { return ParseNumber(l.words[1], 1, kMaxPlayers, Text::BadPlayer); }

// The commands that are a player's action: each builds exactly one.
struct ActionCommand {
  std::string_view name;
  int arguments;  // -1: the rest of the line, checked by the builder
  Action (*build)(const Line&);
};

// Searched in order by the first word. A builder runs after its argument count is checked, so one
// with a fixed count reads its words unchecked. These spellings must match what CommandWriter
// writes, or a journal would not read back.
constexpr ActionCommand kActionCommands[] = {
    {"players", 1, [](const Line& l) -> Action { return act::ChoosePlayers{ParseNumber(l.words[1], 2, 4, Text::BadPlayerCount)}; }},
    {"name", -1,
     [](const Line& l) -> Action {
       // The count is checked here instead: the player is needed, while the name may be empty
       // ("name 2" types an empty name) or hold blanks.
       if (l.words.size() < 2) Fail(Text::NameTakesPlayerAndText);
       return act::TypeName{Player(l), std::string(RestAfterWords(l.text, 2))};
     }},
    {"rules", 1,
     [](const Line& l) -> Action {
       if (l.words[1] != "classic" && l.words[1] != "own") Fail(Text::BadRules);
       return act::SetRules{l.words[1] == "classic" ? RuleSet::Classic : RuleSet::Own};
     }},
    {"language", 1,
     [](const Line& l) -> Action {
       if (l.words[1] != "en" && l.words[1] != "hr") Fail(Text::BadLanguage);
       // The same 1 for hr and 0 for en that CommandWriter writes back.
       return act::ChooseLanguage{l.words[1] == "hr" ? 1 : 0};
     }},
    {"start", 0, [](const Line&) -> Action { return act::PressStart{}; }},
    {"newgame", 0, [](const Line&) -> Action { return act::PressNewGame{}; }},
    {"help", 0, [](const Line&) -> Action { return act::PressHelp{}; }},
    {"closehelp", 0, [](const Line&) -> Action { return act::CloseHelp{}; }},
    {"roll", 0, [](const Line&) -> Action { return act::PressRoll{}; }},
    {"next", 0, [](const Line&) -> Action { return act::PressNext{}; }},
    {"panel", 1, [](const Line& l) -> Action { return act::ClickPanel{Player(l)}; }},
    {"flag", 1,
     [](const Line& l) -> Action {
       const int square = ParseNumber(l.words[1], 1, kSquareCount, Text::BadSquare);
       // A number in range can still be a square without a flag; the message gets both the number
       // and the word as typed.
       if (!HasFlag(square)) {
         Fail(Text::NoFlag, {{"square", std::to_string(square)}, {"word", std::string(l.words[1])}});
       }
       return act::ClickFlag{square};
     }},
    {"option", 1,
     [](const Line& l) -> Action {
       // The number is cast to Option as it stands, the inverse of CommandWriter's
       // static_cast<int>, so an option reads back as the one written.
       return act::ChooseOption{static_cast<Option>(ParseNumber(l.words[1], 1, kOptionCount, Text::BadOption))};
     }},
    {"amount", -1, [](const Line& l) -> Action { return act::TypeAmount{AmountKeys(RestAfterWords(l.text, 1))}; }},
    {"paste", -1, [](const Line& l) -> Action { return act::SetAmount{std::string(RestAfterWords(l.text, 1))}; }},
    {"ok", 0, [](const Line&) -> Action { return act::PressOk{}; }},
    {"closemenu", 0, [](const Line&) -> Action { return act::CloseMenu{}; }},
};

}  // namespace

// Both name-box actions ask for a name and both amount actions for an amount. Every alternative of
// Action needs an overload in Ask, or std::visit does not compile.
Text AskOf(const Action& action) {
  struct Ask {
    Text operator()(const act::ChoosePlayers&) const { return Text::AskPlayers; }
    Text operator()(const act::FocusNameBox&) const { return Text::AskName; }
    Text operator()(const act::TypeName&) const { return Text::AskName; }
    Text operator()(const act::SetRules&) const { return Text::AskRules; }
    Text operator()(const act::ChooseLanguage&) const { return Text::AskLanguage; }
    Text operator()(const act::PressStart&) const { return Text::AskStart; }
    Text operator()(const act::PressNewGame&) const { return Text::AskNewGame; }
    Text operator()(const act::PressHelp&) const { return Text::AskHelp; }
    Text operator()(const act::CloseHelp&) const { return Text::AskCloseHelp; }
    Text operator()(const act::PressRoll&) const { return Text::AskRoll; }
    Text operator()(const act::PressNext&) const { return Text::AskNext; }
    Text operator()(const act::ClickPanel&) const { return Text::AskPanel; }
    Text operator()(const act::ClickFlag&) const { return Text::AskFlag; }
    Text operator()(const act::ChooseOption&) const { return Text::AskOption; }
    Text operator()(const act::TypeAmount&) const { return Text::AskAmount; }
    Text operator()(const act::SetAmount&) const { return Text::AskAmount; }
    Text operator()(const act::PressOk&) const { return Text::AskOk; }
    Text operator()(const act::CloseMenu&) const { return Text::AskCloseMenu; }
  };
  return std::visit(Ask{}, action);
}

namespace {

// Fills slots 1..kCardCount from the words after "deck", slot 0 staying 0; with duplicates
// refused, the kCardCount values in 1..kCardCount are a permutation. With three cards, "deck 2 3
// 1" gives {0, 2, 3, 1} and "deck 2 2 1" fails with CardTwice.
std::array<std::int16_t, kCardCount + 1> ParseDeck(const Line& l) {
  std::array<std::int16_t, kCardCount + 1> deck{};
  std::array<bool, kCardCount + 1> seen{};
  for (int i = 1; i <= kCardCount; ++i) {
    const int card = ParseNumber(l.words[i], 1, kCardCount, Text::BadCard);
    if (seen[card]) Fail(Text::CardTwice, {{"card", std::to_string(card)}});
    seen[card] = true;
    deck[i] = static_cast<std::int16_t>(card);
  }
  return deck;
}

// Decimal into 64 unsigned bits: a minus sign, trailing characters or a value past 2^64 - 1 fail
// with BadSeed.
std::uint64_t ParseSeed(std::string_view word) {
  std::uint64_t seed = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), seed);
  if (error != std::errc{} || end != word.data() + word.size()) {
    Fail(Text::BadSeed);
  }
  return seed;
}


// The replay controls and the other commands that are not a player's action.
void ParseControl(const Line& line, Command& c) {
  const std::string_view command = line.words[0];
  // Each branch checks its count before reading words. On a failure `c` may already hold its kind,
  // but ParseCommand answers false.
  if (command == "seed") {
    ExpectArgs(line.words, 1);
    c.kind = Command::Kind::Seed;
    c.seed = ParseSeed(line.words[1]);
  } else if (command == "dice") {
    ExpectArgs(line.words, 2);
    c.kind = Command::Kind::Dice;
    c.dice[0] = ParseNumber(line.words[1], 1, 6, Text::BadDie);
    c.dice[1] = ParseNumber(line.words[2], 1, 6, Text::BadDie);
  } else if (command == "deck") {
    ExpectArgs(line.words, kCardCount);
    c.kind = Command::Kind::Deck;
    c.deck = ParseDeck(line);
  } else if (command == "show") {
    // show takes no argument or one; more go through ExpectArgs only for its TakesOneArgument
    // message.
    if (line.words.size() > 2) ExpectArgs(line.words, 1);
    c.kind = Command::Kind::Show;
    if (line.words.size() == 2) c.key = std::string(line.words[1]);
  } else if (command == "startlanguage") {
    ExpectArgs(line.words, 1);
    if (line.words[1] != "en" && line.words[1] != "hr") Fail(Text::BadStartLanguage);
    c.kind = Command::Kind::Boot;
    c.language = line.words[1] == "hr" ? 1 : 0;
  } else if (command == "undo" || command == "redo") {
    ExpectArgs(line.words, 0);
    c.kind = command == "undo" ? Command::Kind::Undo : Command::Kind::Redo;
  } else {
    // The unknown word comes from the script, so it is escaped.
    Fail(Text::UnknownCommand, {{"command", EscapeForMessage(command)}});
  }
}

// The amount box's keys as a script writes them, backspace as "\b". Only the keys its filter
// lets through are written: the others never changed the box.
std::string WrittenKeys(std::string_view keys) {
  std::string out;
  for (char k : keys) {
    // Example: keys 1a\b2 are written 1\b2, which AmountKeys turns back into '1',
    // kAmountBackspace, '2'.
    if (k == kAmountBackspace) out += "\\b";
    else if (k >= '0' && k <= '9') out += k;
  }
  return out;
}

std::string Number(const char* command, int n) { return std::string(command) + " " + std::to_string(n); }

struct CommandWriter {
  std::string operator()(const act::ChoosePlayers& a) const { return Number("players", a.count); }
  // Empty: CommandText gives no line for this action.
  std::string operator()(const act::FocusNameBox&) const { return {}; }
  // What the box kept: a journal never holds what no name box can.
  std::string operator()(const act::TypeName& a) const { return Number("name", a.player) + " " + NameBoxText(a.text); }
  std::string operator()(const act::SetRules& a) const {
    return a.rules == RuleSet::Classic ? "rules classic" : "rules own";
  }
  std::string operator()(const act::ChooseLanguage& a) const { return a.index == 1 ? "language hr" : "language en"; }
  std::string operator()(const act::PressStart&) const { return "start"; }
  std::string operator()(const act::PressNewGame&) const { return "newgame"; }
  std::string operator()(const act::PressHelp&) const { return "help"; }
  std::string operator()(const act::CloseHelp&) const { return "closehelp"; }
  std::string operator()(const act::PressRoll&) const { return "roll"; }
  std::string operator()(const act::PressNext&) const { return "next"; }
  std::string operator()(const act::ClickPanel& a) const { return Number("panel", a.player); }
  std::string operator()(const act::ClickFlag& a) const { return Number("flag", a.square); }
  std::string operator()(const act::ChooseOption& a) const { return Number("option", static_cast<int>(a.option)); }
  std::string operator()(const act::TypeAmount& a) const { return "amount " + WrittenKeys(a.keys); }
  std::string operator()(const act::SetAmount& a) const { return "paste " + a.text; }
  std::string operator()(const act::PressOk&) const { return "ok"; }
  std::string operator()(const act::CloseMenu&) const { return "closemenu"; }
};

}  // namespace

bool ParseCommand(std::string_view text, Command& command, Reason& error) {
  // One trailing '\r' is cut, so lines with CRLF endings parse alike.
  if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
  const Line line{SplitWords(text), text};
  // Reset first, so a blank or comment line answers true with kind Blank and nothing left from an
  // earlier line.
  command = Command{};
  // A comment is any line whose first word begins with '#', blanks before it allowed. Blank and
  // comment lines return before the UTF-8 check, so their bytes are never checked.
  if (line.words.empty() || line.words[0].front() == '#') return true;
  try {
    // The whole line must be UTF-8 before any command is read, so no builder sees malformed text.
    if (!ValidUtf8(text)) Fail(Text::NotUtf8);
    for (const ActionCommand& c : kActionCommands) {
      if (c.name != line.words[0]) continue;
      // -1 skips the count check; those builders read the rest of the line themselves.
      if (c.arguments >= 0) ExpectArgs(line.words, static_cast<std::size_t>(c.arguments));
      command.kind = Command::Kind::Act;
      command.action = c.build(line);
      return true;
    }
    ParseControl(line, command);
  } catch (const BadInput& bad) {
    error = bad.reason;
    return false;
  }
  return true;
}

bool ParseCommand(std::string_view line, Command& command, std::string& error) {
  Reason reason;
  if (ParseCommand(line, command, reason)) return true;
  error = reason.In(Language::English);
  return false;
}

std::string CommandText(const Action& action) { return std::visit(CommandWriter{}, action); }

namespace {

// The marks that turn the direction of text (U+200E, U+200F, U+061C, U+202A to U+202E, U+2066 to
// U+2069) and the line and paragraph separators (U+2028, U+2029): shown as they are, they make a
// line say something else, or two lines of one.
bool IsInvisibleControl(char32_t c) {
  return c == 0x200E || c == 0x200F || c == 0x061C || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069) || c == 0x2028 || c == 0x2029;
}

// Code point of a two- or three-byte character already checked by Utf8Length; other lengths give
// 0, which matches neither check in Escaped. Example: C3 A9 gives 0xE9.
char32_t Decode(std::string_view character) {
  const auto b = [&](std::size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(character[k])); };
  if (character.size() == 2) return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
  if (character.size() == 3) return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
  return 0;
}

// How the character at the start of `text` must be written for a message, or empty when it may
// stand as it is; `length` is set to its bytes.
std::string Escaped(std::string_view text, std::size_t& length) {
  const auto c = static_cast<unsigned char>(text[0]);
  // `text` is not empty here: both callers pass it from an index inside their input.
  length = Utf8Length(text);
  if (c == '\t') return "\\t";
  if (c == '\r') return "\\r";
  if (c == '\n') return "\\n";
  std::string out;
  // A byte that begins no well-formed character is written alone and counted as one byte, so the
  // walk moves on to the next: C3 28 becomes \xc3, then '(' as it is.
  if (c < 0x20 || c == 0x7F || length == 0) {
    length = 1;
    AppendHex(out, c);
    return out;
  }
  const char32_t code = Decode(text.substr(0, length));
  // U+0080..U+009F are C2 80..C2 9F, and both bytes are written: U+0085 becomes \xc2\x85.
  if (length == 2 && code >= 0x80 && code <= 0x9F) {
    // The C1 controls: some terminals take these for escape sequences.
    AppendHex(out, c);
    AppendHex(out, static_cast<unsigned char>(text[1]));
  } else if (IsInvisibleControl(code)) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "\\u%04x", static_cast<unsigned>(code));
    out += hex;
  }
  // Empty for every other character: printable ASCII and any well-formed character not caught
  // above.
  return out;
}

}  // namespace

// Each character counts as one toward maxChars, escaped or not and however many bytes it takes.
// The check comes before the next character, so "..." is added only when input is left: with
// maxChars 40, a 40-character input passes whole and a 41-character one is cut after 40.
std::string EscapeForMessage(std::string_view input, std::size_t maxChars) {
  std::string out;
  std::size_t chars = 0;
  for (std::size_t i = 0, length = 0; i < input.size(); i += length, ++chars) {
    if (chars == maxChars) {
      out += "...";
      break;
    }
    // Escaped always sets `length` to 1 or more, so the loop always moves forward.
    const std::string escaped = Escaped(input.substr(i), length);
    if (escaped.empty()) {
      out.append(input.substr(i, length));
    } else {
      out += escaped;
    }
  }
  return out;
}

std::string_view SavedGameLines(std::string_view text) {
  // An editor's byte-order mark is dropped first, so it does not stand before the header line.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  const std::size_t complete = text.rfind('\n');
  // Everything up to and with the last newline, and an empty view when there is none. Example:
  // "a\nb" gives "a\n", dropping the unfinished "b".
  return complete == std::string_view::npos ? std::string_view() : text.substr(0, complete + 1);
}

std::string WithoutControls(std::string_view input) {
  std::string out;
  for (std::size_t i = 0, length = 0; i < input.size(); i += length) {
    // Keeps only what Escaped leaves empty, the same test EscapeForMessage uses; a byte that is no
    // UTF-8 goes alone, so "A" then C3 28 keeps "A(".
    if (Escaped(input.substr(i), length).empty()) out.append(input.substr(i, length));
  }
  return out;
}

}  // namespace zi

#include "cli/driver.h"

#include "cli/invariants.h"
#include "cli/script_reader.h"

#include <charconv>
#include <istream>
#include <ostream>

#include <nlohmann/json.hpp>


namespace zi::cli {
namespace {

// Bad input: reported with its line and nothing of the line runs.
struct BadInput {
  std::string message;
};

[[noreturn]] void Fail(std::string message) { throw BadInput{std::move(message)}; }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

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

int ParseNumber(std::string_view word, int low, int high, std::string_view what) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc{} || end != word.data() + word.size() || value < low || value > high) {
    Fail(std::string(what) + " must be a number from " + std::to_string(low) + " to " +
         std::to_string(high) + ", not '" + EscapeForMessage(word) + "'");
  }
  return value;
}

void ExpectArgs(const std::vector<std::string_view>& words, std::size_t count) {
  const std::size_t given = words.size() - 1;
  if (given == count) return;
  Fail(std::string(words[0]) + " takes " + std::to_string(count) +
       (count == 1 ? " argument" : " arguments") + ", " + std::to_string(given) + " given");
}

// The rest of the line after its first `skip` words and the one blank that follows them.
std::string_view RestAfterWords(std::string_view line, int skip) {
  std::size_t i = 0;
  for (int w = 0; w < skip; ++w) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
  }
  if (i < line.size()) ++i;
  return line.substr(i);
}

// The amount box's keys as the script writes them: "\b" stands for backspace.
std::string AmountKeys(std::string_view written) {
  std::string keys;
  for (std::size_t i = 0; i < written.size(); ++i) {
    if (written.substr(i, 2) == "\\b") {
      keys += static_cast<char>(kAmountBackspace);
      ++i;
    } else {
      keys += written[i];
    }
  }
  return keys;
}

using Line = Driver::Line;

int Player(const Line& l) { return ParseNumber(l.words[1], 1, kMaxPlayers, "the player"); }

// The commands that are a player's action: each builds exactly one.
struct ActionCommand {
  std::string_view name;
  int arguments;  // -1: the rest of the line, checked by the builder
  Action (*build)(const Line&);
};

constexpr ActionCommand kActionCommands[] = {
    {"players", 1, [](const Line& l) -> Action { return act::ChoosePlayers{ParseNumber(l.words[1], 2, 4, "the player count")}; }},
    {"name", -1,
     [](const Line& l) -> Action {
       if (l.words.size() < 2) Fail("name takes a player number and a text");
       return act::TypeName{Player(l), std::string(RestAfterWords(l.text, 2))};
     }},
    {"rules", 1,
     [](const Line& l) -> Action {
       if (l.words[1] != "classic" && l.words[1] != "own") Fail("rules must be 'classic' or 'own'");
       return act::SetRules{l.words[1] == "classic" ? RuleSet::Classic : RuleSet::Own};
     }},
    {"language", 1,
     [](const Line& l) -> Action {
       if (l.words[1] != "en" && l.words[1] != "hr") Fail("language must be 'en' or 'hr'");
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
       const int square = ParseNumber(l.words[1], 1, kSquareCount, "the square");
       if (!HasFlag(square)) {
         Fail("square " + std::to_string(square) + " has no flag Zastava(" + std::string(l.words[1]) + ")");
       }
       return act::ClickFlag{square};
     }},
    {"option", 1,
     [](const Line& l) -> Action {
       return act::ChooseOption{static_cast<Option>(ParseNumber(l.words[1], 1, kOptionCount, "the option"))};
     }},
    {"amount", -1, [](const Line& l) -> Action { return act::TypeAmount{AmountKeys(RestAfterWords(l.text, 1))}; }},
    {"ok", 0, [](const Line&) -> Action { return act::PressOk{}; }},
};

std::array<std::int16_t, kCardCount + 1> ParseDeck(const Line& l) {
  std::array<std::int16_t, kCardCount + 1> deck{};
  std::array<bool, kCardCount + 1> seen{};
  for (int i = 1; i <= kCardCount; ++i) {
    const int card = ParseNumber(l.words[i], 1, kCardCount, "a card");
    if (seen[card]) Fail("deck names card " + std::to_string(card) + " twice");
    seen[card] = true;
    deck[i] = static_cast<std::int16_t>(card);
  }
  return deck;
}

std::uint64_t ParseSeed(std::string_view word) {
  std::uint64_t seed = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), seed);
  if (error != std::errc{} || end != word.data() + word.size()) {
    Fail("seed must be a whole number from 0 to 18446744073709551615");
  }
  return seed;
}

}  // namespace

Driver::Driver(std::ostream& out, std::uint64_t seed)
    : out_(out), owned_(std::make_unique<Session>(settings_, locale_, counter_)), session_(owned_.get()) {
  session_->StartUp(seed);
  session_->ShowWindow();
  // What start-up wrote before the first command is not the script's doing.
  session_->TakeEvents();
}

Driver::Driver(std::ostream& out, Session& session, bool takeEvents)
    : out_(out), session_(&session), takeEvents_(takeEvents) {}

Driver::~Driver() = default;

// Runs every move that is set up, frame by frame without waiting, as the movement timer would.
void Driver::RunPendingMoves() {
  Session& s = *session_;
  while (s.State().moving) {
    s.BeginWalk();
    while (!s.WalkFrame()) {
    }
    Flush();
    const WalkReport& walk = s.LastWalk();
    out_ << "walk: " << walk.from << " -> " << walk.to << ", " << walk.frames << " frames\n";
    s.FinishWalk();
    Flush();
  }
}

void Driver::Flush() {
  if (!takeEvents_) return;
  for (const Event& e : session_->TakeEvents()) {
    if (e.kind == Event::Kind::Beep) {
      out_ << "beep\n";
    } else if (e.kind == Event::Kind::Message) {
      out_ << "message: "
           << nlohmann::json(e.text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
           << '\n';
    }
  }
}

bool Driver::Execute(std::string_view text, std::string& error) {
  if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
  const Line line{SplitWords(text), text};
  if (line.words.empty() || line.words[0].front() == '#') return true;
  try {
    if (!ValidUtf8(text)) Fail("the line is not valid UTF-8 text");
    RunCommand(line);
    Flush();
    RunPendingMoves();
  } catch (const BadInput& bad) {
    error = bad.message;
    return false;
  }
  Flush();
  return true;
}

void Driver::ApplyAction(const Action& action) {
  const ApplyResult result = session_->Apply(action);
  if (result.outcome == Outcome::NotShown) Fail(result.control + " is not shown");
  if (result.outcome == Outcome::Disabled) out_ << "ignored: " << result.control << " is disabled\n";
}

void Driver::Show(const Line& line) {
  if (line.words.size() > 2) ExpectArgs(line.words, 1);
  const std::string_view key = line.words.size() == 2 ? line.words[1] : std::string_view();
  std::string json = StateJson(*session_, key);
  if (json.empty()) Fail("show knows no key '" + EscapeForMessage(key) + "'");
  Flush();
  out_ << json << '\n';
}

void Driver::RunCommand(const Line& line) {
  const std::string_view command = line.words[0];
  for (const ActionCommand& c : kActionCommands) {
    if (c.name != command) continue;
    if (c.arguments >= 0) ExpectArgs(line.words, static_cast<std::size_t>(c.arguments));
    ApplyAction(c.build(line));
    return;
  }
  if (command == "seed") {
    ExpectArgs(line.words, 1);
    session_->Reseed(ParseSeed(line.words[1]));
  } else if (command == "dice") {
    ExpectArgs(line.words, 2);
    const int first = ParseNumber(line.words[1], 1, 6, "a die");
    session_->ForceDice(first, ParseNumber(line.words[2], 1, 6, "a die"));
  } else if (command == "deck") {
    ExpectArgs(line.words, kCardCount);
    session_->StackDeck(ParseDeck(line));
  } else if (command == "show") {
    Show(line);
  } else {
    Fail("unknown command '" + EscapeForMessage(command) + "'");
  }
}

int Driver::Run(std::istream& in, std::ostream& err, bool check) {
  ScriptReader reader(in);
  std::string line;
  int number = 0;
  for (ScriptReader::Status status; (status = reader.Next(line)) != ScriptReader::Status::kEnd;) {
    if (status == ScriptReader::Status::kReadError) {
      out_.flush();
      err << "error: " << reader.ErrorText() << '\n';
      return 2;
    }
    ++number;
    if (status == ScriptReader::Status::kTooLong) {
      out_.flush();
      err << "error: line " << number << ": the line is longer than " << kMaxLineBytes << " bytes\n";
      return 2;
    }
    std::string error;
    if (!Execute(line, error)) {
      out_.flush();
      err << "error: line " << number << ": " << error << '\n';
      return 2;
    }
    if (!check) continue;
    const std::string broken = CheckInvariants(*session_);
    if (!broken.empty()) {
      out_.flush();
      err << "violation: line " << number << ": " << broken << '\n';
      return 1;
    }
  }
  return 0;
}

}  // namespace zi::cli

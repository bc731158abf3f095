#include "cli/driver.h"

#include "cli/invariants.h"
#include "cli/script_reader.h"

#include <charconv>
#include <istream>
#include <ostream>

#include <nlohmann/json.hpp>

#include "business/menu.h"
#include "engine/movement.h"
#include "engine/turn.h"
#include "model/language.h"
#include "model/setup.h"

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

void RequireShown(bool shown, std::string_view control) {
  if (!shown) Fail(std::string(control) + " is not shown");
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

}  // namespace

Driver::Driver(std::ostream& out, std::uint64_t seed)
    : out_(out), owned_(std::make_unique<Game>(settings_, locale_, counter_)), game_(owned_.get()) {
  StartUp(*game_, seed);
  ShowMainWindow(*game_);
  // What start-up wrote before the first command is not the script's doing.
  game_->events.clear();
}

Driver::Driver(std::ostream& out, Game& game, bool takeEvents)
    : out_(out), game_(&game), takeEvents_(takeEvents) {}

bool Driver::Clickable(const Control& control, std::string_view name) {
  RequireShown(control.visible, name);
  if (control.enabled) return true;
  out_ << "ignored: " << name << " is disabled\n";
  return false;
}

// Runs every move that is set up, frame by frame without waiting, as the movement timer would.
void Driver::RunPendingMoves() {
  Game& g = *game_;
  while (TokenMoving(g)) {
    const int from = g.walkFrom;
    const int to = g.s.position[g.s.currentPlayer];
    BeginWalk(g);
    while (!WalkFrame(g)) {
    }
    Flush();
    out_ << "walk: " << from << " -> " << to << ", " << g.walkFrames << " frames\n";
    FinishWalk(g);
    Flush();
  }
}

// Selects all of the amount box, then types each key through the game's key filter; "\b"
// stands for backspace.
void Driver::TypeAmount(std::string_view keys) {
  TextBox& box = game_->ui.Cifra;
  std::string text = box.text;
  bool selected = true;
  std::size_t i = 0;
  while (i < keys.size()) {
    int key = static_cast<unsigned char>(keys[i]);
    std::size_t length = 1;
    if (keys.substr(i, 2) == "\\b") {
      key = kBackspace;
      length = 2;
    } else if (key >= 0x80) {
      while (i + length < keys.size() && (static_cast<unsigned char>(keys[i + length]) & 0xC0) == 0x80) ++length;
    }
    i += length;
    key = FilterAmountKey(key);
    if (key == 0) continue;
    if (key == kBackspace) {
      if (selected) text.clear();
      else if (!text.empty()) text.pop_back();  // the box holds only digits and blanks
    } else if (selected) {
      text = std::string(1, static_cast<char>(key));
    } else if (static_cast<int>(CharacterCount(text)) < box.maxLength) {
      text += static_cast<char>(key);
    }
    selected = false;
  }
  box.text = text;
}

void Driver::Flush() {
  if (!takeEvents_) return;
  for (const Event& e : game_->events) {
    if (e.kind == Event::Kind::Beep) {
      out_ << "beep\n";
    } else if (e.kind == Event::Kind::Message) {
      out_ << "message: "
           << nlohmann::json(e.text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
           << '\n';
    }
  }
  game_->events.clear();
}

bool Driver::Execute(std::string_view line, std::string& error) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const std::vector<std::string_view> words = SplitWords(line);
  if (words.empty() || words[0].front() == '#') return true;
  try {
    if (!ValidUtf8(line)) Fail("the line is not valid UTF-8 text");
    RunCommand(words, line);
    Flush();
    RunPendingMoves();
  } catch (const BadInput& bad) {
    error = bad.message;
    return false;
  }
  Flush();
  return true;
}

void Driver::RunCommand(const std::vector<std::string_view>& words, std::string_view line) {
  Game& g = *game_;
  Screen& ui = g.ui;
  const std::string_view command = words[0];
  const bool setupShown = ui.Picture3.visible;

  if (command == "players") {
    ExpectArgs(words, 1);
    const int n = ParseNumber(words[1], 2, 4, "the player count");
    RequireShown(setupShown && ui.Odabir[n].visible, "Odabir(" + std::to_string(n) + ")");
    for (int k = 2; k <= 4; ++k) ui.Odabir[k].value = (k == n);
    ChoosePlayerCount(g, n);
  } else if (command == "name") {
    if (words.size() < 2) Fail("name takes a player number and a text");
    const int p = ParseNumber(words[1], 1, 4, "the player");
    RequireShown(setupShown && ui.Ime_ID[p].visible, "Ime_ID(" + std::to_string(p) + ")");
    NameBoxFocus(g, p);
    SetNameBoxText(g, p, RestAfterWords(line, 2));
  } else if (command == "rules") {
    ExpectArgs(words, 1);
    if (words[1] != "classic" && words[1] != "own") Fail("rules must be 'classic' or 'own'");
    RequireShown(setupShown && ui.pravila.visible, "pravila");
    ui.pravila.value = words[1] == "classic";
  } else if (command == "language") {
    ExpectArgs(words, 1);
    if (words[1] != "en" && words[1] != "hr") Fail("language must be 'en' or 'hr'");
    RequireShown(setupShown && ui.Combo1.visible, "Combo1");
    SelectLanguage(g, words[1] == "hr" ? 1 : 0);
  } else if (command == "start") {
    ExpectArgs(words, 0);
    RequireShown(setupShown && ui.cmdStartGame.visible, "cmdStartGame");
    StartGame(g);
  } else if (command == "newgame") {
    ExpectArgs(words, 0);
    if (Clickable(ui.cmdNewGame, "cmdNewGame")) NewGame(g);
  } else if (command == "roll") {
    ExpectArgs(words, 0);
    if (Clickable(ui.cmdRoll, "cmdRoll")) Roll(g);
  } else if (command == "next") {
    ExpectArgs(words, 0);
    if (Clickable(ui.cmdNext, "cmdNext")) Next(g);
  } else if (command == "panel") {
    ExpectArgs(words, 1);
    const int p = ParseNumber(words[1], 1, 4, "the player");
    const std::string name = "Picture1(" + std::to_string(p) + ")";
    if (Clickable(ui.Picture1[p], name)) OpenPlayerMenu(g, p);
  } else if (command == "flag") {
    ExpectArgs(words, 1);
    const int square = ParseNumber(words[1], 1, kSquareCount, "the square");
    if (!HasFlag(square)) Fail("square " + std::to_string(square) + " has no flag Zastava(" + std::string(words[1]) + ")");
    ChooseSquare(g, square);
  } else if (command == "option") {
    ExpectArgs(words, 1);
    const int option = ParseNumber(words[1], 1, 6, "the option");
    RequireShown(ui.Posao_podloga.visible, "the menu Posao_podloga");
    if (!Clickable(ui.Posao_op[option], "Posao_op(" + std::to_string(option) + ")")) return;
    for (int o = 1; o <= 6; ++o) ui.Posao_op[o].value = o == option;
    ShowAmountBox(g, option);
  } else if (command == "amount") {
    RequireShown(ui.Posao_podloga.visible, "the menu Posao_podloga");
    if (Clickable(ui.Cifra, "Cifra")) TypeAmount(RestAfterWords(line, 1));
  } else if (command == "ok") {
    ExpectArgs(words, 0);
    RequireShown(ui.Posao_podloga.visible, "the menu Posao_podloga");
    if (Clickable(ui.Prihvati_p, "Prihvati_p")) ExecuteOperation(g);
  } else if (command == "seed") {
    ExpectArgs(words, 1);
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(words[1].data(), words[1].data() + words[1].size(), seed);
    if (error != std::errc{} || end != words[1].data() + words[1].size()) {
      Fail("seed must be a whole number from 0 to 18446744073709551615");
    }
    g.rng.Seed(seed);
  } else if (command == "dice") {
    ExpectArgs(words, 2);
    const int first = ParseNumber(words[1], 1, 6, "a die");
    const int second = ParseNumber(words[2], 1, 6, "a die");
    g.forcedDice = {first, second};
  } else if (command == "deck") {
    ExpectArgs(words, kCardCount);
    std::array<std::int16_t, kCardCount + 1> deck{};
    std::array<bool, kCardCount + 1> seen{};
    for (int i = 1; i <= kCardCount; ++i) {
      const int card = ParseNumber(words[i], 1, kCardCount, "a card");
      if (seen[card]) Fail("deck names card " + std::to_string(card) + " twice");
      seen[card] = true;
      deck[i] = static_cast<std::int16_t>(card);
    }
    g.s.cardDeck = deck;
  } else if (command == "show") {
    if (words.size() > 2) ExpectArgs(words, 1);
    const std::string_view key = words.size() == 2 ? words[1] : std::string_view();
    std::string json = StateJson(g, key);
    if (json.empty()) Fail("show knows no key '" + EscapeForMessage(key) + "'");
    Flush();
    out_ << json << '\n';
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
    const std::string broken = CheckInvariants(*game_);
    if (!broken.empty()) {
      out_.flush();
      err << "violation: line " << number << ": " << broken << '\n';
      return 1;
    }
  }
  return 0;
}

}  // namespace zi::cli

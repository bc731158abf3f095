// `show` writes its JSON by hand; here it must equal, byte for byte, the same state built as a
// document of the JSON library and dumped, over every state the golden scripts and many
// random command sequences pass through, for the whole state and for every key.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/driver.h"

namespace zi::cli {
namespace {

// `show` as it was written when it built the library's document.
namespace document {

using Json = nlohmann::ordered_json;

std::string PhaseName(Phase phase) {
  switch (phase) {
    case Phase::Setup: return "setup";
    case Phase::Over: return "over";
    case Phase::Playing: break;
  }
  return "playing";
}

Json Players(const Session& session) {
  const GameState& s = session.State();
  Json players = Json::array();
  for (int p = 1; p <= s.playerCount; ++p) {
    const PlayerPanel& panel = session.Ui().Picture1[p];
    const Token& token = session.Ui().Igracx[p - 1];
    players.push_back({
        {"player", p},
        {"name", panel.imee},
        {"cash", s.cash[p]},
        {"capital", s.capital[p]},
        {"capitalText", panel.kapital},
        {"position", s.position[p]},
        {"token", {token.left + 150, token.top + 165}},
        {"jailTurns", s.jailTurns[p]},
        {"jailText", panel.jaile},
        {"jailCard", s.jailCard[p]},
        {"bankrupt", s.bankrupt[p]},
        {"panelEnabled", panel.enabled},
    });
  }
  return players;
}

Json Squares(const GameState& s) {
  Json squares = Json::array();
  for (int sq = 1; sq <= kSquareCount; ++sq) {
    if (!HasFlag(sq)) continue;
    squares.push_back({{"square", sq},
                       {"name", s.squareName[sq]},
                       {"owner", s.offerSquare == sq ? 7 : s.owner[sq]},
                       {"mortgaged", s.mortgaged[sq]},
                       {"buildings", s.buildings[sq]}});
  }
  return squares;
}

Json Menu(const Session& session) {
  const Screen& ui = session.Ui();
  const GameState& s = session.State();
  Json options = Json::array();
  for (int o = 1; o <= kOptionCount; ++o) options.push_back(ui.Posao_op[o].enabled);
  Json selectable = Json::array();
  for (int sq = 1; sq <= kSquareCount; ++sq) {
    if (s.selectable[sq] == 1) selectable.push_back(sq);
  }
  return {
      {"visible", s.menuOpen},
      {"player", s.menuPlayer},
      {"picked", s.pickedSquare},
      {"pickedText", ui.Odabir_terena.text},
      {"cash", ui.Gotovina_l.text},
      {"debt", ui.Dug_l.text},
      {"options", options},
      {"chosen", static_cast<int>(s.chosenOption)},
      {"option1Caption", ui.Posao_op[1].caption},
      {"amountVisible", ui.Cifra.visible},
      {"amountEnabled", ui.Cifra.enabled},
      {"amount", ui.Cifra.text},
      {"selectable", selectable},
  };
}

Json State(const Session& session) {
  const GameState& s = session.State();
  const Screen& ui = session.Ui();
  Json debt = Json::array();
  for (const auto& row : s.debt) debt.push_back(row);
  Json deck = Json::array();
  for (int i = 1; i <= kCardCount; ++i) deck.push_back(s.cardDeck[i]);
  return {
      {"phase", PhaseName(s.phase)},
      {"language", static_cast<int>(s.language)},
      {"rules", s.rules == RuleSet::Classic ? "classic" : "own"},
      {"playerCount", s.playerCount},
      {"currentPlayer", s.currentPlayer},
      {"rollCount", s.rollCount},
      {"diceTotal", GoReference(s)},
      {"dice", {DieFace(ui.Prva_kocka.picture), DieFace(ui.Druga_kocka.picture)}},
      {"walkFrames", session.LastWalk().frames},
      {"message", ui.Tekst_poruke.text},
      {"roll", ui.cmdRoll.visible},
      {"next", ui.cmdNext.visible},
      {"mainButtonsEnabled", ui.cmdNewGame.enabled && ui.cmdHelp.enabled && ui.cmdRoll.enabled &&
                                 ui.cmdNext.enabled},
      {"moving", s.moving},
      {"players", Players(session)},
      {"squares", Squares(s)},
      {"debt", debt},
      {"deck", deck},
      {"menu", Menu(session)},
  };
}

// `show KEY` of a state built as above; the whole state for an empty key.
std::string Show(const Json& state, const std::string& key) {
  if (key.empty()) return state.dump(-1, ' ', false, Json::error_handler_t::replace);
  const auto it = state.find(key);
  if (it == state.end()) return {};
  return Json{{key, *it}}.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace document

// Every key `show` knows, and a few it does not.
const std::vector<std::string> kKeys = {
    "",        "phase",  "language", "rules",  "playerCount", "currentPlayer", "rollCount",
    "diceTotal", "dice", "walkFrames", "message", "roll",     "next",         "mainButtonsEnabled",
    "moving",  "players", "squares", "debt",   "deck",        "menu",          "Players",
    "player",  "menu ",  "nosuchkey"};

// Compares every key in the session's present state; answers how many of them differ and
// reports the first.
int Compare(const Session& session, const std::string& where) {
  const document::Json state = document::State(session);
  int differing = 0;
  for (const std::string& key : kKeys) {
    const std::string got = StateJson(session, key);
    const std::string want = document::Show(state, key);
    if (got == want) continue;
    if (differing++ == 0) {
      ADD_FAILURE() << where << ", show " << key << ":\n got: " << got << "\nwant: " << want;
    }
  }
  return differing;
}

TEST(StateJson, EqualsTheDocumentOverEveryGoldenScript) {
  int states = 0;
  int scripts = 0;
  for (const auto& entry : std::filesystem::directory_iterator(ZEMBARON_GOLDEN_DIR)) {
    if (entry.path().extension() != ".zs") continue;
    ++scripts;
    std::uint64_t seed = 7;
    std::filesystem::path seedFile = entry.path();
    if (std::ifstream in(seedFile.replace_extension(".seed")); in) in >> seed;
    std::ifstream script(entry.path(), std::ios::binary);
    std::ostringstream out;
    Driver driver(out, seed);
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
      ++number;
      std::string error;
      driver.Execute(line, error);
      ++states;
      if (Compare(driver.session(), entry.path().filename().string() + " line " + std::to_string(number)) != 0) {
        break;
      }
    }
  }
  EXPECT_GT(scripts, 30);
  EXPECT_GT(states, 1000);
}

// Commands picked at random, names with quotes, backslashes, tabs and letters beyond ASCII
// among them, and now and then a purchase of the square the player stands on, so that the
// states go where no golden script goes.
TEST(StateJson, EqualsTheDocumentOverRandomCommands) {
  const std::vector<std::string> names = {"Ana",  "\"Bo\"",          "back\\slash", "tab\there",
                                          "pi\xC4\x87", "\xC5\xBD" "eljko \xC4\x90" "uro", "", "   ",
                                          "a very long name indeed", "x/y"};
  std::mt19937 random(20240517);
  int states = 0;
  int owned = 0;
  for (int game = 0; game < 6; ++game) {
    std::ostringstream out;
    Driver driver(out, 1 + game);
    for (int step = 0; step < 250; ++step) {
      const GameState* s = &driver.session().State();
      std::vector<std::string> lines;
      switch (random() % 16) {
        case 0: lines = {"players " + std::to_string(2 + random() % 3)}; break;
        case 1: lines = {"name " + std::to_string(1 + random() % 4) + " " + names[random() % names.size()]}; break;
        case 2: lines = {random() % 2 ? "rules classic" : "rules own"}; break;
        case 3: lines = {random() % 2 ? "language hr" : "language en"}; break;
        case 4: lines = {random() % 4 == 0 ? "newgame" : "start"}; break;
        case 5:
        case 6: lines = {"roll"}; break;
        case 7: lines = {"next"}; break;
        case 8: lines = {"panel " + std::to_string(1 + random() % 4)}; break;
        case 9: lines = {"flag " + std::to_string(2 + random() % 39)}; break;
        case 10: lines = {"option " + std::to_string(1 + random() % 6), "amount " + std::to_string(random() % 3000)}; break;
        case 11: lines = {"ok"}; break;
        case 12: lines = {random() % 2 ? "undo" : "redo"}; break;
        case 13: lines = {random() % 2 ? "help" : "closehelp"}; break;
        case 14: lines = {"dice " + std::to_string(1 + random() % 6) + " " + std::to_string(1 + random() % 6)}; break;
        default:
          lines = {"panel " + std::to_string(s->currentPlayer), "flag " + std::to_string(s->position[s->currentPlayer]),
                   "option 1", "ok"};
          break;
      }
      for (const std::string& line : lines) {
        std::string error;
        driver.Execute(line, error);
      }
      ++states;
      s = &driver.session().State();  // an undo replaces the game the session holds
      for (int sq = 1; sq <= kSquareCount; ++sq) owned += s->owner[sq] != kBank;
      if (Compare(driver.session(), "game " + std::to_string(game) + " step " + std::to_string(step) + " (" +
                                        lines[0] + ")") != 0) {
        return;
      }
    }
  }
  EXPECT_EQ(states, 6 * 250);
  EXPECT_GT(owned, 0) << "the random commands never bought a square";
}

}  // namespace
}  // namespace zi::cli

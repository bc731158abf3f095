// `show` writes its JSON by hand, in the compact form the JSON library dumps. Its values are
// checked byte for byte by the golden transcripts; here its form, over every state the golden
// scripts and many random command sequences pass through, for the whole state and every key.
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

using Json = nlohmann::ordered_json;

// Every key `show` knows, in the order the whole state writes them.
const std::vector<std::string> kKeys = {
    "phase", "language", "rules", "playerCount", "currentPlayer", "rollCount", "diceTotal",
    "dice", "walkFrames", "message", "roll", "next", "mainButtonsEnabled", "moving",
    "players", "squares", "debt", "deck", "menu"};
// Keys it does not know: near misses of known ones among them.
const std::vector<std::string> kUnknownKeys = {"Players", "player", "menu ", "nosuchkey"};

// The values are checked byte for byte by the golden transcripts (show-every-key shows each key
// alone and the whole state in every phase); here, over many more states, `show` must hold
// together: the whole state is exactly its keys shown alone, in order, each valid JSON in the
// library's compact form, and an unknown key shows nothing. Answers whether it held, reporting
// the first fault.
bool Consistent(const Session& session, const std::string& where) {
  const std::string whole = StateJson(session, {});
  std::string joined = "{";
  for (const std::string& key : kKeys) {
    const std::string alone = StateJson(session, key);
    const std::string head = "{\"" + key + "\":";
    if (alone.size() < head.size() + 1 || alone.compare(0, head.size(), head) != 0 || alone.back() != '}') {
      ADD_FAILURE() << where << ", show " << key << ": " << alone;
      return false;
    }
    if (joined.size() > 1) joined += ',';
    joined.append(alone, 1, alone.size() - 2);
  }
  joined += '}';
  if (whole != joined) {
    ADD_FAILURE() << where << ", show:\n got: " << whole << "\nfrom its keys: " << joined;
    return false;
  }
  if (!Json::accept(whole)) {
    ADD_FAILURE() << where << ", show is no JSON: " << whole;
    return false;
  }
  const std::string compact = Json::parse(whole).dump(-1, ' ', false, Json::error_handler_t::strict);
  if (compact != whole) {
    ADD_FAILURE() << where << ", show:\n got: " << whole << "\nwant: " << compact;
    return false;
  }
  for (const std::string& key : kUnknownKeys) {
    if (const std::string shown = StateJson(session, key); !shown.empty()) {
      ADD_FAILURE() << where << ", show " << key << ": " << shown;
      return false;
    }
  }
  return true;
}

TEST(StateJson, HoldsTogetherOverEveryGoldenScript) {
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
      if (!Consistent(driver.session(), entry.path().filename().string() + " line " + std::to_string(number))) {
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
TEST(StateJson, HoldsTogetherOverRandomCommands) {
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
      if (!Consistent(driver.session(), "game " + std::to_string(game) + " step " + std::to_string(step) + " (" +
                                            lines[0] + ")")) {
        return;
      }
    }
  }
  EXPECT_EQ(states, 6 * 250);
  EXPECT_GT(owned, 0) << "the random commands never bought a square";
}

}  // namespace
}  // namespace zi::cli

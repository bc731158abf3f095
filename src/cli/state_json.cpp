#include <nlohmann/json.hpp>

#include "cli/driver.h"
#include "model/square_table.h"

namespace zi::cli {
namespace {

using Json = nlohmann::ordered_json;

std::string Phase(const Screen& ui) {
  if (ui.Picture3.visible) return "setup";
  if (!ui.cmdRoll.visible && !ui.cmdNext.visible) return "over";
  return "playing";
}

Json Players(const Game& g) {
  Json players = Json::array();
  for (int p = 1; p <= g.s.playerCount; ++p) {
    const PlayerPanel& panel = g.ui.Picture1[p];
    const Token& token = g.ui.Igracx[p - 1];
    players.push_back({
        {"player", p},
        {"name", panel.imee},
        {"cash", g.s.cash[p]},
        {"capital", g.s.capital[p]},
        {"capitalText", panel.kapital},
        {"position", g.s.position[p]},
        // The point the token stands on, as the rules gave it.
        {"token", {token.left + 150, token.top + 165}},
        {"jailTurns", g.s.jailTurns[p]},
        {"jailText", panel.jaile},
        {"jailCard", g.s.jailCard[p]},
        {"bankrupt", g.s.bankrupt[p]},
        {"panelEnabled", panel.enabled},
    });
  }
  return players;
}

Json Squares(const GameState& s) {
  // The name as the rules hold it: twelve characters, blanks included.
  Json squares = Json::array();
  for (int sq = 1; sq <= kSquareCount; ++sq) {
    if (!HasFlag(sq)) continue;
    squares.push_back({{"square", sq},
                       {"name", s.board.squareName[sq]},
                       {"owner", s.owner[sq]},
                       {"mortgaged", s.mortgaged[sq]},
                       {"buildings", s.buildings[sq]}});
  }
  return squares;
}

Json Menu(const Game& g) {
  const Screen& ui = g.ui;
  Json options = Json::array();
  int chosen = 0;
  for (int o = 1; o <= 6; ++o) {
    options.push_back(ui.Posao_op[o].enabled);
    if (ui.Posao_op[o].value) chosen = o;
  }
  Json selectable = Json::array();
  for (int sq = 1; sq <= kSquareCount; ++sq) {
    if (g.s.selectable[sq] == 1) selectable.push_back(sq);
  }
  return {
      {"visible", ui.Posao_podloga.visible},
      {"player", g.s.menuPlayer},
      {"picked", ui.pickedSquare},
      {"pickedText", ui.Odabir_terena.text},
      {"cash", ui.Gotovina_l.text},
      {"debt", ui.Dug_l.text},
      {"options", options},
      {"chosen", chosen},
      {"option1Caption", ui.Posao_op[1].caption},
      {"amountVisible", ui.Cifra.visible},
      {"amountEnabled", ui.Cifra.enabled},
      {"amount", ui.Cifra.text},
      {"selectable", selectable},
  };
}

}  // namespace

std::string StateJson(const Game& g, std::string_view key) {
  const GameState& s = g.s;
  const Screen& ui = g.ui;
  Json debt = Json::array();
  for (const auto& row : s.debt) debt.push_back(row);
  Json deck = Json::array();
  for (int i = 1; i <= kCardCount; ++i) deck.push_back(s.cardDeck[i]);
  Json state = {
      {"phase", Phase(ui)},
      {"language", s.language},
      {"rules", ui.pravila.value ? "classic" : "own"},
      {"playerCount", s.playerCount},
      {"currentPlayer", s.currentPlayer},
      {"rollCount", s.rollCount},
      {"diceTotal", s.diceTotal},
      {"dice", {DieFace(ui.Prva_kocka.picture), DieFace(ui.Druga_kocka.picture)}},
      {"walkFrames", g.walkFrames},
      {"message", ui.Tekst_poruke.text},
      {"roll", ui.cmdRoll.visible},
      {"next", ui.cmdNext.visible},
      {"mainButtonsEnabled", ui.cmdNewGame.enabled && ui.cmdHelp.enabled && ui.cmdRoll.enabled &&
                                 ui.cmdNext.enabled},
      {"moving", TokenMoving(g)},
      {"players", Players(g)},
      {"squares", Squares(s)},
      {"debt", debt},
      {"deck", deck},
      {"menu", Menu(g)},
  };
  if (!key.empty()) {
    const auto it = state.find(std::string(key));
    if (it == state.end()) return {};
    state = Json{{std::string(key), *it}};
  }
  return state.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace zi::cli

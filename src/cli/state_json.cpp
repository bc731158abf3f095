#include <nlohmann/json.hpp>

#include "cli/driver.h"

namespace zi::cli {
namespace {

using Json = nlohmann::ordered_json;

std::string PhaseName(Phase phase) {
  switch (phase) {
    case Phase::Setup: return "setup";
    case Phase::Over: return "over";
    case Phase::Playing: break;
  }
  return "playing";
}

// The square on offer shows as owner 7, as it always has in this output.
constexpr int kOfferCode = 7;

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
        // The point the token stands on, as the rules gave it.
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
  // The name as the rules hold it: twelve characters, blanks included.
  Json squares = Json::array();
  for (int sq = 1; sq <= kSquareCount; ++sq) {
    if (!HasFlag(sq)) continue;
    squares.push_back({{"square", sq},
                       {"name", s.squareName[sq]},
                       {"owner", s.offerSquare == sq ? kOfferCode : s.owner[sq]},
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

}  // namespace

std::string StateJson(const Session& session, std::string_view key) {
  const GameState& s = session.State();
  const Screen& ui = session.Ui();
  Json debt = Json::array();
  for (const auto& row : s.debt) debt.push_back(row);
  Json deck = Json::array();
  for (int i = 1; i <= kCardCount; ++i) deck.push_back(s.cardDeck[i]);
  Json state = {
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
  if (!key.empty()) {
    const auto it = state.find(std::string(key));
    if (it == state.end()) return {};
    state = Json{{std::string(key), *it}};
  }
  return state.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace zi::cli

// `show`: the state written straight into one string, field by field, in the compact form the
// JSON library dumps. Building the library's document first made every `show` cost hundreds of
// allocations, and scripts and fuzz inputs show the state after almost every step.
#include <charconv>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "cli/driver.h"

namespace zi::cli {
namespace {

class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}

  // The comma goes before the bracket when it follows a sibling. first_ then keeps the first child
  // from getting a comma.
  void Open(char bracket) {
    Separate();
    out_ += bracket;
    first_ = true;
  }
  // After a close, the next sibling is preceded by a comma.
  void Close(char bracket) {
    out_ += bracket;
    first_ = false;
  }
  // Setting first_ after the colon keeps the value from getting a comma. Trace: Open('{'),
  // Key("a"), Value(1), Key("b") writes {"a":1,"b": with one comma, before "b".
  void Key(std::string_view key) {
    Separate();
    out_ += '"';
    out_ += key;  // the keys are ours: plain letters
    out_ += "\":";
    first_ = true;
  }

  void Value(bool value) {
    Separate();
    out_ += value ? "true" : "false";
  }
  void Value(std::int64_t value) {
    Separate();
    // 24 bytes hold any 64-bit integer with its sign.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out_.append(digits, end);
  }
  void Value(int value) { Value(static_cast<std::int64_t>(value)); }
  void Value(std::int16_t value) { Value(static_cast<std::int64_t>(value)); }
  void Value(std::string_view text) {
    Separate();
    bool plain = true;
    for (const char c : text) {
      const auto byte = static_cast<unsigned char>(c);
      // Only printable ASCII without quote or backslash takes the plain path. Anything else goes
      // through the library.
      if (byte < 0x20 || byte >= 0x7F || c == '"' || c == '\\') {
        plain = false;
        break;
      }
    }
    if (plain) {
      out_ += '"';
      out_ += text;
      out_ += '"';
      return;
    }
    // Escapes, letters beyond ASCII and bytes that are no UTF-8 (replaced) exactly as the
    // library writes them.
    out_ += nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  void Value(const char* text) { Value(std::string_view(text)); }

  template <typename T>
  void Field(std::string_view key, const T& value) {
    Key(key);
    Value(value);
  }

 private:
  void Separate() {
    if (!first_) out_ += ',';
    first_ = false;
  }

  std::string& out_;
  bool first_ = true;
};

// Playing, and any value not listed, is written as "playing".
const char* PhaseName(Phase phase) {
  switch (phase) {
    case Phase::Setup: return "setup";
    case Phase::Over: return "over";
    case Phase::Playing: break;
  }
  return "playing";
}

// The square on offer shows as owner 7, as it always has in this output.
constexpr int kOfferCode = 7;

void Players(Writer& w, const Session& session) {
  const GameState& s = session.State();
  w.Open('[');
  for (int p = 1; p <= s.playerCount; ++p) {
    const PlayerPanel& panel = session.Ui().Picture1[p];
    // Igracx is indexed from 0, players from 1.
    const Token& token = session.Ui().Igracx[p - 1];
    w.Open('{');
    w.Field("player", p);
    w.Field("name", panel.imee);
    w.Field("cash", s.cash[p]);
    w.Field("capital", s.capital[p]);
    w.Field("capitalText", panel.kapital);
    w.Field("position", s.position[p]);
    // The point the token stands on, as the rules gave it.
    w.Key("token");
    w.Open('[');
    // The anchor offsets are added to the token's left and top.
    w.Value(token.left + kTokenAnchorX);
    w.Value(token.top + kTokenAnchorY);
    w.Close(']');
    w.Field("jailTurns", s.jailTurns[p]);
    w.Field("jailText", panel.jaile);
    w.Field("jailCard", s.jailCard[p]);
    w.Field("bankrupt", s.bankrupt[p]);
    w.Field("panelEnabled", panel.enabled);
    w.Close('}');
  }
  w.Close(']');
}

void Squares(Writer& w, const GameState& s) {
  // The name as the rules hold it: twelve characters, blanks included.
  w.Open('[');
  for (int sq = 1; sq <= kSquareCount; ++sq) {
    if (!HasFlag(sq)) continue;
    w.Open('{');
    w.Field("square", sq);
    w.Field("name", s.squareName[sq]);
    // The square on offer reports kOfferCode in place of its owner.
    w.Field("owner", s.offerSquare == sq ? kOfferCode : static_cast<int>(s.owner[sq]));
    w.Field("mortgaged", s.mortgaged[sq]);
    w.Field("buildings", s.buildings[sq]);
    w.Close('}');
  }
  w.Close(']');
}

void Menu(Writer& w, const Session& session) {
  const Screen& ui = session.Ui();
  const GameState& s = session.State();
  w.Open('{');
  w.Field("visible", s.menuOpen);
  w.Field("player", s.menuPlayer);
  w.Field("picked", s.pickedSquare);
  w.Field("pickedText", ui.Odabir_terena.text);
  w.Field("cash", ui.Gotovina_l.text);
  w.Field("debt", ui.Dug_l.text);
  w.Key("options");
  w.Open('[');
  // One boolean per option, options 1 through kOptionCount in order.
  for (int o = 1; o <= kOptionCount; ++o) w.Value(ui.Posao_op[o].enabled);
  w.Close(']');
  w.Field("chosen", static_cast<int>(s.chosenOption));
  w.Field("option1Caption", ui.Posao_op[1].caption);
  w.Field("amountVisible", ui.Cifra.visible);
  w.Field("amountEnabled", ui.Cifra.enabled);
  w.Field("amount", ui.Cifra.text);
  w.Key("selectable");
  w.Open('[');
  for (int sq = 1; sq <= kSquareCount; ++sq) {
    // Only squares whose selectable entry is exactly 1 are listed, as numbers.
    if (s.selectable[sq] == 1) w.Value(sq);
  }
  w.Close(']');
  w.Close('}');
}

// The fields of the state in the order `show` writes them; `show KEY` writes one alone.
struct Section {
  std::string_view key;
  void (*write)(Writer&, const Session&);
};

// The order here is the order of the keys in a full show. A key may be written alone by StateJson.
constexpr Section kSections[] = {
    {"phase", [](Writer& w, const Session& x) { w.Value(PhaseName(x.State().phase)); }},
    {"language", [](Writer& w, const Session& x) { w.Value(static_cast<int>(x.State().language)); }},
    {"rules",
     [](Writer& w, const Session& x) { w.Value(x.State().rules == RuleSet::Classic ? "classic" : "own"); }},
    {"playerCount", [](Writer& w, const Session& x) { w.Value(x.State().playerCount); }},
    {"currentPlayer", [](Writer& w, const Session& x) { w.Value(x.State().currentPlayer); }},
    {"rollCount", [](Writer& w, const Session& x) { w.Value(x.State().rollCount); }},
    {"diceTotal", [](Writer& w, const Session& x) { w.Value(GoReference(x.State())); }},
    {"dice",
     [](Writer& w, const Session& x) {
       w.Open('[');
       w.Value(DieFace(x.Ui().Prva_kocka.picture));
       w.Value(DieFace(x.Ui().Druga_kocka.picture));
       w.Close(']');
     }},
    {"walkFrames", [](Writer& w, const Session& x) { w.Value(x.LastWalk().frames); }},
    {"message", [](Writer& w, const Session& x) { w.Value(x.Ui().Tekst_poruke.text); }},
    {"roll", [](Writer& w, const Session& x) { w.Value(x.Ui().cmdRoll.visible); }},
    {"next", [](Writer& w, const Session& x) { w.Value(x.Ui().cmdNext.visible); }},
    {"mainButtonsEnabled",
     [](Writer& w, const Session& x) {
       const Screen& ui = x.Ui();
       w.Value(ui.cmdNewGame.enabled && ui.cmdHelp.enabled && ui.cmdRoll.enabled && ui.cmdNext.enabled);
     }},
    {"moving", [](Writer& w, const Session& x) { w.Value(x.State().moving); }},
    {"players", Players},
    {"squares", [](Writer& w, const Session& x) { Squares(w, x.State()); }},
    {"debt",
     [](Writer& w, const Session& x) {
       w.Open('[');
       // Every row of the debt table is written, index 0 included, as nested arrays.
       for (const auto& row : x.State().debt) {
         w.Open('[');
         for (const Money amount : row) w.Value(amount);
         w.Close(']');
       }
       w.Close(']');
     }},
    {"deck",
     [](Writer& w, const Session& x) {
       w.Open('[');
       // The deck is written from slot 1. Slot 0 is not part of it.
       for (int i = 1; i <= kCardCount; ++i) w.Value(x.State().cardDeck[i]);
       w.Close(']');
     }},
    {"menu", Menu},
};

}  // namespace

// With a key, answers a one-field object such as {"phase":"setup"}, or an empty string when no
// section has that key. Without a key, every section is written in kSections order.
std::string StateJson(const Session& session, std::string_view key) {
  std::string out;
  Writer w(out);
  if (!key.empty()) {
    for (const Section& section : kSections) {
      if (section.key != key) continue;
      w.Open('{');
      w.Key(section.key);
      section.write(w, session);
      w.Close('}');
      return out;
    }
    return {};
  }
  // Reserving room up front avoids repeated regrowth while the full state is appended.
  out.reserve(4096);
  w.Open('{');
  for (const Section& section : kSections) {
    w.Key(section.key);
    section.write(w, session);
  }
  w.Close('}');
  return out;
}

}  // namespace zi::cli

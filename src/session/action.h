#pragma once
// Everything a player can do at the window, as plain values. Applying one is the only way a
// front end changes a game.
#include <string>
#include <variant>

#include "model/game_state.h"

namespace zi {

namespace act {
struct ChoosePlayers { int count; };            // "N players" on the new-game panel, 2..4
struct FocusNameBox { int player; };            // a name box takes the focus
struct TypeName { int player; std::string text; };  // a name box's whole text, typed
struct SetRules { RuleSet rules; };             // "Classic rules" ticked or not
struct ChooseLanguage { int index; };           // an entry of the language list
struct PressStart {};                           // the new-game panel's OK
struct PressNewGame {};
struct PressHelp {};
struct CloseHelp {};                            // the help panel's OK
struct PressRoll {};
struct PressNext {};
struct ClickPanel { int player; };              // a player's panel: his menu opens
struct ClickFlag { int square; };               // the flag beside a property
struct ChooseOption { Option option; };         // one of the menu's six options
// The amount box selected whole, then keys typed through its key filter ('\b' deletes).
struct TypeAmount { std::string keys; };
struct SetAmount { std::string text; };         // the amount box's text replaced, as by a paste
struct PressOk {};                              // the menu's OK
// Escape over the menu: it closes with nothing carried out, whatever option was chosen.
struct CloseMenu {};
}  // namespace act

using Action = std::variant<act::ChoosePlayers, act::FocusNameBox, act::TypeName, act::SetRules,
                            act::ChooseLanguage, act::PressStart, act::PressNewGame, act::PressHelp,
                            act::CloseHelp, act::PressRoll, act::PressNext, act::ClickPanel,
                            act::ClickFlag, act::ChooseOption, act::TypeAmount, act::SetAmount,
                            act::PressOk, act::CloseMenu>;

// What became of an action: carried out, or refused because its control was disabled (a click
// the window would swallow) or not on the screen at all (which no window click can do).
enum class Outcome { Applied, Disabled, NotShown };

struct ApplyResult {
  Outcome outcome = Outcome::Applied;
  std::string control;  // the refused control's name, such as "Posao_op(3)"
};

}  // namespace zi

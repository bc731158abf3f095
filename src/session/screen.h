#pragma once
// The screen as the game stands: every control written from GameState alone, and the
// questions of which controls a player can use now, which the session asks before it carries
// out an action.
#include "model/game_state.h"
#include "model/screen.h"

namespace zi {

// Writes every control from the state. `ui` may hold an earlier screen of any game: texts of
// the language are written only when `ui` was last written in another one.
void WriteScreen(const GameState& s, Screen& ui);

// The controls a player reaches now; a hidden control cannot be clicked, a disabled one
// swallows the click.
inline bool OnSetupPanel(const GameState& s) { return s.phase == Phase::Setup; }
inline bool GameControlsShown(const GameState& s) { return s.phase != Phase::Setup; }
// New Game, Help, Roll and Next go dark while a token walks.
inline bool MainButtonsEnabled(const GameState& s) { return !s.moving; }
inline bool RollShown(const GameState& s) { return s.phase == Phase::Playing && !s.rollsDone; }
inline bool NextShown(const GameState& s) { return s.phase == Phase::Playing && s.rollsDone; }
inline bool PanelShown(const GameState& s, int player) { return GameControlsShown(s) && player <= s.playerCount; }
inline bool PanelEnabled(const GameState& s, int player) { return s.panelsLive && s.bankrupt[player] == 0; }
inline bool NameBoxShown(const GameState& s, int player) { return player <= s.playerCount; }
// The help panel's OK: the set-up panel shows the help beside it, for good.
inline bool HelpCloseShown(const GameState& s) { return s.helpShown && GameControlsShown(s); }
inline bool OptionOffered(const GameState& s, Option o) { return s.offered[static_cast<int>(o)]; }

}  // namespace zi

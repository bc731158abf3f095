#pragma once
// What the players' panels mark beside the game's own controls — whose turn it is, who owes
// what to whom, who is out — read from the game as it stands, in the language in force.
#include <QColor>

#include "session/session.h"
#include "view/player_panel.h"

namespace zi::shell {

view::PanelMarks MarksOf(const Session& session, int player);

// The dark ring of a player's token, the strong hue his turn is marked in.
QColor TokenHue(int player);

}  // namespace zi::shell

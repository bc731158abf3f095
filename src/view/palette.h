#pragma once
// The colours that several pictures share, each kept in this one place: the grounds of the
// eight country groups and the players' own colours, which their tokens and owner markers
// wear (and anything else that stands for a player).
#include <QColor>

namespace zi::view {

// The ground of a country group, 1..8, light enough for the names' near-black ink; white for
// anything else. tools/group_colours.py picked them and measures how far apart they are.
QColor GroupColour(int group);

// The ink of the names on the ring.
QColor RingInk();

// The greys of everything round the board, each named once: the panels themselves; the lighter
// grey of the window's ground, of the boxes on the panels, of the menus and the log's pages;
// the darker outline round all of them; and the near-black of the words on them.
QColor PanelGrey();
QColor LightGrey();
QColor OutlineGrey();
QColor PanelInk();
// The words of an option the menu does not offer: readable on the panel grey (3.4 : 1), still
// plainly lighter than the ink of one it offers.
QColor GreyedInk();

// A player's strong colour, 1..4, for his token and his owner marker; its darker shade draws
// their outline.
QColor PlayerColour(int player);
QColor PlayerOutline(int player);
// The colour of the number on his token and marker.
QColor PlayerNumberInk(int player);

}  // namespace zi::view

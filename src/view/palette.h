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

// A player's strong colour, 1..4, for his token and his owner marker; its darker shade draws
// their outline.
QColor PlayerColour(int player);
QColor PlayerOutline(int player);
// The colour of the number on his token and marker.
QColor PlayerNumberInk(int player);

}  // namespace zi::view

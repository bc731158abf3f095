#include "view/palette.h"

namespace zi::view {

QColor GroupColour(int group) {
  // In the board's order of groups: purple, sky blue, pink, orange, red, yellow, green, blue.
  // Smallest CIEDE2000 between two of them: 17.8 in normal vision, 9.9 with protanopia, 9.8
  // with deuteranopia, 10.0 with tritanopia; the ink on each at 7.0 : 1 or more.
  static const QRgb colours[] = {0xFFFFFF, 0xC796FF, 0x6EB4C9, 0xFFC3D6, 0xEFB24E, 0xFF887F, 0xF0EC91, 0x8BE4AF, 0xB8CFFF};
  return QColor(group >= 1 && group <= 8 ? colours[group] : colours[0]);
}

QColor RingInk() { return PanelInk(); }

QColor PanelGrey() { return QColor(0xC0, 0xC0, 0xC0); }
QColor LightGrey() { return QColor(0xE0, 0xE0, 0xE0); }
QColor OutlineGrey() { return QColor(0x80, 0x80, 0x80); }
QColor PanelInk() { return QColor(0x20, 0x20, 0x20); }
QColor GreyedInk() { return QColor(0x60, 0x60, 0x60); }

QColor PlayerColour(int player) {
  // Teal-blue, amber, green and plum: apart from each other, from white and from the greys of
  // the jail and the road.
  static const QRgb colours[] = {0x808080, 0x1273A6, 0xEEA21B, 0x248039, 0x8E3FA8};
  return QColor(player >= 1 && player <= 4 ? colours[player] : colours[0]);
}

QColor PlayerOutline(int player) {
  // The amber's shade a step darker than the others': its ring must stand at 3 : 1 on the red
  // and orange grounds it shares much of its lightness with.
  if (player == 2) return QColor(0x6B, 0x47, 0x00);
  return PlayerColour(player).darker(190);
}

QColor PlayerNumberInk(int player) {
  // White where it reads at 4.5 : 1 or better, the ring's ink on the light amber.
  return player == 2 ? RingInk() : QColor(Qt::white);
}

}  // namespace zi::view

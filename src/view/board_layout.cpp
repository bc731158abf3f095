#include "view/board_layout.h"

#include "view/geometry.h"

namespace zi::view {
// The flags' click areas beside the board, as the window lays them out (twips).
QRect FlagArea(int square) {
  switch (square) {
    case 2: return FromTwips(QRect(1305, 570, 615, 420));
    case 4: return FromTwips(QRect(3135, 570, 615, 420));
    case 6: return FromTwips(QRect(4965, 390, 615, 605));
    case 7: return FromTwips(QRect(5880, 570, 615, 420));
    case 9: return FromTwips(QRect(7710, 570, 615, 420));
    case 10: return FromTwips(QRect(8625, 570, 615, 420));
    case 12: return FromTwips(QRect(9255, 1275, 420, 615));
    case 13: return FromTwips(QRect(9255, 2205, 583, 605));
    case 14: return FromTwips(QRect(9255, 3105, 420, 615));
    case 15: return FromTwips(QRect(9255, 4020, 420, 615));
    case 16: return FromTwips(QRect(9255, 4950, 583, 605));
    case 17: return FromTwips(QRect(9255, 5865, 420, 615));
    case 19: return FromTwips(QRect(9255, 7695, 420, 615));
    case 20: return FromTwips(QRect(9255, 8610, 420, 615));
    case 22: return FromTwips(QRect(8340, 9225, 615, 420));
    case 24: return FromTwips(QRect(6495, 9225, 615, 420));
    case 25: return FromTwips(QRect(5565, 9225, 615, 420));
    case 26: return FromTwips(QRect(4665, 9225, 615, 583));
    case 27: return FromTwips(QRect(3750, 9225, 615, 420));
    case 28: return FromTwips(QRect(2835, 9225, 615, 420));
    case 29: return FromTwips(QRect(1920, 9225, 615, 583));
    case 30: return FromTwips(QRect(1005, 9225, 615, 420));
    case 32: return FromTwips(QRect(585, 8310, 420, 615));
    case 33: return FromTwips(QRect(585, 7395, 420, 615));
    case 35: return FromTwips(QRect(585, 5565, 420, 615));
    case 36: return FromTwips(QRect(420, 4650, 583, 605));
    case 38: return FromTwips(QRect(585, 2820, 420, 615));
    case 40: return FromTwips(QRect(585, 1005, 420, 615));
    default: return {};
  }
}

int Turn(Side side) {
  switch (side) {
    case Side::Right: return 90;
    case Side::Left: return -90;
    default: return 0;
  }
}

SquareLayout LayoutOf(int square) {
  SquareLayout l{};
  // Names the two languages share keep the whole band; the others stay where the Croatian
  // overlays can cover them.
  const bool shared = square == 2 || square == 4 || square == 10 || square == 32 || FlagArea(square).isEmpty();
  const int n = (square - 1) % 10;  // place along its side, 0 for the corner
  if (n == 0) {
    l.side = Side::Corner;
    const QPoint corners[] = {{1, 1}, {616, 1}, {616, 616}, {1, 616}};
    l.area = QRect(corners[(square - 1) / 10], QSize(66, 66));
    l.picture = l.area.adjusted(3, 3, -3, -3);
    return l;
  }
  const QRect flag = FlagArea(square);
  switch ((square - 1) / 10) {
    case 0:
      l.side = Side::Top;
      l.area = QRect(61 * square - 55, 1, 61, 65);
      l.picture = flag.isEmpty() ? QRect(l.area.x() + 11, 25, 40, 40) : flag;
      l.name = QRect(l.area.x() + 1, 3, 59, 20);
      if (!shared) l.name = l.name.intersected(kTopNames);
      break;
    case 1:
      l.side = Side::Right;
      l.area = QRect(617, 61 * (square - 12) + 67, 65, 61);
      l.picture = flag.isEmpty() ? QRect(617, l.area.y() + 11, 40, 40) : flag;
      l.name = QRect(668, l.area.y() + 1, 13, 59);
      if (!shared) l.name = l.name.intersected(kRightNames);
      break;
    case 2:
      l.side = Side::Bottom;
      l.area = QRect(1897 - 61 * square, 616, 61, 65);
      l.picture = flag.isEmpty() ? QRect(l.area.x() + 10, 616, 40, 40) : flag;
      l.name = QRect(l.area.x() + 1, 667, 59, 12);
      if (!shared) l.name = l.name.intersected(kBottomNames);
      break;
    default:
      l.side = Side::Left;
      l.area = QRect(1, 2507 - 61 * square, 65, 61);
      l.picture = flag.isEmpty() ? QRect(26, l.area.y() + 10, 40, 40) : flag;
      l.name = QRect(3, l.area.y() + 1, 19, 59);
      if (!shared) l.name = l.name.intersected(kLeftNames);
      break;
  }
  // The picture stays clear of the ring's lines, also where its click area reaches beyond.
  l.picture = l.picture.intersected(l.area.adjusted(1, 1, -1, -1));
  return l;
}

QString FlagCode(int square) {
  switch (square) {
    case 2: return "ht";
    case 4: return "br";
    case 7: return "eg";
    case 9: return "mx";
    case 10: return "jp";
    case 12: return "dk";
    case 14: return "se";
    case 15: return "il";
    case 17: return "tr";
    case 19: return "ke";
    case 20: return "it";
    case 22: return "in";
    case 24: return "cn";
    case 25: return "de";
    case 27: return "ru";
    case 28: return "es";
    case 30: return "fr";
    case 32: return "gb";
    case 33: return "au";
    case 35: return "ca";
    case 38: return "us";
    case 40: return "hr";
    default: return {};
  }
}

}  // namespace zi::view

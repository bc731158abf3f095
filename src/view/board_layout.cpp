#include "view/board_layout.h"

#include "session/types.h"
#include "view/geometry.h"

namespace zi::view {
QRect FlagArea(int square) {
  if (!HasFlag(square)) return {};
  const TwipRect area = Square(square).flagArea;
  return FromTwips(QRect(area.x, area.y, area.width, area.height));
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
  if (!IsCountry(square)) return {};
  const std::string_view flag = Square(square).flag;
  return QString::fromLatin1(flag.data(), static_cast<qsizetype>(flag.size()));
}

QString PictureOf(int square) {
  const std::string_view picture = Square(square).picture;
  if (picture.empty()) return {};
  return QStringLiteral(":/assets/board/%1.svg").arg(QString::fromLatin1(picture.data(), static_cast<qsizetype>(picture.size())));
}

}  // namespace zi::view

#include "view/board_layout.h"

#include <algorithm>
#include <array>
#include <mutex>

#include "session/types.h"
#include "view/geometry.h"
#include "view/ring_text.h"

namespace zi::view {
namespace {

constexpr int kAlong = 60;  // a side square's inside, along the side
constexpr int kDepth = 63;  // and from the outer line to the inner one
constexpr int kMargin = 2;  // around every name
// Clear ground between a flag's frame and the board's inner line; one pixel, for the names'
// accents and descenders leave many flags no more depth.
constexpr int kFlagInset = 1;
constexpr int kLeastFlag = 11;  // a flag's height below which it no longer reads as itself
constexpr qreal kRatios[] = {1.0, 2.0};

// A side square's own coordinates: `along` runs in the direction of travel from the square's
// start, `depth` from the board's outer edge inwards. Every side is the top side turned.
class SideFrame {
 public:
  SideFrame(Side side, QRect inside) : side_(side), in_(inside) {}

  // The rectangle of along a0..a1 and depth d0..d1, both inclusive.
  QRect Rect(int a0, int a1, int d0, int d1) const {
    const int l = in_.left(), t = in_.top(), r = in_.right(), b = in_.bottom();
    switch (side_) {
      case Side::Top: return QRect(QPoint(l + a0, t + d0), QPoint(l + a1, t + d1));
      case Side::Right: return QRect(QPoint(r - d1, t + a0), QPoint(r - d0, t + a1));
      case Side::Bottom: return QRect(QPoint(r - a1, b - d1), QPoint(r - a0, b - d0));
      default: return QRect(QPoint(l + d0, b - a1), QPoint(l + d1, b - a0));
    }
  }
  int DepthEnd(QRect r) const {
    switch (side_) {
      case Side::Top: return r.bottom() - in_.top();
      case Side::Right: return in_.right() - r.left();
      case Side::Bottom: return in_.bottom() - r.top();
      default: return r.right() - in_.left();
    }
  }
  int AlongEnd(QRect r) const {
    switch (side_) {
      case Side::Top: return r.right() - in_.left();
      case Side::Right: return r.bottom() - in_.top();
      case Side::Bottom: return in_.right() - r.left();
      default: return in_.bottom() - r.top();
    }
  }

 private:
  Side side_;
  QRect in_;
};

QRect Pixels(QRect twips) { return FromTwips(twips); }

QRect OwnerCellPx(int square) { return Pixels(QRect(OwnerCellTwips(square), QSize(240, 240))); }
QRect MortgageCellPx(int square) { return Pixels(QRect(MortgageCellTwips(square), QSize(240, 240))); }

Side SideOf(int square) {
  if ((square - 1) % 10 == 0) return Side::Corner;
  return static_cast<Side>((square - 1) / 10);
}

QRect AreaOf(int square) {
  const int n = square;
  switch (SideOf(square)) {
    case Side::Top: return QRect(61 * n - 55, 1, 61, 65);
    case Side::Right: return QRect(617, 61 * (n - 12) + 67, 65, 61);
    case Side::Bottom: return QRect(1897 - 61 * n, 616, 61, 65);
    case Side::Left: return QRect(1, 2507 - 61 * n, 65, 61);
    default: {
      const QPoint corners[] = {{1, 1}, {616, 1}, {616, 616}, {1, 616}};
      return QRect(corners[(square - 1) / 10], QSize(66, 66));
    }
  }
}

// Inside the ring's lines: the outer line, the inner line and the lines between squares.
QRect InsideOf(int square) {
  const QRect a = AreaOf(square);
  switch (SideOf(square)) {
    case Side::Top: return QRect(a.x(), 2, kAlong, kDepth);
    case Side::Right: return QRect(617, a.y(), kDepth, kAlong);
    case Side::Bottom: return QRect(a.x(), 617, kAlong, kDepth);
    case Side::Left: return QRect(2, a.y(), kDepth, kAlong);
    default: {
      const QPoint corners[] = {{2, 2}, {616, 2}, {616, 616}, {2, 616}};
      return QRect(corners[(square - 1) / 10], QSize(64, 64));
    }
  }
}

// The deepest point of the token lane on a side square.
int LaneEnd(const SideFrame& frame, int square) {
  int end = 0;
  for (int p = 1; p <= kMaxPlayers; ++p) end = std::max(end, frame.DepthEnd(TokenPlace(p, square)));
  return end;
}

// The group's colour runs along the outer edge under the tokens, a pixel past the deepest.
QRect CountryBand(const SideFrame& frame, int square) { return frame.Rect(0, kAlong - 1, 0, LaneEnd(frame, square) + 1); }



QString NameText(int square, Language language) {
  const SquareFacts& f = Square(square);
  if (f.kind == SquareKind::Tax) return QString::number(f.tax);
  if (!HasFlag(square)) return {};
  return QString::fromStdString(std::string(TrimBlanks(SquareName(square, language))));
}

// How far a name's ink reaches above and below its first baseline.
struct Band {
  int above = 0;
  int below = -1;
  int Depth() const { return above + below + 1; }
  void Take(const QRect& ink) {
    if (ink.isEmpty()) return;
    above = std::max(above, -ink.top());
    below = std::max(below, ink.bottom());
  }
};

// Where a side square's own room begins along the side: past the owner and mortgage cells.
int AlongStart(int square) {
  if (!HasFlag(square)) return 0;
  const SideFrame frame(SideOf(square), InsideOf(square));
  return frame.AlongEnd(OwnerCellPx(square)) + 1;
}

int NameLength(int square) { return kAlong - 2 * kMargin - AlongStart(square); }

// The band a square's name needs, in both of its languages. Each square has its own, so that
// the accent of one name does not cost every flag of its side a row; on the bottom side, where
// the letters stand on the outer edge of their band, all names share the room for descenders
// so that they stand on one line.
Band NameBand(int square, int along) {
  Band band;
  for (Language language : {Language::English, Language::Croatian}) {
    // The room the name needs at any of the usual scales, which hint the letters each their
    // own way.
    for (qreal dpr : kRatios) band.Take(FitName(NameText(square, language), along, kDepth, dpr).ink);
  }
  if ((SideOf(square) == Side::Top || SideOf(square) == Side::Left) && band.Depth() > 0) {
    // On the top and left sides the letters hang from the top of their band: the names of
    // one row share the room for accents, so that they stand on one baseline. The right
    // side's countries keep their own: shared, the accent of Švedska would cost that side's
    // flags, Italy's already the smallest, two rows.
    static std::once_flag once;
    static std::array<int, 8> above{};
    std::call_once(once, [] {
      for (int sq = 1; sq <= kSquareCount; ++sq) {
        if (SideOf(sq) != Side::Top && SideOf(sq) != Side::Left) continue;
        int& row = above[static_cast<std::size_t>(SideOf(sq)) * 2 + (IsCountry(sq) ? 1 : 0)];
        for (Language language : {Language::English, Language::Croatian}) {
          for (qreal dpr : kRatios) {
            const QRect ink = FitName(NameText(sq, language), NameLength(sq), kDepth, dpr).ink;
            if (!ink.isEmpty()) row = std::max(row, -ink.top());
          }
        }
      }
    });
    band.above = std::max(band.above, above[static_cast<std::size_t>(SideOf(square)) * 2 + (IsCountry(square) ? 1 : 0)]);
  }
  if (SideOf(square) == Side::Bottom && band.Depth() > 0) {
    static std::once_flag once;
    static int below = -1;
    std::call_once(once, [] {
      for (int sq = 22; sq <= 30; ++sq) {
        for (Language language : {Language::English, Language::Croatian}) {
          for (qreal dpr : kRatios) {
            const QRect ink = FitName(NameText(sq, language), NameLength(sq), kDepth, dpr).ink;
            if (!ink.isEmpty()) below = std::max(below, ink.bottom());
          }
        }
      }
    });
    band.below = std::max(band.below, below);
  }
  return band;
}

SquareLayout SideSquare(int square) {
  SquareLayout l{};
  l.side = SideOf(square);
  l.area = AreaOf(square);
  l.inside = InsideOf(square);
  const SideFrame frame(l.side, l.inside);
  // The countries' names of a side start the same depth in, beneath their building strips, and
  // stand in one row; the other squares have no strip and give the room to their pictures.
  const int lane = LaneEnd(frame, square);
  const int depthStart =
      (IsCountry(square) ? std::max(lane, frame.DepthEnd(Pixels(BuildingStripTwips(square)))) : lane) + 1;
  if (IsCountry(square)) l.band = CountryBand(frame, square);
  const int alongStart = AlongStart(square);
  l.ground = frame.Rect(alongStart, kAlong - 1, depthStart, kDepth - 1);
  const int nameAlong0 = alongStart + kMargin;
  const int nameAlong1 = kAlong - 1 - kMargin;
  const Band band = NameBand(square, NameLength(square));
  const int name0 = depthStart + kMargin;
  const int name1 = name0 + band.Depth() - 1;
  if (band.Depth() > 0) {
    l.name = frame.Rect(nameAlong0, nameAlong1, name0, name1);
    // Upright, the name's first baseline lies this far below the top of its box; on the
    // bottom side the top of the letters faces the board's middle.
    l.nameBaseline = band.above;
  }
  if (IsCountry(square)) {
    // The flag's own frame stands clear of the board's inner line by kFlagInset pixels, so
    // that the line never stands in for the frame's inner side and stripes never run into
    // it; its other sides keep the name's margin and a pixel from the lines between squares.
    // Where that would leave the flag under kLeastFlag pixels high (Spain's and Australia's,
    // beneath the deepest names), the flag keeps its size and hangs from the line instead.
    const int depth0 = name1 + kMargin + 2;
    const bool room = kDepth - 2 - kFlagInset - depth0 + 1 >= kLeastFlag;
    const int innerEnd = room ? kDepth - 2 - kFlagInset : l.side == Side::Right ? kDepth - 2 : kDepth - 1;
    l.picture = frame.Rect(alongStart + 2, kAlong - 3, depth0, innerEnd);
  } else if (HasFlag(square) || Square(square).kind == SquareKind::Tax) {
    l.picture = frame.Rect(alongStart + 1, kAlong - 2, name1 + kMargin + 1, kDepth - 2);
  }
  return l;
}

// The corners: what must be read stays in the room the four token places leave.
SquareLayout Corner(int square) {
  SquareLayout l{};
  l.side = Side::Corner;
  l.area = AreaOf(square);
  l.inside = InsideOf(square);
  l.ground = l.inside;
  std::array<QRect, kMaxPlayers + 1> t{};
  for (int p = 1; p <= kMaxPlayers; ++p) t[p] = TokenPlace(p, square);
  const QRect in = l.inside;
  const int m = kMargin;
  switch (square) {
    case 1:
      // GO's word above players 1 to 3 and left of player 4; the arrow beneath them all.
      l.name = QRect(QPoint(in.left() + m, in.top() + m), QPoint(t[4].left() - 1 - m, t[1].top() - 1 - m));
      l.picture = QRect(QPoint(in.left() + m, t[1].bottom() + 1 + m), QPoint(in.right() - m, in.bottom() - m));
      break;
    case 11:
      // The barred window right of the queue of players 1 to 3 and above player 4.
      l.picture = QRect(QPoint(t[1].right() + 1 + m, in.top() + m), QPoint(in.right() - m, t[4].top() - 1 - m));
      break;
    case 21:
      // The parasol right of player 4 and below the row of players 1 to 3.
      l.picture = QRect(QPoint(t[4].right() + 1 + m, t[1].bottom() + 1 + m), QPoint(in.right() - m, in.bottom() - m));
      break;
    default:
      // The cap left of the queue of players 1 to 3 and below player 4.
      l.picture = QRect(QPoint(in.left() + m, t[4].bottom() + 1 + m), QPoint(t[1].left() - 1 - m, in.bottom() - m));
      break;
  }
  return l;
}

QRect NamesOfSide(Side side) {
  QRect box;
  for (int square = 1; square <= kSquareCount; ++square) {
    if (SideOf(square) != side) continue;
    if (NameText(square, Language::English) == NameText(square, Language::Croatian)) continue;
    // With the names' margins, so that a name's overlay also covers any ink of the other
    // language's name that a scale's hinting puts just past the box.
    box |= LayoutOf(square).name.adjusted(-kMargin, -kMargin, kMargin, kMargin);
  }
  return box;
}

}  // namespace

QRect TokenPlace(int player, int square) {
  const SquareTable& board = Board();
  return QRect(Px(board.tokenX[player][square] - 150), Px(board.tokenY[player][square] - 165), Px(270), Px(270));
}

QPoint OwnerCellTwips(int i) {
  QPoint at;
  if (i <= 10) at = {915 * i - 795, 705};
  else if (i <= 20) at = {9255, 915 * i - 9960};
  else if (i <= 30) at = {29100 - 915 * i, 9255};
  else at = {735, 38220 - 915 * i};
  if (i == 13) at.ry() -= 15;
  return at;
}

QPoint MortgageCellTwips(int i) {
  QPoint at = OwnerCellTwips(i);
  if (i <= 10) at.ry() -= 285;
  else if (i <= 20) at.rx() += 285;
  else if (i <= 30) at.ry() += 285;
  else at.rx() -= 285;
  return at;
}

QRect BuildingStripTwips(int s) {
  if (s <= 10) return {915 * s - 495, 405, 555, 120};
  if (s <= 20) return {9690, 915 * s - 9675, 120, 555};
  if (s <= 30) return {28485 - 915 * s, 9675, 555, 120};
  return {450, 37620 - 915 * s, 120, 555};
}

std::vector<QRect> ReservedPlaces(int square) {
  std::vector<QRect> places;
  for (int p = 1; p <= kMaxPlayers; ++p) places.push_back(TokenPlace(p, square));
  if (HasFlag(square)) {
    places.push_back(OwnerCellPx(square));
    places.push_back(MortgageCellPx(square));
  }
  if (IsCountry(square)) places.push_back(Pixels(BuildingStripTwips(square)));
  return places;
}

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

QRect CountryBandInside(int square) {
  if (!IsCountry(square)) return {};
  const QRect inside = InsideOf(square);
  return CountryBand(SideFrame(SideOf(square), inside), square).intersected(inside);
}

SquareLayout LayoutOf(int square) {
  static std::once_flag once;
  static std::array<SquareLayout, kSquareCount + 1> layouts{};
  std::call_once(once, [] {
    for (int sq = 1; sq <= kSquareCount; ++sq) layouts[sq] = SideOf(sq) == Side::Corner ? Corner(sq) : SideSquare(sq);
  });
  return layouts[static_cast<std::size_t>(square)];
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

QRect RightNames() { return NamesOfSide(Side::Right); }
QRect BottomNames() { return NamesOfSide(Side::Bottom); }
QRect LeftNames() { return NamesOfSide(Side::Left); }
QRect TopNames() { return NamesOfSide(Side::Top); }

}  // namespace zi::view

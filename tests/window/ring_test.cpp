// The ring of squares: what must be read stays clear of the four token places, names keep
// their margins and accents, flags stay inside their frames in their own proportions, and the
// groups' colours stay apart for every kind of vision.
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QRegion>
#include <QMap>
#include <QSet>
#include <QTest>
#include <array>
#include <cmath>

#include "contrast.h"
#include "ring_test.h"
#include "session/types.h"
#include "view/board_layout.h"
#include "view/board_pictures.h"
#include "view/board_surface.h"
#include "view/flags.h"
#include "view/geometry.h"
#include "view/palette.h"
#include "view/pictures.h"
#include "view/ring_text.h"

using namespace zi::view;

namespace {

constexpr int kRing = 682;

qreal Ratio() { return qApp->devicePixelRatio(); }

// A token place worked out from the board's table alone: its point is where the token stands,
// and the 270 x 270 twips of the token lie up and to the left of it.
QRect TokenRect(int player, int square) {
  const zi::SquareTable& board = zi::Board();
  return QRect(Px(board.tokenX[player][square] - 150), Px(board.tokenY[player][square] - 165), Px(270), Px(270));
}

// What one part of a square draws, alone on a transparent ring.
QImage DrawnAt(int square, zi::Language language, SquarePart part, qreal dpr) {
  QImage ring(qRound(kRing * dpr), qRound(kRing * dpr), QImage::Format_ARGB32_Premultiplied);
  ring.fill(Qt::transparent);
  ring.setDevicePixelRatio(dpr);
  QPainter p(&ring);
  DrawSquare(p, square, language, dpr, part);
  return ring;
}

QImage Drawn(int square, zi::Language language, SquarePart part) { return DrawnAt(square, language, part, Ratio()); }

// The logical pixels that hold any ink of a drawing.
QRect InkBox(const QImage& image) {
  const qreal dpr = image.devicePixelRatio();
  int x0 = image.width(), y0 = image.height(), x1 = -1, y1 = -1;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(row[x]) == 0) continue;
      x0 = std::min(x0, x);
      y0 = std::min(y0, y);
      x1 = std::max(x1, x);
      y1 = std::max(y1, y);
    }
  }
  if (x1 < 0) return {};
  return QRect(QPoint(static_cast<int>(std::floor(x0 / dpr)), static_cast<int>(std::floor(y0 / dpr))),
               QPoint(static_cast<int>(std::floor(x1 / dpr)), static_cast<int>(std::floor(y1 / dpr))));
}

QRect CellPixels(QPoint twips) { return FromTwips(QRect(twips, QSize(240, 240))); }

QString Where(int square, const char* what) { return QStringLiteral("square %1: %2").arg(square).arg(what); }

// --- Colour in the eyes of the players: sRGB, simulated colour blindness, CIEDE2000. -------

using Vec = std::array<double, 3>;

double Linear(int c) {
  const double v = c / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// Machado, Oliveira and Fernandes (2009) at full severity, on linear RGB.
Vec Simulate(QColor colour, int model) {
  static const double m[3][3][3] = {
      {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}},
      {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}},
      {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}},
  };
  const Vec lin{Linear(colour.red()), Linear(colour.green()), Linear(colour.blue())};
  if (model == 0) return lin;
  Vec out{};
  for (int i = 0; i < 3; ++i) {
    double v = 0;
    for (int j = 0; j < 3; ++j) v += m[model - 1][i][j] * lin[j];
    out[i] = std::clamp(v, 0.0, 1.0);
  }
  return out;
}

Vec Lab(const Vec& lin) {
  const double x = (0.4124 * lin[0] + 0.3576 * lin[1] + 0.1805 * lin[2]) / 0.95047;
  const double y = 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2];
  const double z = (0.0193 * lin[0] + 0.1192 * lin[1] + 0.9505 * lin[2]) / 1.08883;
  auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Deg(double r) { return r * 180 / M_PI; }
double Rad(double d) { return d * M_PI / 180; }

double Ciede2000(const Vec& p, const Vec& q) {
  const double c1 = std::hypot(p[1], p[2]), c2 = std::hypot(q[1], q[2]);
  const double cm = (c1 + c2) / 2;
  const double g = 0.5 * (1 - std::sqrt(std::pow(cm, 7) / (std::pow(cm, 7) + std::pow(25.0, 7))));
  const double a1 = (1 + g) * p[1], a2 = (1 + g) * q[1];
  const double c1p = std::hypot(a1, p[2]), c2p = std::hypot(a2, q[2]);
  const double h1 = std::fmod(Deg(std::atan2(p[2], a1)) + 360, 360);
  const double h2 = std::fmod(Deg(std::atan2(q[2], a2)) + 360, 360);
  double dh = h2 - h1;
  if (c1p * c2p == 0) dh = 0;
  else if (dh > 180) dh -= 360;
  else if (dh < -180) dh += 360;
  const double dL = q[0] - p[0], dC = c2p - c1p;
  const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(Rad(dh / 2));
  const double lm = (p[0] + q[0]) / 2, cmp = (c1p + c2p) / 2;
  double hm = h1 + h2;
  if (c1p * c2p != 0) {
    if (std::abs(h1 - h2) <= 180) hm = (h1 + h2) / 2;
    else hm = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
  }
  const double t = 1 - 0.17 * std::cos(Rad(hm - 30)) + 0.24 * std::cos(Rad(2 * hm)) + 0.32 * std::cos(Rad(3 * hm + 6)) -
                   0.20 * std::cos(Rad(4 * hm - 63));
  const double dth = 30 * std::exp(-std::pow((hm - 275) / 25, 2));
  const double rc = 2 * std::sqrt(std::pow(cmp, 7) / (std::pow(cmp, 7) + std::pow(25.0, 7)));
  const double sl = 1 + 0.015 * std::pow(lm - 50, 2) / std::sqrt(20 + std::pow(lm - 50, 2));
  const double sc = 1 + 0.045 * cmp, sh = 1 + 0.015 * cmp * t;
  const double rt = -std::sin(Rad(2 * dth)) * rc;
  return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) + rt * (dC / sc) * (dH / sh));
}

using window_test::Contrast;

// The widest run of blank columns between a line's first ink and its last, in device pixels.
int WidestGap(const QImage& image) {
  std::vector<bool> inked(static_cast<std::size_t>(image.width()), false);
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(row[x]) != 0) inked[static_cast<std::size_t>(x)] = true;
    }
  }
  int widest = 0, run = 0;
  bool started = false;
  for (bool ink : inked) {
    if (ink) {
      if (started) widest = std::max(widest, run);
      started = true;
      run = 0;
    } else {
      ++run;
    }
  }
  return widest;
}

// A ring name drawn upright on its own at `dpr`.
QImage NameAlone(const RingName& name, qreal dpr) {
  const int pad = 8;
  QImage image(qRound((name.ink.width() + 2 * pad) * dpr), qRound((name.ink.height() + 2 * pad) * dpr),
               QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  image.setDevicePixelRatio(dpr);
  QPainter p(&image);
  DrawRingName(p, name, pad + name.ink.width() / 2, pad - name.ink.top(), dpr);
  return image;
}

}  // namespace

void RingTest::namesStayClearOfEveryTokenPlace_data() {
  QTest::addColumn<zi::Language>("lang");
  QTest::newRow("English") << zi::Language::English;
  QTest::newRow("Croatian") << zi::Language::Croatian;
}

void RingTest::namesStayClearOfEveryTokenPlace() {
  QFETCH(zi::Language, lang);
  int named = 0;
  for (int square = 1; square <= zi::kSquareCount; ++square) {
    const SquareLayout l = LayoutOf(square);
    const QRect ink = InkBox(Drawn(square, lang, SquarePart::Name));
    if (ink.isEmpty()) continue;
    ++named;
    // All of it inside its box: no accent or descender cut off.
    QVERIFY2(l.name.contains(ink), qPrintable(Where(square, "the name leaves its box")));
    // Two clear pixels round it: no token place, cell or strip, no line and no picture.
    const QRect margin = ink.adjusted(-2, -2, 2, 2);
    QVERIFY2(l.inside.contains(margin), qPrintable(Where(square, "the name comes within 2 px of a line")));
    for (int player = 1; player <= zi::kMaxPlayers; ++player) {
      QVERIFY2(!margin.intersects(TokenRect(player, square)),
               qPrintable(Where(square, "a token place covers the name") + QStringLiteral(", player %1").arg(player)));
    }
    if (zi::HasFlag(square)) {
      QVERIFY2(!margin.intersects(CellPixels(BoardSurface::OwnerCell(square))), qPrintable(Where(square, "owner cell")));
      QVERIFY2(!margin.intersects(CellPixels(BoardSurface::MortgageCell(square))), qPrintable(Where(square, "mortgage cell")));
    }
    if (zi::IsCountry(square)) {
      QVERIFY2(!margin.intersects(FromTwips(BoardSurface::BuildingStrip(square))), qPrintable(Where(square, "building strip")));
    }
    const QRect picture = InkBox(Drawn(square, lang, SquarePart::Picture));
    QVERIFY2(!margin.intersects(picture), qPrintable(Where(square, "the picture")));
  }
  QCOMPARE(named, 30);  // 28 properties and the two taxes
}

void RingTest::picturesStayClearOfEveryTokenPlace() {
  for (int square = 1; square <= zi::kSquareCount; ++square) {
    const QImage picture = Drawn(square, zi::Language::English, SquarePart::Picture);
    const QRect ink = InkBox(picture);
    if (square % 10 == 1 || zi::HasFlag(square) || zi::Square(square).kind == zi::SquareKind::Tax) {
      QVERIFY2(!ink.isEmpty(), qPrintable(Where(square, "no picture")));
    }
    for (int player = 1; player <= zi::kMaxPlayers; ++player) {
      // Pixel by pixel, so that the corners' pictures may fill the room round the places.
      const QRect place = TokenRect(player, square).adjusted(-1, -1, 1, 1);
      const qreal dpr = picture.devicePixelRatio();
      for (int y = qRound(place.top() * dpr); y < qRound((place.bottom() + 1) * dpr); ++y) {
        for (int x = qRound(place.left() * dpr); x < qRound((place.right() + 1) * dpr); ++x) {
          if (qAlpha(picture.pixel(x, y)) != 0) {
            QFAIL(qPrintable(Where(square, "the picture lies under a token place") + QStringLiteral(", player %1").arg(player)));
          }
        }
      }
    }
  }
  // GO's word and arrow have their own places, both drawn.
  const QRect word = InkBox(Drawn(1, zi::Language::English, SquarePart::Picture).copy());
  QVERIFY(word.intersects(LayoutOf(1).name) && word.intersects(LayoutOf(1).picture));
}

void RingTest::theCardEmblemsStayClearToo() {
  const qreal dpr = Ratio();
  QImage ring(qRound(kRing * dpr), qRound(kRing * dpr), QImage::Format_ARGB32_Premultiplied);
  ring.fill(Qt::transparent);
  ring.setDevicePixelRatio(dpr);
  {
    QPainter p(&ring);
    DrawEmblems(p, dpr);
  }
  // Where the emblem's ink lies in its box of 32 pixels, on square 8 and on square 37.
  const QRect top = InkBox(ring.copy(QRect(kEmblemOfSquare8.topLeft() * dpr, kEmblemOfSquare8.size() * dpr)));
  const QRect left = InkBox(ring.copy(QRect(kEmblemOfSquare37.topLeft() * dpr, kEmblemOfSquare37.size() * dpr)));
  QVERIFY(!top.isEmpty() && !left.isEmpty());
  // The board copies them as its painting says: square 8's onto 3 as it is and onto 23 upside
  // down; square 37's onto 34 as it is and onto 18 mirrored.
  struct Copy {
    int square;
    QPoint box;
    QRect ink;
  };
  const auto flipV = [](QRect r) { return QRect(r.left(), 31 - r.bottom(), r.width(), r.height()); };
  const auto flipH = [](QRect r) { return QRect(31 - r.right(), r.top(), r.width(), r.height()); };
  const Copy copies[] = {
      {8, kEmblemOfSquare8.topLeft(), top},           {3, FromTwips(QPoint(2145, 450)), top},
      {23, FromTwips(QPoint(7635, 9285)), flipV(top)}, {37, kEmblemOfSquare37.topLeft(), left},
      {34, FromTwips(QPoint(435, 6705)), left},       {18, FromTwips(QPoint(9315, 6720)), flipH(left)},
  };
  for (const Copy& c : copies) {
    const QRect ink = c.ink.translated(c.box).adjusted(-2, -2, 2, 2);
    QVERIFY2(LayoutOf(c.square).inside.contains(ink), qPrintable(Where(c.square, "the emblem leaves its square")));
    for (int player = 1; player <= zi::kMaxPlayers; ++player) {
      QVERIFY2(!ink.intersects(TokenRect(player, c.square)), qPrintable(Where(c.square, "a token place covers the emblem")));
    }
  }
}

void RingTest::noFlagPixelOutsideItsFrame() {
  const qreal dpr = Ratio();
  int flags = 0;
  for (int square = 1; square <= zi::kSquareCount; ++square) {
    if (!zi::IsCountry(square)) continue;
    ++flags;
    const QImage drawn = Drawn(square, zi::Language::English, SquarePart::Picture);
    const QRect frame = FlagBox(square).adjusted(-1, -1, 1, 1);
    // The frame is exactly where the ink ends ...
    QCOMPARE(InkBox(drawn), frame);
    // Whole inside the strip the board shows of its side ...
    const Side side = LayoutOf(square).side;
    const QRect strip = side == Side::Top ? kTopStrip : side == Side::Right ? kRightStrip : side == Side::Bottom ? kBottomStrip : kLeftStrip;
    QVERIFY2(strip.contains(frame), qPrintable(Where(square, "the flag's frame leaves the board's strip")));
    // ... inside its square, its frame its own and not the board's inner line, but where the
    // name leaves the flag too little depth for that and 11 pixels ...
    const QRect room = LayoutOf(square).picture;
    const bool shallow = (side == Side::Top || side == Side::Bottom ? room.height() : room.width()) - 2 < 11;
    QVERIFY2(LayoutOf(square).inside.adjusted(-1, -1, 1, 1).contains(frame), qPrintable(Where(square, "the flag leaves its square")));
    QVERIFY2(shallow || LayoutOf(square).inside.contains(frame), qPrintable(Where(square, "the flag's frame is the board's line")));
    // ... and whole: a dark line one pixel wide all round that no colour of the flag covers.
    const QRect device(QPoint(qRound(frame.left() * dpr), qRound(frame.top() * dpr)),
                       QSize(qRound(frame.width() * dpr), qRound(frame.height() * dpr)));
    const int edge = qRound(dpr);
    for (int y = device.top(); y <= device.bottom(); ++y) {
      for (int x = device.left(); x <= device.right(); ++x) {
        const bool onFrame = x < device.left() + edge || x > device.right() - edge || y < device.top() + edge ||
                             y > device.bottom() - edge;
        if (onFrame && drawn.pixel(x, y) != qRgb(0x3A, 0x3F, 0x45)) {
          QFAIL(qPrintable(Where(square, "the flag covers its frame")));
        }
      }
    }
  }
  QCOMPARE(flags, 22);
}

void RingTest::flagsStandClearOfTheInnerLine() {
  // On the board as the window paints it: between each flag's frame and the board's inner
  // line at least one device pixel of the square's white ground, along the whole flag, so
  // the frame shows whole and no stripe runs into the line.
  const qreal dpr = Ratio();
  BoardSurface board(QSize(kRing, kRing), dpr);
  board.PaintBoardStrips(zi::Language::English);
  const QImage& surface = board.Surface();
  const QRgb line = qRgb(0x3A, 0x3F, 0x45);
  int flags = 0;
  QStringList hanging;
  for (int square = 1; square <= zi::kSquareCount; ++square) {
    if (!zi::IsCountry(square)) continue;
    ++flags;
    const QRect frame = FlagBox(square).adjusted(-1, -1, 1, 1);
    const Side side = LayoutOf(square).side;
    const bool across = side == Side::Top || side == Side::Bottom;  // the line runs along x
    // From the frame's inner side towards the board's middle, in device pixels, counting the
    // ground crossed before the line.
    const int step = side == Side::Top || side == Side::Left ? 1 : -1;
    const int from = side == Side::Top ? frame.bottom() + 1 : side == Side::Bottom ? frame.top() : side == Side::Left ? frame.right() + 1 : frame.left();
    const int start = step > 0 ? qRound(from * dpr) : qRound(from * dpr) - 1;
    const int along0 = qRound((across ? frame.left() : frame.top()) * dpr);
    const int along1 = qRound(((across ? frame.right() : frame.bottom()) + 1) * dpr) - 1;
    int fewest = 1000;
    // A frame on the line itself: no ground at all.
    if (!LayoutOf(square).inside.contains(frame)) fewest = 0;
    for (int a = along0; a <= along1 && fewest > 0; ++a) {
      int clear = 0;
      int d = start;
      for (; (across ? surface.pixel(a, d) : surface.pixel(d, a)) == qRgb(255, 255, 255); d += step) ++clear;
      // Past the ground, the line; on the right, whose strip leaves the line out, the
      // board's middle.
      const bool middle = side == Side::Right && d < qRound(kRightStrip.left() * dpr);
      QVERIFY2(middle || (across ? surface.pixel(a, d) : surface.pixel(d, a)) == line,
               qPrintable(Where(square, "something other than ground between the flag and the inner line")));
      fewest = std::min(fewest, clear);
    }
    // Only a square whose name leaves its flag no depth for 11 pixels and the room may let
    // the flag hang from the line.
    const QRect room = LayoutOf(square).picture;
    const int depth = across ? room.height() : room.width();
    QVERIFY2(fewest >= 1 || depth - 2 < 11, qPrintable(Where(square, "the flag's frame touches the inner line")));
    if (fewest == 0) hanging << FlagCode(square);
  }
  QCOMPARE(flags, 22);
  // Only Spain's and Australia's, beneath names that reach deepest into their squares.
  QVERIFY2(hanging.size() <= 2, qPrintable(hanging.join(' ')));
}

void RingTest::flagsInTheirOwnProportions() {
  for (int square = 1; square <= zi::kSquareCount; ++square) {
    if (!zi::IsCountry(square)) continue;
    const QRect box = FlagBox(square);
    const bool turned = Turn(LayoutOf(square).side) != 0;
    const double width = turned ? box.height() : box.width();
    const double height = turned ? box.width() : box.height();
    const double ratio = FlagRatio(FlagCode(square));
    QVERIFY2(ratio > 0, qPrintable(FlagCode(square)));
    // Within a pixel of its own proportions, whatever those are: the UK's 2:1 and Denmark's
    // 37:28 alike.
    QVERIFY2(std::abs(width - height * ratio) <= 1.0,
             qPrintable(QStringLiteral("%1: %2 x %3, not %4").arg(FlagCode(square)).arg(width).arg(height).arg(ratio)));
    QVERIFY2(height >= 11, qPrintable(QStringLiteral("%1: %2 x %3").arg(FlagCode(square)).arg(width).arg(height)));
  }
  // Different flags, different shapes.
  QVERIFY(FlagRatio("gb") == 2.0 && FlagRatio("it") == 1.5 && FlagRatio("dk") < 1.4);
}

void RingTest::stripesOnWholePixels_data() {
  QTest::addColumn<int>("square");
  QTest::addColumn<int>("stripes");
  QTest::newRow("Haiti") << 2 << 2;
  // Crosses too: each arm's edges on whole pixels leaves only the flag's two colours.
  QTest::newRow("Denmark") << 12 << 2;
  QTest::newRow("Sweden") << 14 << 2;
  QTest::newRow("Italy") << 20 << 3;
  QTest::newRow("Germany") << 25 << 3;
  QTest::newRow("Russia") << 27 << 3;
  QTest::newRow("France") << 30 << 3;
}

void RingTest::stripesOnWholePixels() {
  // A stripe or a cross's arm that ended between two pixels would leave pixels of a mixed
  // colour.
  QFETCH(int, square);
  QFETCH(int, stripes);
  const QImage drawn = Drawn(square, zi::Language::English, SquarePart::Picture);
  const qreal dpr = drawn.devicePixelRatio();
  const QRect box = FlagBox(square);
  QSet<QRgb> colours;
  for (int y = qRound(box.top() * dpr); y < qRound((box.bottom() + 1) * dpr); ++y) {
    for (int x = qRound(box.left() * dpr); x < qRound((box.right() + 1) * dpr); ++x) colours.insert(drawn.pixel(x, y));
  }
  QCOMPARE(colours.size(), stripes);
}

void RingTest::groupColoursApartInEveryVisionAndReadable() {
  // The smallest distance between two groups that tools/group_colours.py reports, per vision:
  // normal, protanopia, deuteranopia, tritanopia.
  const double reached[] = {17.8, 9.9, 9.8, 10.0};
  for (int model = 0; model < 4; ++model) {
    double smallest = 1e9;
    for (int a = 1; a <= 8; ++a) {
      for (int b = a + 1; b <= 8; ++b) {
        smallest = std::min(smallest, Ciede2000(Lab(Simulate(GroupColour(a), model)), Lab(Simulate(GroupColour(b), model))));
      }
    }
    QVERIFY2(smallest >= reached[model] - 0.05, qPrintable(QStringLiteral("vision %1: %2").arg(model).arg(smallest)));
  }
  for (int group = 1; group <= 8; ++group) {
    // The game's least is 4.5 : 1; the board keeps 7 : 1.
    QVERIFY2(Contrast(GroupColour(group), RingInk()) >= 7.0, qPrintable(QString::number(group)));
    QVERIFY(GroupColour(group) != QColor(Qt::white));
  }
}

void RingTest::croatianNamesLeaveNoTrace_data() {
  QTest::addColumn<double>("ratio");
  // The fractional ratios are the ones where a picture's pixels fall between the screen's.
  QTest::newRow("100 %") << 1.0;
  QTest::newRow("125 %") << 1.25;
  QTest::newRow("150 %") << 1.5;
  QTest::newRow("200 %") << 2.0;
}

void RingTest::croatianNamesLeaveNoTrace() {
  // The board as the window paints it in each language, from pictures drawn at this ratio.
  QFETCH(double, ratio);
  const QSize size(682, 682);
  BoardSurface english(size, ratio), croatian(size, ratio);
  english.PaintBoardStrips(zi::Language::English);
  croatian.PaintBoardStrips(zi::Language::Croatian);
  const QImage& en = english.Surface();
  const QImage& hr = croatian.Surface();
  QCOMPARE(hr.size(), en.size());
  // Where a Croatian name may differ from the English one, in device pixels: its box and the
  // margin of clear ground round it, into which the hinting of a fractional scale may move a
  // pixel of ink.
  QRegion names;
  int differing = 0;
  for (int square = 1; square <= zi::kSquareCount; ++square) {
    const QRect box = LayoutOf(square).name.adjusted(-2, -2, 2, 2);
    if (LayoutOf(square).name.isEmpty() || square == 1) continue;
    // Every device pixel that the box covers even in part.
    names += QRect(QPoint(static_cast<int>(std::floor(box.left() * ratio)), static_cast<int>(std::floor(box.top() * ratio))),
                   QPoint(static_cast<int>(std::ceil((box.right() + 1) * ratio)) - 1,
                          static_cast<int>(std::ceil((box.bottom() + 1) * ratio)) - 1));
  }
  for (int y = 0; y < hr.height(); ++y) {
    for (int x = 0; x < hr.width(); ++x) {
      const QColor c = hr.pixelColor(x, y);
      const QPoint at(x, y);
      if (names.contains(at)) {
        // The names are near-black on white: every pixel of them a grey, none mixed with a key
        // colour (a dark red or magenta) of an overlay.
        const int spread = std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()});
        const bool line = c == QColor(0x3A, 0x3F, 0x45);  // a square's own line, at a margin's edge
        QVERIFY2(spread <= 8 || line, qPrintable(QStringLiteral("%1 in a name at %2,%3").arg(c.name()).arg(x).arg(y)));
        if (c != en.pixelColor(x, y)) ++differing;
      } else if (c != en.pixelColor(x, y)) {
        // Outside the names the two boards are the same picture: no trace of an overlay's edge.
        QFAIL(qPrintable(QStringLiteral("the Croatian board differs outside its names at %1,%2").arg(x).arg(y)));
      }
    }
  }
  QVERIFY(differing > 100);
  // And each Croatian name is the one drawn for it, pixel for pixel, with nothing of the
  // English name left beside it.
  for (int square = 2; square <= zi::kSquareCount; ++square) {
    const QRect box = LayoutOf(square).name;
    if (box.isEmpty()) continue;
    const QImage name = DrawnAt(square, zi::Language::Croatian, SquarePart::Name, ratio);
    const QRect inner(QPoint(static_cast<int>(std::ceil(box.left() * ratio)), static_cast<int>(std::ceil(box.top() * ratio))),
                      QPoint(static_cast<int>(std::floor((box.right() + 1) * ratio)) - 1,
                             static_cast<int>(std::floor((box.bottom() + 1) * ratio)) - 1));
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
      for (int x = inner.left(); x <= inner.right(); ++x) {
        // The name's ink over the white ground.
        const QRgb ink = name.pixel(x, y);
        const auto over = [&](int channel) { return channel + (255 - qAlpha(ink)); };
        const QColor want(over(qRed(ink)), over(qGreen(ink)), over(qBlue(ink)));
        const QColor got = hr.pixelColor(x, y);
        const int off = std::max({std::abs(got.red() - want.red()), std::abs(got.green() - want.green()),
                                  std::abs(got.blue() - want.blue())});
        QVERIFY2(off <= 3, qPrintable(Where(square, "the Croatian name is not as drawn") +
                                      QStringLiteral(" at %1,%2: %3, not %4").arg(x).arg(y).arg(got.name(), want.name())));
      }
    }
  }
}

void RingTest::namesOfARowShareOneBaseline() {
  // A row is a side's countries, or its other named squares, which start nearer the edge.
  QMap<QPair<int, bool>, QSet<int>> baselines;
  for (int square = 1; square <= zi::kSquareCount; ++square) {
    const SquareLayout l = LayoutOf(square);
    if (l.name.isEmpty() || l.side == Side::Corner) continue;
    // How far in from the board's outer edge the first baseline lies, whichever way the
    // name is turned.
    int depth = 0;
    switch (l.side) {
      case Side::Top: depth = l.name.top() + l.nameBaseline; break;
      case Side::Bottom: depth = 681 - (l.name.top() + l.nameBaseline); break;
      case Side::Right: depth = 681 - (l.name.right() - l.nameBaseline); break;
      default: depth = l.name.left() + l.nameBaseline; break;
    }
    baselines[{static_cast<int>(l.side), zi::IsCountry(square)}].insert(depth);
  }
  QCOMPARE(baselines.size(), 8);
  for (auto it = baselines.cbegin(); it != baselines.cend(); ++it) {
    // The right side's countries are the one row left with two: shared, the accent of
    // Švedska would cost the flags of that side, Italy's already the smallest, two rows.
    if (it.key() == qMakePair(static_cast<int>(Side::Right), true)) {
      QVERIFY(it.value().size() <= 2);
      continue;
    }
    QVERIFY2(it.value().size() == 1, qPrintable(QStringLiteral("side %1, countries %2: %3 baselines")
                                                    .arg(it.key().first).arg(it.key().second).arg(it.value().size())));
  }
}

void RingTest::lettersOfAWordStayTogether_data() {
  QTest::addColumn<double>("ratio");
  QTest::newRow("125 %") << 1.25;
  QTest::newRow("150 %") << 1.5;
  QTest::newRow("200 %") << 2.0;
}

void RingTest::lettersOfAWordStayTogether() {
  // Letters fitted to the logical pixels but drawn at the device's stand apart: "M exico".
  // Within one word no blank between two letters may be wider than the font's own spacing
  // leaves there, drawn unhinted at this ratio, give or take a device pixel of rounding.
  QFETCH(double, ratio);
  int words = 0;
  for (int square = 1; square <= zi::kSquareCount; ++square) {
    const SquareLayout l = LayoutOf(square);
    if (l.name.isEmpty() || !zi::HasFlag(square)) continue;
    const bool turned = Turn(l.side) != 0;
    const QSize box = turned ? l.name.size().transposed() : l.name.size();
    for (zi::Language language : {zi::Language::English, zi::Language::Croatian}) {
      const QString text = QString::fromStdString(std::string(zi::TrimBlanks(zi::SquareName(square, language))));
      if (text.contains(' ') || text.size() < 3) continue;
      const RingName name = FitName(text, box.width(), box.height(), ratio);
      QCOMPARE(name.lines.size(), 1);
      RingName natural = name;
      natural.font.setHintingPreference(QFont::PreferNoHinting);
      const int gap = WidestGap(NameAlone(name, ratio));
      const int allowed = WidestGap(NameAlone(natural, ratio)) + 1;
      QVERIFY2(gap <= allowed, qPrintable(QStringLiteral("%1 at %2: a blank of %3 device pixels inside the word, at most %4")
                                              .arg(text).arg(ratio).arg(gap).arg(allowed)));
      ++words;
    }
  }
  QVERIFY(words >= 20);
}

void RingTest::namesOfTwoWordsBreakBeforeTheySqueeze() {
  // A name of two words squeezed sideways loses its letters' shapes ("lıka"); on two lines it
  // keeps them, at their full width within the name's box.
  int broken = 0;
  for (int square = 1; square <= zi::kSquareCount; ++square) {
    const SquareLayout l = LayoutOf(square);
    if (l.name.isEmpty() || !zi::HasFlag(square)) continue;
    const QSize box = Turn(l.side) != 0 ? l.name.size().transposed() : l.name.size();
    for (zi::Language language : {zi::Language::English, zi::Language::Croatian}) {
      const QString text = QString::fromStdString(std::string(zi::TrimBlanks(zi::SquareName(square, language))));
      if (!text.contains(' ')) continue;
      const RingName name = FitName(text, box.width(), box.height(), Ratio());
      QVERIFY2(name.font.stretch() == QFont::Unstretched || name.font.stretch() == 100,
               qPrintable(QStringLiteral("%1 squeezed to %2 %").arg(text).arg(name.font.stretch())));
      QVERIFY2(name.ink.width() <= box.width() && name.ink.height() <= box.height(), qPrintable(text));
      if (name.lines.size() == 2) ++broken;
    }
  }
  QVERIFY(broken >= 1);  // the airport's Croatian name
}

void RingTest::framedPicturesStayInsideTheirFrames_data() {
  QTest::addColumn<int>("cell");
  QTest::addColumn<double>("ratio");
  // The information panels' owner and mortgage cells (18 px) and the framed token places of
  // 20 px, at every scale.
  for (int cell : {18, 20}) {
    for (double ratio : {1.0, 1.25, 1.5, 2.0}) {
      QTest::addRow("%d px at %d %%", cell, qRound(ratio * 100)) << cell << ratio;
    }
  }
}

void RingTest::framedPicturesStayInsideTheirFrames() {
  QFETCH(int, cell);
  QFETCH(double, ratio);
  zi::view::PictureLabel label;
  label.resize(cell, cell);
  label.setFrameStyle(QFrame::Box | QFrame::Plain);
  // The frame as wide as the scale makes a pixel, on whole device pixels.
  const int room = qRound(cell * ratio) - 2 * std::max(1, qRound(ratio));
  for (int value : {1, 4, 20, 21, 24, 31}) {  // tokens, the bank's and the players' owner marks, a mortgage
    const auto picture = static_cast<zi::Pic>(value);
    label.ShowPicture(picture, ratio);
    const QPixmap shown = label.pixmap();
    QVERIFY(!shown.isNull());
    QVERIFY2(shown.width() <= room && shown.height() <= room,
             qPrintable(QStringLiteral("picture %1: %2 px in a room of %3").arg(static_cast<int>(picture)).arg(shown.width()).arg(room)));
    // Where there is room, tokens keep two clear pixels round them in the larger places.
    if (cell == 20) QVERIFY(shown.width() <= room - qRound(2 * ratio));
  }
}

#include "view/board_pictures.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include "session/types.h"
#include "view/board_layout.h"
#include "view/geometry.h"
#include "view/pictures.h"

namespace zi::view {
namespace {

const QColor kInk(0x20, 0x20, 0x20);
const QColor kLine(0x3A, 0x3F, 0x45);
constexpr QSize kRing{682, 682};

// A pale tint per country group, so a group reads at a glance; dark names stay well above
// 4.5 : 1 on each of them.
QColor GroupTint(int group) {
  static const QColor tints[] = {Qt::white,          QColor(0xEA, 0xD9, 0xF5), QColor(0xD3, 0xE9, 0xFF),
                                 QColor(0xFF, 0xDB, 0xEA), QColor(0xFF, 0xE4, 0xC7), QColor(0xFF, 0xD6, 0xD6),
                                 QColor(0xFF, 0xF3, 0xBF), QColor(0xD2, 0xF0, 0xDA), QColor(0xD6, 0xDF, 0xF5)};
  return group >= 1 && group <= 8 ? tints[group] : QColor(Qt::white);
}

// The band along the outer edge of a square where its name is written.
QRect NameBand(const SquareLayout& l) {
  switch (l.side) {
    case Side::Top: return QRect(l.area.x(), 1, l.area.width(), 24);
    case Side::Right: return QRect(657, l.area.y(), 25, l.area.height());
    case Side::Bottom: return QRect(l.area.x(), 656, l.area.width(), 25);
    case Side::Left: return QRect(1, l.area.y(), 25, l.area.height());
    default: return {};
  }
}

QImage NewImage(QSize size, qreal dpr, QColor fill) {
  QImage image(qRound(size.width() * dpr), qRound(size.height() * dpr), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(dpr);
  image.fill(fill);
  return image;
}

// The part of `image` under `logical`, as a picture of its own.
QImage Cut(const QImage& image, QRect logical) {
  const qreal dpr = image.devicePixelRatio();
  const QRect device(qRound(logical.x() * dpr), qRound(logical.y() * dpr), qRound(logical.width() * dpr),
                     qRound(logical.height() * dpr));
  QImage part = image.copy(device);
  part.setDevicePixelRatio(dpr);
  return part;
}

// Draws `svg` into `box`, turned by `degrees` about the box's centre.
void DrawTurned(QPainter& p, QSvgRenderer& svg, QRectF box, int degrees) {
  p.save();
  p.translate(box.center());
  p.rotate(degrees);
  const bool across = degrees % 180 != 0;
  const QSizeF size = across ? QSizeF(box.height(), box.width()) : box.size();
  svg.render(&p, QRectF(QPointF(-size.width() / 2, -size.height() / 2), size));
  p.restore();
}

// The name in its box, turned to read from the board's edge, in the largest size that fits.
void DrawName(QPainter& p, QRect box, Side side, const QString& name) {
  if (name.isEmpty() || box.isEmpty()) return;
  const int degrees = Turn(side);
  const bool across = degrees != 0;
  const int length = across ? box.height() : box.width();
  const int thickness = across ? box.width() : box.height();
  QFont font = GameFont(FontKind::TahomaBold);
  QStringList lines{name};
  for (int px = 10; px >= 7; --px) {
    font.setPixelSize(px);
    const QFontMetrics m(font);
    if (m.horizontalAdvance(name) <= length - 2) break;
    // Two lines where the band is deep enough and the name has two words.
    const int space = name.indexOf(' ');
    if (space > 0 && thickness >= 2 * m.height() - 2) {
      const QStringList two{name.left(space), name.mid(space + 1)};
      if (m.horizontalAdvance(two[0]) <= length - 2 && m.horizontalAdvance(two[1]) <= length - 2) {
        lines = two;
        break;
      }
    }
  }
  p.save();
  p.setClipRect(box);  // a name never reaches past its box
  p.setFont(font);
  p.setPen(kInk);
  p.translate(QRectF(box).center());
  p.rotate(degrees);
  const QRectF local(-length / 2.0, -thickness / 2.0, length, thickness);
  p.drawText(local, Qt::AlignCenter, lines.join('\n'));
  p.restore();
}

// A square's name on the ring; the taxes carry their amount instead, which needs no language.
QString NameOf(int square, Language language) {
  const SquareFacts& f = Square(square);
  if (f.kind == SquareKind::Tax) return QString::number(f.tax);
  if (!HasFlag(square)) return {};
  return QString::fromStdString(std::string(TrimBlanks(SquareName(square, language))));
}

void DrawFlag(QPainter& p, int square, const SquareLayout& l) {
  QSvgRenderer flag(QStringLiteral(":/flags/%1.svg").arg(FlagCode(square)));
  if (!flag.isValid()) return;
  // Each flag keeps its own proportions inside the flag area, framed so white flags show.
  // Flags stay upright on every side: a turned flag reads as another country's.
  QSizeF fit = QSizeF(flag.defaultSize()).scaled(QSizeF(l.picture.width() - 2, l.picture.height() - 2),
                                          Qt::KeepAspectRatio);
  fit = QSizeF(std::floor(fit.width()), std::floor(fit.height()));
  const QRectF box(QPointF(std::round(l.picture.center().x() + 0.5 - fit.width() / 2),
                           std::round(l.picture.center().y() + 0.5 - fit.height() / 2)),
                   fit);
  flag.render(&p, box);
  p.setPen(QPen(kInk, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(box.adjusted(-0.5, -0.5, 0.5, 0.5));
}

void DrawLines(QPainter& p) {
  p.setPen(QPen(kLine, 1));
  auto line = [&p](qreal x1, qreal y1, qreal x2, qreal y2) { p.drawLine(QPointF(x1, y1), QPointF(x2, y2)); };
  // Outer and inner edges of the ring.
  p.drawRect(QRectF(1.5, 1.5, 679, 679));
  p.drawRect(QRectF(65.5, 65.5, 551, 551));
  for (int k = 0; k <= 9; ++k) {
    const qreal at = 66.5 + 61 * k;  // between neighbouring squares of a side
    line(at, 1, at, 66);
    line(616, at, 682, at);
    line(at, 616, at, 682);
    line(1, at, 66, at);
  }
}

QImage BuildRing(qreal dpr) {
  QImage ring = NewImage(kRing, dpr, Qt::white);
  QPainter p(&ring);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  for (int sq = 1; sq <= 40; ++sq) {
    const SquareLayout l = LayoutOf(sq);
    if (IsCountry(sq)) p.fillRect(NameBand(l), GroupTint(Square(sq).group));
  }
  DrawLines(p);
  for (int sq = 1; sq <= 40; ++sq) {
    const SquareLayout l = LayoutOf(sq);
    if (!FlagCode(sq).isEmpty()) {
      DrawFlag(p, sq, l);
    } else if (const QString picture = PictureOf(sq); !picture.isEmpty()) {
      QSvgRenderer svg(picture);
      // Pictures stand upright on every side, like the flags; only the names turn.
      const QRectF box = l.side == Side::Corner ? QRectF(l.area.x() + 3, l.area.y() + 3, 60, 60)
                                                : QRectF(l.picture.center().x() - 19.5, l.picture.center().y() - 19.5, 40, 40);
      svg.render(&p, box);
    }
    DrawName(p, l.name, l.side, NameOf(sq, Language::English));
  }
  // The card emblem on squares 8 and 37 only; the others get theirs copied on the board.
  QSvgRenderer emblem(QStringLiteral(":/assets/board/card-emblem.svg"));
  emblem.render(&p, QRectF(kEmblemOfSquare8));
  DrawTurned(p, emblem, QRectF(kEmblemOfSquare37), Turn(Side::Left));
  return ring;
}

// The Croatian names on the key colour, in the same boxes as the English ones, over the
// ground those had, so that laid over the ring they hide exactly the names that differ.
QImage BuildOverlayRing(qreal dpr) {
  QImage ring = NewImage(kRing, dpr, QColor::fromRgb(kOverlayKey));
  QPainter p(&ring);
  for (int sq = 1; sq <= 40; ++sq) {
    const QString english = NameOf(sq, Language::English);
    const QString croatian = NameOf(sq, Language::Croatian);
    if (english == croatian) continue;
    const SquareLayout l = LayoutOf(sq);
    // Box edges on whole device pixels and not smoothed: no pixel may mix with the key.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(l.name, GroupTint(Square(sq).group));
    p.setRenderHint(QPainter::TextAntialiasing);
    DrawName(p, l.name, l.side, croatian);
  }
  return ring;
}

// Leaves out every pixel of the key colour, judged per device pixel.
QImage WithoutKey(const QImage& overlay) {
  QImage keyed = overlay.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < keyed.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
    for (int x = 0; x < keyed.width(); ++x) {
      if (line[x] == kOverlayKey) line[x] = 0;
    }
  }
  return keyed;
}

// Every picture with the name it is kept under; the pictures are as const as the set they
// come from.
template <class Pictures, class Visit>
void ForEachNamed(Pictures& p, Visit visit) {
  for (int i = 0; i < 7; ++i) visit(QStringLiteral("dio%1").arg(i), p.dio[i]);
  visit(QStringLiteral("objekti-h"), p.objektiH);
  visit(QStringLiteral("objekti-v"), p.objektiV);
  for (int i = 0; i < 5; ++i) visit(QStringLiteral("owner%1").arg(i), p.vlasnik[i]);
  for (int i = 0; i < 2; ++i) visit(QStringLiteral("mortgage%1").arg(i), p.hipot[i]);
}

}  // namespace

std::vector<NamedPicture> Named(const BoardPictures& p) {
  std::vector<NamedPicture> named;
  ForEachNamed(p, [&](const QString& name, const QImage& image) { named.push_back({name, &image}); });
  return named;
}

std::optional<BoardPictures> PrebuiltBoardPictures(qreal dpr) {
  if (dpr != 1.0 && dpr != 2.0) return std::nullopt;
  BoardPictures pictures;
  bool complete = true;
  ForEachNamed(pictures, [&](const QString& name, QImage& picture) {
    if (!complete) return;
    QImage image(QStringLiteral(":/board/%1x/%2.png").arg(static_cast<int>(dpr)).arg(name));
    if (image.isNull()) {
      complete = false;
      return;
    }
    image.setDevicePixelRatio(dpr);
    picture = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  });
  if (!complete) return std::nullopt;
  return pictures;
}


BoardPictures BuildBoardPictures(qreal dpr) {
  BoardPictures pictures;
  const QImage ring = BuildRing(dpr);
  // Dio(0): the top strip over the bottom strip.
  QImage top = NewImage({680, 130}, dpr, Qt::white);
  {
    QPainter p(&top);
    p.drawImage(QPointF(0, 0), Cut(ring, kTopStrip));
    p.drawImage(QPointF(0, 65), Cut(ring, kBottomStrip));
  }
  pictures.dio[0] = top;
  pictures.dio[1] = Cut(ring, kLeftStrip);
  pictures.dio[2] = Cut(ring, kRightStrip);
  const QImage overlays = BuildOverlayRing(dpr).convertToFormat(QImage::Format_ARGB32);
  pictures.dio[3] = WithoutKey(Cut(overlays, kRightNames));
  pictures.dio[4] = WithoutKey(Cut(overlays, kTopNames));
  pictures.dio[5] = WithoutKey(Cut(overlays, kLeftNames));
  pictures.dio[6] = WithoutKey(Cut(overlays, kBottomNames));
  pictures.objektiH = RenderSvg(":/assets/board/buildings-h.svg", 38, 50, dpr);
  pictures.objektiV = RenderSvg(":/assets/board/buildings-v.svg", 50, 38, dpr);
  for (int i = 0; i < 5; ++i) pictures.vlasnik[i] = RenderSvg(PictureResource(OwnerPic(i)), 16, 16, dpr);
  for (int i = 0; i < 2; ++i) pictures.hipot[i] = RenderSvg(PictureResource(MortgagePic(i)), 16, 16, dpr);
  return pictures;
}

}  // namespace zi::view

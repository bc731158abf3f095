#include "view/board_pictures.h"

#include <QFile>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

#include <cstdint>
#include <cstring>

#include "session/types.h"
#include "view/board_layout.h"
#include "view/flags.h"
#include "view/geometry.h"
#include "view/palette.h"
#include "view/pictures.h"
#include "view/ring_text.h"

namespace zi::view {
namespace {

const QColor kLine(0x3A, 0x3F, 0x45);
constexpr QSize kRing{682, 682};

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

// A box of the ring as it stands when its side is turned upright.
QSize Upright(QRect box, Side side) { return Turn(side) % 180 != 0 ? box.size().transposed() : box.size(); }

// Lays a picture drawn upright onto the ring, turned for its side, at `topLeft`. Turning by a
// quarter is exact, so the picture keeps every pixel it was drawn with.
void Lay(QPainter& p, const QImage& upright, QPoint topLeft, Side side) {
  const int degrees = Turn(side);
  QImage turned = degrees == 0 ? upright : upright.transformed(QTransform().rotate(degrees));
  turned.setDevicePixelRatio(upright.devicePixelRatio());
  p.drawImage(topLeft, turned);
}

// The name in its box, drawn upright on its own and then turned: turned text would lose the
// font's hinting. Nothing of it is cut at the box's edges, so a name too large shows as such.
void DrawName(QPainter& p, const SquareLayout& l, const QString& text, qreal dpr) {
  if (text.isEmpty() || l.name.isEmpty()) return;
  const QSize box = Upright(l.name, l.side);
  const RingName name = FitName(text, box.width(), box.height(), dpr);
  constexpr int pad = 6;
  QImage upright = NewImage(box + QSize(2 * pad, 2 * pad), dpr, Qt::transparent);
  {
    QPainter q(&upright);
    DrawRingName(q, name, pad + box.width() / 2, pad + l.nameBaseline, dpr);
  }
  Lay(p, upright, l.name.topLeft() - QPoint(pad, pad), l.side);
}

// The flag in its own proportions in the middle of its room, with a frame of one pixel round
// the flag itself.
void DrawFlag(QPainter& p, int square, const SquareLayout& l, qreal dpr) {
  const QRect box = FlagBox(square);
  const QSize size = Upright(box, l.side);
  const QImage flag = FlagImage(FlagCode(square), size, dpr);
  if (flag.isNull()) return;
  // The frame is as many device pixels wide on every side, as the board's lines are: at 125 or
  // 150 % a frame drawn a logical pixel wide would come out one pixel on some sides, two on others.
  const int frame = std::max(1, qRound(dpr));
  QImage framed(flag.size() + QSize(2 * frame, 2 * frame), QImage::Format_ARGB32_Premultiplied);
  framed.fill(kLine);
  {
    QImage inner = flag;
    inner.setDevicePixelRatio(1);
    QPainter q(&framed);
    q.drawImage(QPoint(frame, frame), inner);
  }
  framed.setDevicePixelRatio(dpr);
  Lay(p, framed, box.topLeft() - QPoint(1, 1), l.side);
}

// A picture from its source as large as its box allows, in the middle, turned for its side.
void DrawPicture(QPainter& p, QRect box, Side side, const QString& resource, qreal dpr) {
  QSvgRenderer svg(resource);
  if (!svg.isValid() || box.isEmpty()) return;
  const QSize room = Upright(box, side);
  QSize size = svg.defaultSize().scaled(room, Qt::KeepAspectRatio);
  QImage upright = NewImage(size, dpr, Qt::transparent);
  {
    QPainter q(&upright);
    q.setRenderHint(QPainter::Antialiasing);
    svg.render(&q, QRectF(QPointF(0, 0), QSizeF(size)));
  }
  const QSize laid = Upright(QRect(QPoint(), size), side);
  Lay(p, upright, QPoint(box.left() + (box.width() - laid.width()) / 2, box.top() + (box.height() - laid.height()) / 2), side);
}

// A square's name on the ring; the taxes carry their amount instead, which needs no language.
QString NameOf(int square, Language language) {
  const SquareFacts& f = Square(square);
  if (f.kind == SquareKind::Tax) return QString::number(f.tax);
  if (!HasFlag(square)) return {};
  return QString::fromStdString(std::string(TrimBlanks(SquareName(square, language))));
}

void DrawLines(QPainter& p) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  // Every line one pixel wide on whole pixels, at any pixel ratio: placed and sized in device
  // pixels, so that at 125 or 150 % every line is as thick as the others and none falls between
  // two pixels. At whole ratios this is exactly the logical pixel scaled.
  const qreal dpr = p.device()->devicePixelRatioF();
  const int width = std::max(1, qRound(dpr));
  p.setWorldTransform(QTransform::fromScale(1 / dpr, 1 / dpr));
  auto line = [&p, dpr, width](int x1, int y1, int x2, int y2) {
    const int left = qRound(x1 * dpr), top = qRound(y1 * dpr);
    const int right = qRound(x2 * dpr) + width, bottom = qRound(y2 * dpr) + width;
    p.fillRect(QRectF(left, top, right - left, bottom - top), kLine);
  };
  line(1, 1, 680, 1);
  line(1, 680, 680, 680);
  line(1, 1, 1, 680);
  line(680, 1, 680, 680);
  line(65, 65, 616, 65);
  line(65, 616, 616, 616);
  line(65, 65, 65, 616);
  line(616, 65, 616, 616);
  for (int k = 0; k <= 9; ++k) {
    const int at = 66 + 61 * k;  // between neighbouring squares of a side
    line(at, 1, at, 65);
    line(616, at, 680, at);
    line(at, 616, at, 680);
    line(1, at, 65, at);
  }
  p.restore();
}

}  // namespace

QRect FlagBox(int square) {
  const QString code = FlagCode(square);
  if (code.isEmpty()) return {};
  const SquareLayout l = LayoutOf(square);
  const QRect room = l.picture;
  const QSize laid = Upright(QRect(QPoint(), FlagSize(code, Upright(room, l.side))), l.side);
  // In the middle along the side, against the inner line.
  QRect box(QPoint(room.left() + (room.width() - laid.width()) / 2, room.top() + (room.height() - laid.height()) / 2), laid);
  switch (l.side) {
    case Side::Top: box.moveBottom(room.bottom()); break;
    case Side::Right: box.moveLeft(room.left()); break;
    case Side::Bottom: box.moveTop(room.top()); break;
    default: box.moveRight(room.right()); break;
  }
  return box;
}

void DrawSquare(QPainter& p, int square, Language language, qreal dpr, SquarePart part) {
  const SquareLayout l = LayoutOf(square);
  if (part != SquarePart::Picture) DrawName(p, l, NameOf(square, language), dpr);
  if (part == SquarePart::Name) return;
  if (!FlagCode(square).isEmpty()) {
    DrawFlag(p, square, l, dpr);
  } else if (square == 1) {
    // GO's word and its arrow, each in the room the token places leave.
    const QString go = PictureOf(square).chopped(4);
    DrawPicture(p, l.name, Side::Corner, go + QStringLiteral("-word.svg"), dpr);
    DrawPicture(p, l.picture, Side::Corner, go + QStringLiteral("-arrow.svg"), dpr);
  } else if (const QString picture = PictureOf(square); !picture.isEmpty()) {
    DrawPicture(p, l.picture, l.side, picture, dpr);
  }
}

void DrawEmblems(QPainter& p, qreal dpr) {
  // The card emblem on squares 8 and 37 only; the others get theirs copied on the board.
  const QString emblem = QStringLiteral(":/assets/board/card-emblem.svg");
  DrawPicture(p, kEmblemOfSquare8, Side::Top, emblem, dpr);
  DrawPicture(p, kEmblemOfSquare37, Side::Left, emblem, dpr);
}

namespace {

QImage BuildRing(qreal dpr, Language language) {
  QImage ring = NewImage(kRing, dpr, Qt::white);
  QPainter p(&ring);
  for (int sq = 1; sq <= 40; ++sq) {
    // The group's colour under the tokens, along the outer edge.
    if (IsCountry(sq)) p.fillRect(LayoutOf(sq).band, GroupColour(Square(sq).group));
  }
  // The corners on grounds of their own: warm for GO, stone for the jail, sand for the free
  // corner, the police's blue for going to jail.
  const QRgb corners[] = {0xFFF4DC, 0xE6E9EE, 0xFBF0D2, 0xE2EBF7};
  for (int c = 0; c < 4; ++c) p.fillRect(LayoutOf(10 * c + 1).inside, QColor(corners[c]));
  DrawLines(p);
  for (int sq = 1; sq <= 40; ++sq) DrawSquare(p, sq, language, dpr, SquarePart::All);
  DrawEmblems(p, dpr);
  return ring;
}

// The pixels in which the Croatian ring differs from the English one under `logical`, and
// nothing else: laid over the English ring they make the Croatian one exactly. No colour is
// keyed out, so at no pixel ratio can a smoothed edge leave a trace of one.
QImage Differences(const QImage& english, const QImage& croatian, QRect logical) {
  if (logical.isEmpty()) return {};
  const QImage en = Cut(english, logical).convertToFormat(QImage::Format_ARGB32);
  QImage hr = Cut(croatian, logical).convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < hr.height(); ++y) {
    const auto* base = reinterpret_cast<const QRgb*>(en.constScanLine(y));
    auto* line = reinterpret_cast<QRgb*>(hr.scanLine(y));
    for (int x = 0; x < hr.width(); ++x) {
      if (line[x] == base[x]) line[x] = 0;
    }
  }
  return hr.convertToFormat(QImage::Format_ARGB32_Premultiplied);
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

namespace {

constexpr char kPackedMagic[4] = {'Z', 'B', 'P', '1'};
// The magic, the width and the height, and a word to spare, so the pixels start 16 bytes in.
constexpr qsizetype kPackedHeader = 16;

}  // namespace

QByteArray PackPicture(const QImage& picture) {
  const QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const auto rowBytes = static_cast<qsizetype>(image.width()) * 4;
  QByteArray packed(kPackedHeader + rowBytes * image.height(), '\0');
  const std::uint32_t size[2] = {static_cast<std::uint32_t>(image.width()), static_cast<std::uint32_t>(image.height())};
  std::memcpy(packed.data(), kPackedMagic, sizeof kPackedMagic);
  std::memcpy(packed.data() + sizeof kPackedMagic, size, sizeof size);
  for (int y = 0; y < image.height(); ++y) {
    std::memcpy(packed.data() + kPackedHeader + rowBytes * y, image.constScanLine(y), static_cast<std::size_t>(rowBytes));
  }
  return packed;
}

namespace {

// The size a packed picture declares, if `packed` is one and holds exactly its pixels.
std::optional<QSize> PackedSize(QByteArrayView packed) {
  if (packed.size() < kPackedHeader || std::memcmp(packed.data(), kPackedMagic, sizeof kPackedMagic) != 0) {
    return std::nullopt;
  }
  std::uint32_t size[2];
  std::memcpy(size, packed.data() + sizeof kPackedMagic, sizeof size);
  const qsizetype width = size[0], height = size[1];
  // Bounded first, so that no product below can overflow.
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return std::nullopt;
  if (packed.size() != kPackedHeader + width * height * 4) return std::nullopt;
  return QSize(static_cast<int>(width), static_cast<int>(height));
}

}  // namespace

QImage UnpackPicture(QByteArrayView packed, qreal dpr) {
  const std::optional<QSize> size = PackedSize(packed);
  if (!size) return {};
  QImage image(*size, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return {};
  const auto rowBytes = static_cast<std::size_t>(size->width()) * 4;
  for (int y = 0; y < image.height(); ++y) {
    std::memcpy(image.scanLine(y), packed.data() + kPackedHeader + static_cast<qsizetype>(rowBytes) * y, rowBytes);
  }
  image.setDevicePixelRatio(dpr);
  return image;
}

QImage ViewPicture(QByteArrayView packed, qreal dpr) {
  const std::optional<QSize> size = PackedSize(packed);
  if (!size) return {};
  const auto* pixels = reinterpret_cast<const uchar*>(packed.data() + kPackedHeader);
  // Pixels of 32 bits are read a whole word at a time.
  if (reinterpret_cast<std::uintptr_t>(pixels) % alignof(std::uint32_t) != 0) return UnpackPicture(packed, dpr);
  QImage image(pixels, size->width(), size->height(), size->width() * 4, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(dpr);
  return image;
}

std::optional<BoardPictures> PrebuiltBoardPictures(qreal dpr) {
  if (dpr != 1.0 && dpr != 2.0) return std::nullopt;
  BoardPictures pictures;
  bool complete = true;
  ForEachNamed(pictures, [&](const QString& name, QImage& picture) {
    if (!complete) return;
    const QResource kept(QStringLiteral(":/board/%1x/%2.argb").arg(static_cast<int>(dpr)).arg(name));
    // Kept uncompressed, the pictures are read where the program lies in memory, without a copy.
    if (kept.compressionAlgorithm() == QResource::NoCompression) {
      picture = ViewPicture(QByteArrayView(kept.data(), kept.size()), dpr);
    } else {
      picture = UnpackPicture(kept.uncompressedData(), dpr);
    }
    complete = !picture.isNull();
  });
  if (!complete) return std::nullopt;
  return pictures;
}

BoardPictures BuildBoardPictures(qreal dpr) {
  BoardPictures pictures;
  const QImage ring = BuildRing(dpr, Language::English);
  // Dio(0): the top strip over the bottom strip.
  QImage top = NewImage({680, 130}, dpr, Qt::white);
  {
    // In device pixels, the bottom strip starting at the row where the board copies it from;
    // at 150 % its 65 logical rows begin half-way through a pixel, which a painter would
    // round its own way.
    QPainter p(&top);
    p.scale(1 / dpr, 1 / dpr);
    QImage upper = Cut(ring, kTopStrip), lower = Cut(ring, kBottomStrip);
    upper.setDevicePixelRatio(1);
    lower.setDevicePixelRatio(1);
    p.drawImage(QPoint(0, 0), upper);
    p.drawImage(QPoint(0, qRound(65 * dpr)), lower);
  }
  pictures.dio[0] = top;
  pictures.dio[1] = Cut(ring, kLeftStrip);
  pictures.dio[2] = Cut(ring, kRightStrip);
  const QImage croatian = BuildRing(dpr, Language::Croatian);
  pictures.dio[3] = Differences(ring, croatian, RightNames());
  pictures.dio[4] = Differences(ring, croatian, TopNames());
  pictures.dio[5] = Differences(ring, croatian, LeftNames());
  pictures.dio[6] = Differences(ring, croatian, BottomNames());
  pictures.objektiH = RenderSvg(":/assets/board/buildings-h.svg", 38, 50, dpr);
  pictures.objektiV = RenderSvg(":/assets/board/buildings-v.svg", 50, 38, dpr);
  pictures.vlasnik[0] = RenderSvg(PictureResource(OwnerPic(0)), 16, 16, dpr);
  for (int i = 1; i < 5; ++i) pictures.vlasnik[i] = PlayerPicture(i, false, 16, dpr);
  for (int i = 0; i < 2; ++i) pictures.hipot[i] = RenderSvg(PictureResource(MortgagePic(i)), 16, 16, dpr);
  return pictures;
}

}  // namespace zi::view

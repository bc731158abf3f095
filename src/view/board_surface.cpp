#include "view/board_surface.h"

#include <QPainter>

#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include "platform/memory.h"
#include "view/board_layout.h"
#include "view/geometry.h"
#include "view/palette.h"

namespace zi::view {
namespace {

QRectF Logical(QRect twips) {
  return QRectF(twips.x() / 15.0, twips.y() / 15.0, twips.width() / 15.0, twips.height() / 15.0);
}

// A picture's rectangle in its own device pixels, from a rectangle in twips.
QRectF Device(const QImage& image, QRect twips) {
  const qreal dpr = image.devicePixelRatio();
  const QRectF l = Logical(twips);
  return QRectF(l.x() * dpr, l.y() * dpr, l.width() * dpr, l.height() * dpr);
}

// A picture as large as the window, written whole at the start. On huge pages the system hands
// its memory over a few at a time instead of in hundreds of small pages, each a trap of its own:
// a few milliseconds of the start-up. Where huge pages are not to be had, it gets small ones.
QImage NewSurface(int width, int height) {
  constexpr std::size_t kHugePage = std::size_t{2} << 20;
  const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  const std::size_t reserved = (bytes + kHugePage - 1) / kHugePage * kHugePage;
  void* memory = width > 0 && height > 0 ? std::aligned_alloc(kHugePage, reserved) : nullptr;
  if (memory == nullptr) return QImage(width, height, QImage::Format_ARGB32_Premultiplied);
  platform::AdviseHugePages(memory, reserved);
  return QImage(static_cast<uchar*>(memory), width, height, width * 4, QImage::Format_ARGB32_Premultiplied,
                [](void* kept) { std::free(kept); }, memory);
}

}  // namespace

BoardSurface::BoardSurface(QSize size, qreal dpr) { Build(size, dpr); }

void BoardSurface::Build(QSize size, qreal dpr) {
  surface_ = NewSurface(qRound(size.width() * dpr), qRound(size.height() * dpr));
  surface_.setDevicePixelRatio(dpr);
  surface_.fill(LightGrey());
  if (std::optional<BoardPictures> prebuilt = PrebuiltBoardPictures(dpr)) {
    pictures_ = std::move(*prebuilt);
    return;
  }
  LoadGameFonts();  // before the second thread writes any name
  building_ = std::async(std::launch::async, [dpr] { return BuildBoardPictures(dpr); });
}

BoardSurface::~BoardSurface() {
  if (building_.valid()) building_.wait();
}

void BoardSurface::Redraw(qreal dpr) {
  if (dpr == surface_.devicePixelRatio()) return;
  if (building_.valid()) building_.wait();
  Build(surface_.deviceIndependentSize().toSize(), dpr);
  for (const int paint : std::vector<int>(painted_)) {
    if (paint == kStrips) {
      PaintBoardStrips(strips_);
    } else if (paint == kMarks) {
      PaintOwnershipMarkers(std::vector<SquareMarks>(marks_));
    } else {
      PaintBuildings(paint, buildings_[static_cast<std::size_t>(paint)]);
    }
  }
}

void BoardSurface::Painted(int paint) {
  painted_.erase(std::remove(painted_.begin(), painted_.end(), paint), painted_.end());
  painted_.push_back(paint);
}

const BoardPictures& BoardSurface::Pictures() const {
  if (building_.valid()) pictures_ = building_.get();
  return pictures_;
}

void BoardSurface::Copy(const QImage& source, QRect from, QRect to) {
  if (source.isNull()) return;
  // Both rectangles on whole device pixels, so that at 125 % and 150 % a copy neither loses
  // nor doubles a column at its edges.
  const qreal dpr = surface_.devicePixelRatio();
  const QRectF l = Logical(to);
  const int x0 = qRound(l.x() * dpr), y0 = qRound(l.y() * dpr);
  int x1 = qRound((l.x() + l.width()) * dpr), y1 = qRound((l.y() + l.height()) * dpr);
  const QRectF d = Device(source, from);
  const QRect sourcePixels(QPoint(qRound(d.left()), qRound(d.top())),
                           QPoint(qRound(d.left() + d.width()) - 1, qRound(d.top() + d.height()) - 1));
  // A copy of the same size takes exactly the source's pixels: rounding both ends of each
  // rectangle on its own could make one a pixel longer than the other and stretch the copy
  // by a row, which shifts everything below it against what is laid over it later.
  if (from.width() == std::abs(to.width())) x1 = x0 + (to.width() < 0 ? -1 : 1) * sourcePixels.width();
  if (from.height() == std::abs(to.height())) y1 = y0 + (to.height() < 0 ? -1 : 1) * sourcePixels.height();
  QPainter p(&surface_);
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.scale(1 / dpr, 1 / dpr);
  // A negative size extends from the given point towards smaller coordinates, mirrored.
  p.translate(x0, y0);
  p.scale(x1 < x0 ? -1 : 1, y1 < y0 ? -1 : 1);
  p.drawImage(QRect(0, 0, std::abs(x1 - x0), std::abs(y1 - y0)), source, sourcePixels);
}

void BoardSurface::PaintBoardStrips(Language language) {
  strips_ = language;
  Painted(kStrips);
  const auto& dio = Pictures().dio;
  Copy(dio[0], {0, 0, 10200, 975}, {15, 15, 10200, 975});
  Copy(dio[0], {0, 975, 10200, 975}, {15, 9240, 10200, 975});
  Copy(dio[1], {0, 0, 975, 8235}, {15, 990, 975, 8235});
  Copy(dio[2], {0, 0, 975, 8235}, {9255, 990, 975, 8235});
  Copy(dio[0], {6705, 450, 480, 480}, {7635, 9765, 480, -480});
  Copy(dio[0], {6705, 450, 480, 480}, {2145, 450, 480, 480});
  Copy(dio[1], {420, 2970, 480, 480}, {435, 6705, 480, 480});
  Copy(dio[1], {420, 2970, 480, 480}, {9795, 6720, -480, 480});
  if (language != Language::Croatian) return;
  // The Croatian names: only the pixels that differ from the English ring, the rest clear.
  QPainter p(&surface_);
  const QPoint places[] = {RightNames().topLeft(), BottomNames().topLeft(), LeftNames().topLeft(), TopNames().topLeft()};
  const int sources[] = {3, 6, 5, 4};
  // On whole device pixels, where the overlays were cut from the ring they were drawn with.
  const qreal dpr = surface_.devicePixelRatio();
  p.scale(1 / dpr, 1 / dpr);
  for (int i = 0; i < 4; ++i) {
    QImage overlay = dio[sources[i]];
    if (overlay.isNull()) continue;
    overlay.setDevicePixelRatio(1);
    p.drawImage(QPoint(qRound(places[i].x() * dpr), qRound(places[i].y() * dpr)), overlay);
  }
}

QPoint BoardSurface::OwnerCell(int i) { return OwnerCellTwips(i); }
QPoint BoardSurface::MortgageCell(int i) { return MortgageCellTwips(i); }

void BoardSurface::PaintOwnershipMarkers(const std::vector<SquareMarks>& marks) {
  marks_ = marks;
  Painted(kMarks);
  for (std::size_t i = 1; i < marks.size(); ++i) {
    const SquareMarks& m = marks[i];
    if (!m.property || m.owner < 0 || m.owner > kMaxPlayers) continue;
    const int square = static_cast<int>(i);
    Copy(Pictures().vlasnik[m.owner], {0, 0, 240, 240}, QRect(OwnerCell(square), QSize(240, 240)));
    Copy(Pictures().hipot[m.mortgaged ? 1 : 0], {0, 0, 240, 240}, QRect(MortgageCell(square), QSize(240, 240)));
    if (IsCountry(square)) PaintBand(square, m.mortgaged);
  }
}

void BoardSurface::PaintBand(int square, bool mortgaged) {
  // A mortgaged country's group colour gives way to grey, so that it reads from across the
  // table, not only by the padlock in its cell; the group's colour shows again when it is freed.
  const QColor colour = mortgaged ? kMortgagedBand : GroupColour(Square(square).group);
  const qreal dpr = surface_.devicePixelRatio();
  // The ring's strips lie where they were cut from it; the band on whole device pixels.
  // Inside the square's lines, which the ring drew over its band.
  const QRectF band(CountryBandInside(square));
  const QRect device(QPoint(qRound(band.left() * dpr), qRound(band.top() * dpr)),
                     QPoint(qRound(band.right() * dpr) - 1, qRound(band.bottom() * dpr) - 1));
  QPainter p(&surface_);
  p.scale(1 / dpr, 1 / dpr);
  p.fillRect(device, colour);
}

QRect BoardSurface::BuildingStrip(int s) { return BuildingStripTwips(s); }

void BoardSurface::PaintBuildings(int square, int buildings) {
  if (!IsCountry(square)) return;
  buildings_[static_cast<std::size_t>(square)] = buildings;
  Painted(square);
  const int k = buildings - 1;
  const QRect strip = BuildingStrip(square);
  if (k == -1) {
    // The blank colour is the frames' top-left pixel, stretched over the strip.
    Copy(Pictures().objektiH, {0, 0, 15, 15}, strip);
    return;
  }
  const bool lying = square <= 10 || (square >= 22 && square <= 30);
  if (lying) {
    Copy(Pictures().objektiH, {0, 150 * k, strip.width(), strip.height()}, strip);
  } else {
    Copy(Pictures().objektiV, {150 * k, 0, strip.width(), strip.height()}, strip);
  }
}

}  // namespace zi::view

#include "view/flags.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace zi::view {
namespace {

struct Flag {
  const char* code;
  double ratio;               // width over height
  QRectF sheet;               // the part of the 640 x 480 sheet the flag lies on; empty: all
  std::vector<double> xEdges;  // where stripes and crosses meet, as parts of the width
  std::vector<double> yEdges;  // and of the height
  int colours = 0;             // a flag of plain stripes or a plain cross: how many colours
};

const std::vector<Flag>& Flags() {
  static const std::vector<Flag> flags = {
      {"ht", 5.0 / 3, {0, 1.54, 640, 478.52}, {}, {0.5}},
      {"br", 10.0 / 7, {}, {}, {}},
      {"eg", 3.0 / 2, {-40, 0, 720, 480}, {}, {1.0 / 3, 2.0 / 3}},
      {"mx", 7.0 / 4, {}, {1.0 / 3, 2.0 / 3}, {}},
      {"jp", 3.0 / 2, {-40, 0, 720, 480}, {}, {}},
      {"dk", 37.0 / 28, {0, 0, 634.29, 480}, {12.0 / 37, 16.0 / 37}, {12.0 / 28, 16.0 / 28}, 2},
      {"se", 8.0 / 5, {-63.5, 0, 767, 480}, {5.0 / 16, 7.0 / 16}, {0.4, 0.6}, 2},
      {"il", 11.0 / 8, {-16.3, 0, 660, 480}, {}, {0.1, 0.24, 0.827, 0.967}},
      {"tr", 3.0 / 2, {}, {}, {}},
      {"ke", 3.0 / 2, {-29.6, 0, 701, 480}, {}, {0.311, 0.365, 0.651, 0.714}},
      {"it", 3.0 / 2, {}, {1.0 / 3, 2.0 / 3}, {}, 3},
      {"in", 3.0 / 2, {-40, 0, 720, 480}, {}, {1.0 / 3, 2.0 / 3}},
      {"cn", 3.0 / 2, {-5, -5, 14.4, 9.6}, {}, {}},
      {"de", 5.0 / 3, {}, {}, {1.0 / 3, 2.0 / 3}, 3},
      {"ru", 3.0 / 2, {}, {}, {1.0 / 3, 2.0 / 3}, 3},
      {"es", 3.0 / 2, {}, {}, {0.25, 0.75}},
      {"fr", 3.0 / 2, {}, {1.0 / 3, 2.0 / 3}, {}, 3},
      {"gb", 2.0, {-160, 0, 960, 480}, {5.0 / 12, 0.45, 0.55, 7.0 / 12}, {1.0 / 3, 0.4, 0.6, 2.0 / 3}},
      {"au", 2.0, {}, {}, {}},
      {"ca", 2.0, {-19.6, 0, 679.2, 480}, {0.25, 0.75}, {}},
      {"us", 19.0 / 10, {0, 0, 912, 480}, {}, {}},
      {"hr", 2.0, {-147, 0, 934, 480}, {}, {0.332, 0.604}},
  };
  return flags;
}

const Flag* Find(const QString& code) {
  for (const Flag& f : Flags()) {
    if (code == QLatin1String(f.code)) return &f;
  }
  return nullptr;
}

// How far the flag's stripes and crosses fall from whole pixels at this size, in pixels.
double OffGrid(const Flag& f, int width, int height) {
  double off = 0;
  for (double e : f.xEdges) off += std::abs(e * width - std::round(e * width));
  for (double e : f.yEdges) off += std::abs(e * height - std::round(e * height));
  return off;
}

// Gives every pixel of a flag of plain stripes or a plain cross the nearest of the flag's own
// colours (its most common ones): where an edge falls between two pixels at this size, the
// pixel takes a side instead of a mixed colour, so the edges stay sharp.
void SnapToColours(QImage& image, int colours) {
  QHash<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) ++counts[row[x]];
  }
  std::vector<std::pair<int, QRgb>> common;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) common.emplace_back(it.value(), it.key());
  std::sort(common.begin(), common.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  if (static_cast<int>(common.size()) <= colours) return;
  common.resize(static_cast<std::size_t>(colours));
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      QRgb best = common.front().second;
      int bestDistance = 1 << 30;
      for (const auto& [count, colour] : common) {
        const int dr = qRed(row[x]) - qRed(colour), dg = qGreen(row[x]) - qGreen(colour), db = qBlue(row[x]) - qBlue(colour);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
          bestDistance = distance;
          best = colour;
        }
      }
      row[x] = best;
    }
  }
}

}  // namespace

double FlagRatio(const QString& code) {
  const Flag* f = Find(code);
  return f != nullptr ? f->ratio : 0;
}

QSize FlagSize(const QString& code, QSize room) {
  const Flag* f = Find(code);
  if (f == nullptr || room.isEmpty()) return {};
  // A few pixels smaller or a little off its proportions are both worth a crisp flag; a
  // pixel of height costs as much as half a pixel off the grid.
  QSize best;
  double bestCost = 1e9;
  // Below 11 pixels a flag no longer reads as itself: where the room has them, they are kept.
  const int least = std::max({1, room.height() - 3, std::min(room.height(), 11)});
  for (int h = room.height(); h >= least; --h) {
    const int ideal = static_cast<int>(std::lround(h * f->ratio));
    for (int w = ideal - 1; w <= ideal + 1; ++w) {
      // Never more than a pixel off its own proportions, whatever the grid would gain.
      if (w < 1 || w > room.width() || std::abs(w - h * f->ratio) > 1.0) continue;
      const double shape = std::abs(static_cast<double>(w) / h / f->ratio - 1);
      const double cost = 0.5 * (room.height() - h) + 8 * shape + OffGrid(*f, w, h);
      if (cost < bestCost) {
        bestCost = cost;
        best = QSize(w, h);
      }
    }
  }
  if (best.isEmpty()) {
    // Too narrow for its height: as wide as the room allows.
    const int w = room.width();
    best = QSize(w, std::max(1, static_cast<int>(std::lround(w / f->ratio))));
  }
  return best;
}

QImage FlagImage(const QString& code, QSize size, qreal dpr) {
  const Flag* f = Find(code);
  if (f == nullptr || size.isEmpty()) return {};
  QSvgRenderer svg(QStringLiteral(":/flags/%1.svg").arg(code));
  if (!svg.isValid()) return {};
  if (!f->sheet.isEmpty()) svg.setViewBox(f->sheet);
  svg.setAspectRatioMode(Qt::IgnoreAspectRatio);
  QImage image(qRound(size.width() * dpr), qRound(size.height() * dpr), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  image.setDevicePixelRatio(dpr);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The set's drawings reach past their sheet; nothing of that may show.
  p.setClipRect(QRect(QPoint(0, 0), size));
  svg.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
  p.end();
  if (f->colours > 0) SnapToColours(image, f->colours);
  return image;
}

}  // namespace zi::view

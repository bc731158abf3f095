#include "view/pictures.h"

#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <mutex>

#include "view/geometry.h"
#include "view/palette.h"
#include "view/screen_reader_text.h"

namespace zi::view {
namespace {

// Each picture is drawn once per size and pixel ratio; the window asks for the same ones often.
std::mutex cacheLock;
QHash<QString, QImage>& Cache() {
  static QHash<QString, QImage> cache;
  return cache;
}

QImage Draw(const QString& resource, int width, int height, qreal dpr) {
  QSvgRenderer renderer(resource);
  if (!renderer.isValid() || width <= 0 || height <= 0) return {};
  QImage image(qRound(width * dpr), qRound(height * dpr), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, image.width(), image.height()));
  }
  image.setDevicePixelRatio(dpr);
  return image;
}

// A player's token or owner marker in his colour, with his number, drawn at the pixel ratio,
// the number from the font's outlines. The token is a piece: a disc with a heavy dark ring
// that parts it from any ground it stands on, and a light on its top. The marker is a label:
// a flat square tab with a thin edge, nothing on it but the number.
QImage PlayerMark(int player, bool disc, int size, qreal dpr) {
  QImage image(qRound(size * dpr), qRound(size * dpr), QImage::Format_ARGB32_Premultiplied);
  image.fill(disc ? Qt::transparent : Qt::white);
  image.setDevicePixelRatio(dpr);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal s = size / 16.0;
  const QRectF outer(0, 0, size, size);
  p.setPen(Qt::NoPen);
  p.setBrush(PlayerOutline(player));
  if (disc) {
    // Two pixels of ring at 100 %: one is lost to the edge's smoothing.
    p.drawEllipse(outer);
    p.setBrush(PlayerColour(player));
    p.drawEllipse(outer.adjusted(2 * s, 2 * s, -2 * s, -2 * s));
    // A filled, tilted oval of light rather than a line: a thin arc reads as a bracket
    // beside the number.
    p.save();
    QColor shine = PlayerColour(player).lighter(175);
    shine.setAlpha(200);
    p.setBrush(shine);
    p.translate(5.4 * s, 4.8 * s);
    p.rotate(-40);
    p.drawEllipse(QPointF(0, 0), 2.0 * s, 1.0 * s);
    p.restore();
  } else {
    // Square corners but for a pixel's rounding, on whole pixels: flat, as printed.
    const qreal edge = std::max(1.0, std::round(s * dpr)) / dpr;
    p.drawRoundedRect(outer, 2 * s, 2 * s);
    p.setBrush(PlayerColour(player));
    p.drawRoundedRect(outer.adjusted(edge, edge, -edge, -edge), 1.5 * s, 1.5 * s);
  }
  // The number, its ink centred on whole pixels of the mark, hinted so its strokes are crisp.
  QFont font = GameFont(FontKind::TahomaBold);
  font.setPixelSize(qRound((disc ? 10 : 12) * s));
  font.setHintingPreference(QFont::PreferFullHinting);
  const QString digit = QString::number(player);
  const QRect ink = QFontMetrics(font).tightBoundingRect(digit);
  const int x = qRound((size - ink.width()) / 2.0) - ink.left();
  const int y = qRound((size - ink.height()) / 2.0) - ink.top();
  p.setFont(font);
  p.setPen(PlayerNumberInk(player));
  p.drawText(QPoint(x, y), digit);
  return image;
}

}  // namespace

QImage PlayerPicture(int player, bool disc, int size, qreal dpr) {
  if (player < 1 || player > 4 || size <= 0) return {};
  const QString key = QStringLiteral("player|%1|%2|%3|%4").arg(player).arg(disc).arg(size).arg(dpr);
  {
    std::lock_guard<std::mutex> hold(cacheLock);
    const auto found = Cache().constFind(key);
    if (found != Cache().constEnd()) return *found;
  }
  QImage image = PlayerMark(player, disc, size, dpr);
  std::lock_guard<std::mutex> hold(cacheLock);
  Cache().insert(key, image);
  return image;
}

QImage RenderSvg(const QString& resource, int width, int height, qreal dpr) {
  const QString key = QStringLiteral("%1|%2|%3|%4").arg(resource).arg(width).arg(height).arg(dpr);
  {
    std::lock_guard<std::mutex> hold(cacheLock);
    const auto found = Cache().constFind(key);
    if (found != Cache().constEnd()) return *found;
  }
  QImage image = Draw(resource, width, height, dpr);
  std::lock_guard<std::mutex> hold(cacheLock);
  Cache().insert(key, image);
  return image;
}

QPixmap RenderSvgPixmap(const QString& resource, int width, int height, qreal dpr) {
  // The dice show a new face at every roll; each face is drawn from its outline once.
  const QString key = QStringLiteral("zi-svg:%1:%2x%3@%4").arg(resource).arg(width).arg(height).arg(dpr);
  QPixmap kept;
  if (QPixmapCache::find(key, &kept)) return kept;
  kept = QPixmap::fromImage(RenderSvg(resource, width, height, dpr));
  QPixmapCache::insert(key, kept);
  return kept;
}

QString PictureResource(Pic picture) {
  const int v = static_cast<int>(picture);
  if (v >= 11 && v <= 16) return QStringLiteral(":/assets/die-%1.svg").arg(v - 10);
  if (v == 20) return QStringLiteral(":/assets/board/owner-0.svg");
  if (v == 30 || v == 31) return QStringLiteral(":/assets/board/mortgage-%1.svg").arg(v - 30);
  return {};
}

QPixmap PicturePixmap(Pic picture, qreal dpr, int markSize) {
  const int v = static_cast<int>(picture);
  const int mark = markSize > 0 ? markSize : 16;
  if (v >= 1 && v <= 4) return QPixmap::fromImage(PlayerPicture(v, true, mark, dpr));
  if (v >= 21 && v <= 24) return QPixmap::fromImage(PlayerPicture(v - 20, false, mark, dpr));
  // A die keeps a few pixels of its 33 x 33 place clear below it, where the Next button's
  // pill begins.
  const int size = (v >= 11 && v <= 16) ? 29 : mark;
  const QString resource = PictureResource(picture);
  if (resource.isEmpty()) return {};
  return RenderSvgPixmap(resource, size, size, dpr);
}

void ShowText(QLabel* label, const std::string& text) {
  const QString q = QString::fromStdString(text);
  if (label->text() == q) return;
  label->setText(q);
  // The new name is also announced: the widget sends screen readers a NameChanged event, which
  // is how a new text of the message line is heard.
  SetAccessibleName(label, q);
}

void PictureLabel::ShowPicture(Pic picture, qreal dpr) {
  if (picture_ == picture && dpr_ == dpr) return;
  picture_ = picture;
  dpr_ = dpr;
  // In a framed place of 20 px the token's dark rim would meet the frame's line and read as
  // cut by it: two clear pixels round it.
  int mark = 0;
  if (frameWidth() > 0 && width() >= 20) {
    mark = contentsRect().width() - 4;
  } else if (frameWidth() > 0) {
    // A cell of 18 px holds its 16 px picture exactly inside a frame of one pixel; where the
    // scale makes the frame wider than a pixel, the picture shrinks to what is left.
    const int device = qRound(width() * dpr) - 2 * std::max(1, qRound(dpr));
    mark = std::min(16, static_cast<int>(std::floor(device / dpr)));
  }
  setPixmap(PicturePixmap(picture, dpr, mark));
}

}  // namespace zi::view

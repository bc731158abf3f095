#include "view/pictures.h"

#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <mutex>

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

}  // namespace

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
  return QPixmap::fromImage(RenderSvg(resource, width, height, dpr));
}

QString PictureResource(Pic picture) {
  const int v = static_cast<int>(picture);
  if (v >= 1 && v <= 4) return QStringLiteral(":/assets/token-%1.svg").arg(v);
  if (v >= 11 && v <= 16) return QStringLiteral(":/assets/die-%1.svg").arg(v - 10);
  if (v >= 20 && v <= 24) return QStringLiteral(":/assets/board/owner-%1.svg").arg(v - 20);
  if (v == 30 || v == 31) return QStringLiteral(":/assets/board/mortgage-%1.svg").arg(v - 30);
  return {};
}

QPixmap PicturePixmap(Pic picture, qreal dpr) {
  const int v = static_cast<int>(picture);
  const int size = (v >= 11 && v <= 16) ? 33 : 16;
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
  label->setAccessibleName(q);
}

void ShowPicture(QLabel* label, Pic picture, qreal dpr) {
  const int key = static_cast<int>(picture);
  if (label->property("pic").isValid() && label->property("pic").toInt() == key &&
      label->property("dpr").toReal() == dpr) {
    return;
  }
  label->setProperty("pic", key);
  label->setProperty("dpr", dpr);
  label->setPixmap(PicturePixmap(picture, dpr));
}

}  // namespace zi::view

#pragma once
// The game's built-in pictures, drawn from their SVG sources at the screen's pixel density so
// they stay sharp at 150 % and 200 %.
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QString>
#include <optional>
#include <string>


#include "session/types.h"

namespace zi::view {

// An SVG resource (":/assets/….svg") at `width` x `height` logical pixels and device pixel
// ratio `dpr`; a null image when the source is missing.
QImage RenderSvg(const QString& resource, int width, int height, qreal dpr);
QPixmap RenderSvgPixmap(const QString& resource, int width, int height, qreal dpr);

// A player's token (`disc`) or owner marker at `size` logical pixels, in his colour with his
// number; null outside players 1..4.
QImage PlayerPicture(int player, bool disc, int size, qreal dpr);

// The resource behind a picture of the screen model; empty for Pic::None and for the players'
// tokens and owner markers, which are drawn without one.
QString PictureResource(Pic picture);

// A screen-model picture at its natural size (16 px tokens and markers, 29 px dice), or the
// tokens and markers at `markSize` where that is given.
QPixmap PicturePixmap(Pic picture, qreal dpr, int markSize = 0);

// A label that shows a screen-model picture, drawing it only when the picture or the pixel
// ratio changes. With a frame of its own it gets its token or marker small enough to keep
// clear of the frame.
class PictureLabel : public QLabel {
 public:
  using QLabel::QLabel;
  void ShowPicture(Pic picture, qreal dpr);

 private:
  // What it shows now; nothing before it is first asked.
  std::optional<Pic> picture_;
  qreal dpr_ = 0;
};

// Shows a screen-model text on a label, which screen readers also read, when it changes.
void ShowText(QLabel* label, const std::string& text);

}  // namespace zi::view

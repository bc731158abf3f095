#include "view/ring_text.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <cmath>

#include "view/geometry.h"
#include "view/palette.h"

namespace zi::view {
namespace {


QFont RingFont(int pixels, int stretch, qreal dpr) {
  QFont font = GameFont(FontKind::TahomaBold);
  font.setPixelSize(pixels);
  font.setStretch(stretch);
  // At 100 % the letters' heights are hinted to whole pixels, so their tops, feet and bars are
  // crisp; their widths are not: hinted widths of these small letters open gaps inside a word
  // ("Brazi l", "Hig hway"). At any other ratio hinting fits each letter to the logical pixels
  // yet draws it at the device's; there the font's own spacing, unhinted, reads better and the
  // device's finer pixels keep it sharp.
  font.setHintingPreference(dpr == 1.0 ? QFont::PreferVerticalHinting : QFont::PreferNoHinting);
  return font;
}

// Where one line's ink lies relative to the start of its baseline, in whole logical pixels,
// found by drawing it at the pixel ratio it will be drawn at: the metrics of small hinted fonts
// leave accents out, and hinting differs from one ratio to the next.
QRect LineInk(const QFont& font, const QString& line, qreal dpr) {
  if (line.isEmpty()) return {};
  const QFontMetrics metrics(font);
  const int pad = 8;
  const int width = metrics.horizontalAdvance(line) + 2 * pad;
  const int height = metrics.height() + 2 * pad;
  QImage image(qRound(width * dpr), qRound(height * dpr), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  image.setDevicePixelRatio(dpr);
  const QPoint origin(pad, pad + metrics.ascent());
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);
    p.setPen(RingInk());
    p.drawText(origin, line);
  }
  int x0 = image.width(), y0 = image.height(), x1 = -1, y1 = -1;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(row[x]) == 0) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  }
  if (x1 < 0) return {};
  const auto down = [dpr](int device) { return static_cast<int>(std::floor(device / dpr)); };
  return QRect(QPoint(down(x0), down(y0)), QPoint(down(x1), down(y1))).translated(-origin);
}

RingName Fitted(const QFont& font, const QStringList& lines, qreal dpr) {
  RingName name;
  name.font = font;
  name.lines = lines;
  name.lineStep = QFontMetrics(font).height();
  int widest = 0;
  for (const QString& line : lines) widest = std::max(widest, LineInk(font, line, dpr).width());
  for (int i = 0; i < lines.size(); ++i) {
    const QRect ink = LineInk(font, lines[i], dpr);
    // Each line centred on the widest, on whole pixels.
    const int shift = (widest - ink.width()) / 2 - ink.left();
    name.ink |= ink.translated(shift, i * name.lineStep);
  }
  return name;
}

}  // namespace

RingName FitName(const QString& text, int length, int depth, qreal dpr) {
  if (text.isEmpty()) return {};
  struct Choice {
    int pixels;
    int stretch;
  };
  // Tahoma Bold at 9 and 8 pixels has the same capitals; narrower still is squeezed a little.
  const Choice roomy[] = {{9, 100}, {8, 100}};
  // Broken in two where it has two words, else squeezed a little, and only then a lot.
  const Choice squeezed[] = {{8, 95}, {8, 90}, {8, 86}};
  const Choice narrow[] = {{8, 82}, {8, 78}};
  for (const Choice& c : roomy) {
    RingName one = Fitted(RingFont(c.pixels, c.stretch, dpr), {text}, dpr);
    if (one.ink.width() <= length) return one;
  }
  // A name of two words squeezed sideways reads worse than the same name on two lines.
  const int space = text.indexOf(' ');
  if (space > 0) {
    for (const Choice& c : roomy) {
      RingName two = Fitted(RingFont(c.pixels, c.stretch, dpr), {text.left(space), text.mid(space + 1)}, dpr);
      if (two.ink.width() <= length && two.ink.height() <= depth) return two;
    }
  }
  for (const Choice& c : squeezed) {
    RingName one = Fitted(RingFont(c.pixels, c.stretch, dpr), {text}, dpr);
    if (one.ink.width() <= length) return one;
  }
  RingName last;
  for (const Choice& c : narrow) {
    last = Fitted(RingFont(c.pixels, c.stretch, dpr), {text}, dpr);
    if (last.ink.width() <= length) return last;
  }
  return last;
}

void DrawRingName(QPainter& p, const RingName& name, int centreX, int baseline, qreal dpr) {
  if (name.lines.isEmpty()) return;
  p.save();
  p.setFont(name.font);
  p.setPen(RingInk());
  p.setRenderHint(QPainter::TextAntialiasing);
  const int left = centreX - name.ink.width() / 2 - name.ink.left();
  int widest = 0;
  for (const QString& line : name.lines) widest = std::max(widest, LineInk(name.font, line, dpr).width());
  for (int i = 0; i < name.lines.size(); ++i) {
    const QRect ink = LineInk(name.font, name.lines[i], dpr);
    const int shift = (widest - ink.width()) / 2 - ink.left();
    p.drawText(QPoint(left + shift, baseline + i * name.lineStep), name.lines[i]);
  }
  p.restore();
}

}  // namespace zi::view

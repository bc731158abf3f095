#pragma once
// The names on the ring of squares: the font each one gets so that it fits its place, and where
// its ink lies, accents and descenders included.
#include <QFont>
#include <QRect>
#include <QStringList>

class QPainter;

namespace zi::view {

struct RingName {
  QFont font;
  QStringList lines;  // one, or two for a name of two words that fits no other way
  int lineStep = 0;   // from one baseline to the next
  // The ink, relative to the start of the first line's baseline, with the lines centred on
  // the widest; empty for an empty name.
  QRect ink;
};

// The largest of the ring's fonts in which `name` fits `length` pixels when drawn at pixel
// ratio `dpr`, squeezed a little if need be; two lines when one would have to be squeezed
// further and they fit `depth`.
RingName FitName(const QString& name, int length, int depth, qreal dpr);

// Draws a fitted name upright with its first baseline at `origin`, each line centred on
// `centreX`.
void DrawRingName(QPainter& painter, const RingName& name, int centreX, int baseline, qreal dpr);

}  // namespace zi::view

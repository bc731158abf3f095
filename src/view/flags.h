#pragma once
// The countries' flags from the public-domain flag set, drawn in their own proportions.
//
// The set draws every flag on a 4:3 sheet, some squeezed, some cut from a wider drawing. Each
// flag here names its own proportions and, where the sheet holds the whole flag, the part of the
// sheet it lies on; its stripes and crosses land on whole pixels at 100 %.
#include <QImage>
#include <QSize>
#include <QString>

namespace zi::view {

// The largest size in the flag's own proportions that fits `room`, its stripes and crosses on
// whole pixels; (0, 0) for an unknown flag.
QSize FlagSize(const QString& code, QSize room);

// The flag at `size` logical pixels and pixel ratio `dpr`, nothing of it outside; a null image
// when the flag is missing.
QImage FlagImage(const QString& code, QSize size, qreal dpr);

// Its width over its height, as the country flies it.
double FlagRatio(const QString& code);

}  // namespace zi::view

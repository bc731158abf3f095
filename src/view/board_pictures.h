#pragma once
// The source pictures of the board, built once for the screen's pixel density: the four strips
// of the ring (with every flag, name and picture), the Croatian names laid over them, the
// building frames, and the owner and mortgage cells.
#include <QByteArrayView>
#include <QImage>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "session/types.h"

class QPainter;

namespace zi::view {

struct BoardPictures {
  std::array<QImage, 7> dio;  // Dio(0) .. Dio(6)
  QImage objektiH;            // 38 x 50: five building frames lying
  QImage objektiV;            // 50 x 38: the same standing
  std::array<QImage, 5> vlasnik;
  std::array<QImage, 2> hipot;
};

// Drawn now. The Croatian overlays hold only the pixels in which the Croatian ring differs from
// the English one, the rest transparent, so laid over the ring they need no key colour.
BoardPictures BuildBoardPictures(qreal dpr);

// The same pictures drawn when the game was built, where they exist for this pixel ratio.
std::optional<BoardPictures> PrebuiltBoardPictures(qreal dpr);

// How a picture is kept in the game for the start: its premultiplied pixels as they lie in
// memory, behind a header of its size, so that loading it is a copy rather than a decoding
// (a PNG's decoding was a tenth of the start-up). The build packs it for this very machine.
QByteArray PackPicture(const QImage& picture);
// The picture, or a null image where `packed` is not one, or is cut short.
QImage UnpackPicture(QByteArrayView packed, qreal dpr);
// The same, read in place from `packed` without a copy, which must then outlive the picture and
// every copy of it: for the pictures built into the program. Copied after all where the pixels
// do not lie on a word.
QImage ViewPicture(QByteArrayView packed, qreal dpr);

enum class SquarePart { All, Name, Picture };
// What the ring shows of one square, or only its name or its picture, on a ring-sized painter.
void DrawSquare(QPainter& painter, int square, Language language, qreal dpr, SquarePart part);
// Where a country's flag lies on the ring, its frame one pixel outside; empty elsewhere.
QRect FlagBox(int square);
// The card emblem where the ring carries it, on squares 8 and 37.
void DrawEmblems(QPainter& painter, qreal dpr);

// Every picture under the name it is kept under.
struct NamedPicture {
  QString name;
  const QImage* image;
};
std::vector<NamedPicture> Named(const BoardPictures& pictures);

}  // namespace zi::view

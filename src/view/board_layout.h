#pragma once
// Where everything of a square lies on the ring, in the window's client pixels.
#include <QRect>
#include <QString>

namespace zi::view {

enum class Side { Top, Right, Bottom, Left, Corner };

struct SquareLayout {
  Side side;
  QRect area;     // the whole square
  QRect picture;  // its flag or picture; empty on the card squares
  QRect name;     // where its name is written; empty for nameless squares
};

SquareLayout LayoutOf(int square);

// The click area over a property's flag beside the board, in client pixels; empty for squares
// without a flag.
QRect FlagArea(int square);

// Degrees a picture or a name turns on this side, so that it reads from the board's edge.
int Turn(Side side);

// The flag file of a country square, such as "hr" for Croatia; empty for other squares.
QString FlagCode(int square);
// The picture resource of a square drawn without a flag; empty for countries and card squares.
QString PictureOf(int square);

// Where the card emblem is drawn on the ring: square 8 and square 37.
constexpr QRect kEmblemOfSquare8{448, 31, 32, 32};
constexpr QRect kEmblemOfSquare37{29, 264, 32, 32};

// The strips' places on the ring, in client pixels.
constexpr QRect kTopStrip{1, 1, 680, 65};
constexpr QRect kBottomStrip{1, 616, 680, 65};
constexpr QRect kLeftStrip{1, 66, 65, 549};
constexpr QRect kRightStrip{617, 66, 65, 549};
// The Croatian name overlays: their places on the ring and their sizes.
constexpr QRect kRightNames{668, 68, 13, 531};
constexpr QRect kBottomNames{69, 667, 532, 12};
constexpr QRect kLeftNames{3, 75, 19, 475};
constexpr QRect kTopNames{255, 3, 291, 20};

}  // namespace zi::view

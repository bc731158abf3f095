#pragma once
// Where everything of a square lies on the ring, in the window's client pixels.
//
// The token places, the owner and mortgage cells, the building strip and the flags' click areas
// are fixed by the board; what is left of a square is its ground, and only there does the ring
// draw what must be read. On a side square the token lane lies at the outer edge, the name
// comes next and the picture lies by the board's inner edge.
#include <QRect>
#include <QString>
#include <vector>

namespace zi::view {

enum class Side { Top, Right, Bottom, Left, Corner };

struct SquareLayout {
  Side side;
  QRect area;     // the whole square, its lines included
  QRect inside;   // inside its lines
  QRect band;     // a country's group colour: the token lane along the outer edge
  QRect ground;   // clear of the token places, the cells and the building strip
  QRect name;     // where the ink of its name lies (GO's word on square 1); empty without one
  int nameBaseline = 0;  // the name's first baseline, below the top of its box turned upright
  QRect picture;  // its flag (the frame lies one pixel outside) or its picture
};

SquareLayout LayoutOf(int square);

// A country's group colour inside its lines, the band of LayoutOf() within its inside, found
// without laying out the names: the first frame paints every band, and the names' room in both
// languages at every scale takes longer to work out than the rest of that frame's board.
QRect CountryBandInside(int square);

// A player's token place on a square, as the window puts the token: 270 x 270 twips.
QRect TokenPlace(int player, int square);

// Where the owner and mortgage cells of a property and the building strip of a country are
// painted, in twips.
QPoint OwnerCellTwips(int square);
QPoint MortgageCellTwips(int square);
QRect BuildingStripTwips(int square);

// Every place on a square that the game paints over the ring or puts a token on, in pixels.
std::vector<QRect> ReservedPlaces(int square);

// The click area over a property's flag beside the board, in client pixels; empty for squares
// without a flag.
QRect FlagArea(int square);

// Degrees a picture or a name turns on this side, so that it reads from the board's edge.
int Turn(Side side);

// The flag file of a country square, such as "hr" for Croatia; empty for other squares.
QString FlagCode(int square);
// The picture resource of a square drawn without a flag; empty for countries.
QString PictureOf(int square);

// Where the card emblem is drawn on the ring: square 8 and square 37.
constexpr QRect kEmblemOfSquare8{448, 31, 32, 32};
constexpr QRect kEmblemOfSquare37{29, 264, 32, 32};

// The strips' places on the ring, in client pixels.
constexpr QRect kTopStrip{1, 1, 680, 65};
constexpr QRect kBottomStrip{1, 616, 680, 65};
constexpr QRect kLeftStrip{1, 66, 65, 549};
constexpr QRect kRightStrip{617, 66, 65, 549};

// The Croatian name overlays, one per side: the smallest box that holds the names which
// differ from the English ones on that side, with their margins.
QRect RightNames();
QRect BottomNames();
QRect LeftNames();
QRect TopNames();

}  // namespace zi::view

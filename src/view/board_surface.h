#pragma once
// The window's own drawing surface, which keeps what is painted on it: the ring of squares,
// the owner and mortgage cells and the building strips, painted in the order the rules ask.
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <array>
#include <future>
#include <vector>

#include "session/types.h"
#include "view/board_pictures.h"

namespace zi::view {

class BoardSurface {
 public:
  // A surface of `size` logical pixels at device pixel ratio `dpr`, in the window's colour.
  // The board's pictures are drawn on a second thread meanwhile, ready by the first paint.
  BoardSurface(QSize size, qreal dpr);
  ~BoardSurface();
  // The same board at ratio `dpr`: what was last painted of the ring, the owner and mortgage
  // cells and every building strip, painted again as a game loaded afresh paints them.
  void Redraw(qreal dpr);

  void PaintBoardStrips(Language language);
  // Every property's owner and mortgage cells; `marks` is indexed by square.
  void PaintOwnershipMarkers(const std::vector<SquareMarks>& marks);
  // A country's group colour along its token lane, grey while the country is mortgaged.
  void PaintBand(int square, bool mortgaged);
  static inline const QColor kMortgagedBand{0xC8, 0xC8, 0xC8};
  // A country's building strip with `buildings` on it (0 for none).
  void PaintBuildings(int square, int buildings);

  const QImage& Surface() const { return surface_; }
  const BoardPictures& Pictures() const;

  // Where the owner cell of a square is painted, in twips (square 13 sits 15 twips higher).
  static QPoint OwnerCell(int square);
  static QPoint MortgageCell(int square);
  // The building strip of a square, in twips.
  static QRect BuildingStrip(int square);

 private:
  void Build(QSize size, qreal dpr);
  // A copy of `source`'s `from` (twips) to `to` (twips, a negative size mirrors), skipped
  // when the source picture is missing.
  void Copy(const QImage& source, QRect from, QRect to);

  QImage surface_;
  mutable std::future<BoardPictures> building_;
  mutable BoardPictures pictures_;
  // Paints in the order they were last made, each kind (a building strip: each square) once,
  // with what they last painted: painted again in that order at a new ratio they leave every
  // pixel as it is, as each paint covers all that its kind painted before.
  void Painted(int paint);
  static constexpr int kStrips = 0, kMarks = -1;  // else a building strip's square
  std::vector<int> painted_;
  Language strips_ = Language::English;
  std::vector<SquareMarks> marks_;
  std::array<int, kSquareCount + 1> buildings_{};
};

}  // namespace zi::view

#pragma once
// The window's own drawing surface, which keeps what is painted on it: the ring of squares,
// the owner and mortgage cells and the building strips, painted in the order the rules ask.
#include <QImage>
#include <QPixmap>

#include "model/game_state.h"

namespace zi::view {

class BoardSurface {
 public:
  // A surface of `size` logical pixels at device pixel ratio `dpr`, in the window's colour.
  BoardSurface(QSize size, qreal dpr);

  void PaintBoardStrips(int language);
  void PaintOwnershipMarkers(const GameState& s);
  void PaintBuildings(const GameState& s, int square);
  void PrepareCentrePanel();

  const QPixmap& Surface() const { return surface_; }
  // The client-area origin of the surface inside the window, in logical pixels.
  static constexpr int kOrigin = 2;

 private:
  QPixmap surface_;
  qreal dpr_;
};

}  // namespace zi::view

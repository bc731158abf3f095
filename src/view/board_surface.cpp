#include "view/board_surface.h"

#include <QPainter>

#include "view/geometry.h"

namespace zi::view {

BoardSurface::BoardSurface(QSize size, qreal dpr) : dpr_(dpr) {
  surface_ = QPixmap(qRound(size.width() * dpr), qRound(size.height() * dpr));
  surface_.setDevicePixelRatio(dpr);
  surface_.fill(FromBgr(0xE0E0E0));
}

void BoardSurface::PaintBoardStrips(int) {}
void BoardSurface::PaintOwnershipMarkers(const GameState&) {}
void BoardSurface::PaintBuildings(const GameState&, int) {}
void BoardSurface::PrepareCentrePanel() {}

}  // namespace zi::view

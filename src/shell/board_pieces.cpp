#include "shell/board_pieces.h"

#include <QMouseEvent>
#include <QRegion>
#include <functional>

#include "shell/main_window.h"
#include "shell/panel_marks.h"
#include "shell/part_widgets.h"
#include "view/board_layout.h"
#include "view/info_panels.h"
#include "view/pictures.h"
#include "view/player_panel.h"
#include "view/screen_reader_text.h"

namespace zi::shell {
namespace {

using view::FromBgr;
using view::FromTwips;

// An invisible click area over a flag painted on the board.
class FlagClickArea : public QWidget {
 public:
  FlagClickArea(QWidget* parent, int square, std::function<void(int)> clicked)
      : QWidget(parent), square_(square), clicked_(std::move(clicked)) {
    setObjectName(QStringLiteral("Zastava(%1)").arg(square));
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) clicked_(square_);
  }

 private:
  int square_;
  std::function<void(int)> clicked_;
};

void MirrorFlag(QWidget* w, const Image& flag) {
  const QString tip = Q(flag.toolTip);
  if (w->toolTip() == tip) return;
  w->setToolTip(tip);
  view::SetAccessibleName(w, tip.trimmed());
}

// A child widget that moves asks its window for a repaint of the places it leaves and takes,
// which comes round through the event loop after the step has been repainted already: one more
// wake-up per frame of a walk. With the window's and the token's updates held for the move it
// asks for nothing; the caller repaints those places at once.
void MoveWithoutRepaintRequest(QWidget& window, QWidget* token, QPoint at) {
  const bool windowHeld = window.testAttribute(Qt::WA_UpdatesDisabled);
  const bool tokenHeld = token->testAttribute(Qt::WA_UpdatesDisabled);
  window.setAttribute(Qt::WA_UpdatesDisabled, true);
  token->setAttribute(Qt::WA_UpdatesDisabled, true);
  token->move(at);
  token->setAttribute(Qt::WA_UpdatesDisabled, tokenHeld);
  window.setAttribute(Qt::WA_UpdatesDisabled, windowHeld);
}

// Where a token's widget goes: its place in twips, inside the window's border.
QPoint TokenPoint(const Token& placed) {
  return QPoint(view::Px(placed.left), view::Px(placed.top)) + QPoint(MainWindow::kBorder, MainWindow::kBorder);
}

}  // namespace

BoardPieces::BoardPieces(WindowHost& host) : host_(host) {
  info_ = std::make_unique<view::InfoPanels>(&host.Centre());
  BuildPlayers();
  BuildFlags();
  for (int p = 1; p <= kMaxPlayers; ++p) {
    bindings_.push_back([this, p](const Screen& ui) { MirrorPlayer(p, ui); });
  }
  bindings_.push_back([this](const Screen& ui) { info_->Mirror(ui, host_.Window().devicePixelRatioF()); });
}

BoardPieces::~BoardPieces() = default;

// The players' panels and their tokens, on the window itself, above the board.
void BoardPieces::BuildPlayers() {
  QWidget* client = &host_.Window();
  const QPoint origin(MainWindow::kBorder, MainWindow::kBorder);
  for (int p = 1; p <= 4; ++p) {
    auto* panel = new view::PlayerPanel(client);
    panel->setObjectName(QStringLiteral("Picture1(%1)").arg(p));
    const int left = p % 2 == 1 ? 4450 : 6420;
    const int top = p <= 2 ? 1700 : 2815;
    panel->setGeometry(QRect(FromTwips(QPoint(left, top)) + origin, FromTwips(QRect(0, 0, 1680, 1005)).size()));
    const unsigned colours[] = {0, 0xFFFFC0, 0xC0FFFF, 0xC0FFC0, 0xE0E0E0};
    panel->SetBackColor(FromBgr(colours[p]));
    panel->SetPanelFont(view::GameFont(view::FontKind::ComicBold));
    panel->SetAccentColor(TokenHue(p));
    panel->hide();
    QObject::connect(panel, &view::PlayerPanel::Click, this, [this, p] { host_.Act(act::ClickPanel{p}); });
    panels_[p] = panel;
  }
  for (int i = 0; i < 4; ++i) {
    auto* token = new view::TokenWidget(client);
    token->setObjectName(QStringLiteral("Igracx(%1)").arg(i));
    token->resize(view::Px(270), view::Px(270));
    token->move(-100, -100);
    token->hide();
    tokens_[i] = token;
  }
  DrawTokens();
}

void BoardPieces::DrawTokens() {
  const qreal dpr = host_.Window().devicePixelRatioF();
  for (int i = 0; i < 4; ++i) tokens_[i]->SetPicture(view::PicturePixmap(TokenPic(i + 1), dpr));
}

void BoardPieces::Redraw(const Screen& ui) {
  DrawTokens();
  panelPictures_ = {};
  for (int p = 1; p <= kMaxPlayers; ++p) MirrorPlayer(p, ui);
}

void BoardPieces::BuildFlags() {
  for (int square = 1; square <= kSquareCount; ++square) {
    if (!HasFlag(square)) continue;
    auto* area = new FlagClickArea(&host_.Window(), square, [this](int picked) { host_.Act(act::ClickFlag{picked}); });
    area->setGeometry(view::FlagArea(square).translated(MainWindow::kBorder, MainWindow::kBorder));
    bindings_.push_back([area, square](const Screen& ui) { MirrorFlag(area, ui.Zastava[square]); });
  }
}

void BoardPieces::MirrorPlayer(int p, const Screen& ui) {
  QWidget& window = host_.Window();
  view::PlayerPanel* panel = panels_[p];
  const PlayerPanel& model = ui.Picture1[p];
  if (panel->isVisibleTo(&window) != model.visible) panel->setVisible(model.visible);
  panel->SetPanelEnabled(model.enabled);
  if (panelPictures_[p] != model.picture) {
    panelPictures_[p] = model.picture;
    panel->SetPicture(view::PicturePixmap(model.picture, window.devicePixelRatioF()));
  }
  panel->SetImee(Q(model.imee));
  panel->SetKapital(Q(model.kapital));
  panel->SetJaile(Q(model.jaile));
  if (panel->T1() != Q(model.t1)) panel->SetT1(Q(model.t1));
  if (panel->T2() != Q(model.t2)) panel->SetT2(Q(model.t2));
  if (panel->T3() != Q(model.t3)) panel->SetT3(Q(model.t3));
  panel->SetMarks(MarksOf(host_.Running(), p));
  view::TokenWidget* token = tokens_[p - 1];
  const Token& placed = ui.Igracx[p - 1];
  const QPoint at = TokenPoint(placed);
  if (token->pos() != at) token->move(at);
  if (token->isVisibleTo(&window) != placed.visible) token->setVisible(placed.visible);
}

void BoardPieces::MirrorFrame(const Screen& ui) {
  QWidget& window = host_.Window();
  QRegion moved;
  for (int p = 1; p <= 4; ++p) {
    panels_[p]->SetPanelEnabled(ui.Picture1[p].enabled);
    panels_[p]->SetKapital(Q(ui.Picture1[p].kapital));
    panels_[p]->SetMarks(MarksOf(host_.Running(), p));  // money can change hands within a walk
    const Token& placed = ui.Igracx[p - 1];
    const QPoint at = TokenPoint(placed);
    view::TokenWidget* token = tokens_[p - 1];
    if (token->pos() == at) continue;
    moved += token->geometry();
    MoveWithoutRepaintRequest(window, token, at);
    moved += token->geometry();
  }
  // Painted now, at the start of the frame, so that the rest of it is quiet and the next frame
  // starts on time.
  if (!moved.isEmpty()) window.repaint(moved);
}

}  // namespace zi::shell

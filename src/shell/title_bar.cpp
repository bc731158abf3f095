#include "shell/title_bar.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QWindow>

#include "view/geometry.h"
#include "view/pictures.h"
#include "view/screen_reader_text.h"

namespace zi::shell {
namespace {

constexpr int kEndWidth = 71;
constexpr int kEndHeight = 26;
constexpr int kMinWidth = 20;
constexpr int kCloseWidth = 19;
constexpr int kKnobHeight = 19;
const char kTitle[] = "Zembaron INT v6.00  by Halvok";

QLabel* MakeKnob(QWidget* parent, const char* name, int width) {
  auto* knob = new QLabel(parent);
  knob->setObjectName(name);
  knob->resize(width, kKnobHeight);
  knob->setCursor(Qt::PointingHandCursor);
  return knob;
}

}  // namespace

TitleBar::TitleBar(QWidget* parent) : QWidget(parent) {
  setObjectName("picSkin");
  setFont(view::GameFont(view::FontKind::TitleBold));
  resize(kWidth, kHeight);
  setAutoFillBackground(false);
  min_ = MakeKnob(this, "min", kMinWidth);
  close_ = MakeKnob(this, "clos", kCloseWidth);
  menu_ = MakeKnob(this, "gameMenu", kMinWidth);
  DrawKnobs();
  view::SetAccessibleName(min_, tr("Minimise"));
  view::SetAccessibleName(close_, tr("Close"));
  min_->installEventFilter(this);
  close_->installEventFilter(this);
  menu_->installEventFilter(this);
}

void TitleBar::DrawKnobs() {
  const qreal dpr = devicePixelRatioF();
  min_->setPixmap(view::RenderSvgPixmap(":/assets/title-min.svg", kMinWidth, kKnobHeight, dpr));
  close_->setPixmap(view::RenderSvgPixmap(":/assets/title-close.svg", kCloseWidth, kKnobHeight, dpr));
  menu_->setPixmap(view::RenderSvgPixmap(":/assets/title-menu.svg", kMinWidth, kKnobHeight, dpr));
}

void TitleBar::Redraw() {
  DrawKnobs();
  if (!strip_.isNull()) PaintTitleBar();
}

void TitleBar::PaintTitleBar() {
  const qreal dpr = devicePixelRatioF();
  const int w = kWidth;
  strip_ = QPixmap(qRound(w * dpr), qRound(kHeight * dpr));
  strip_.setDevicePixelRatio(dpr);
  strip_.fill(Qt::transparent);
  QPainter painter(&strip_);
  painter.setRenderHint(QPainter::Antialiasing);
  // Every piece is drawn from its vectors straight onto the strip's own pixels: pictures of the
  // pieces laid side by side would meet between two pixels at 125 % and 150 % and let
  // whatever lies beneath show through the seam. The middle goes first and under everything,
  // so that where an end's edge only partly covers a pixel, the middle's own colours fill it.
  QSvgRenderer middle(QStringLiteral(":/assets/title-middle.svg"));
  QSvgRenderer end(QStringLiteral(":/assets/title-left.svg"));
  middle.setAspectRatioMode(Qt::IgnoreAspectRatio);
  middle.render(&painter, QRectF(0, -1, w, kEndHeight));
  end.render(&painter, QRectF(-1, -1, kEndWidth, kEndHeight));
  // The right end is the left one mirrored, reaching left from two pixels before the edge; its
  // silver block carries on over those two, drawn once more two pixels further out beneath.
  painter.save();
  painter.translate(w - 2, -1);
  painter.scale(-1, 1);
  end.render(&painter, QRectF(-2, 0, kEndWidth, kEndHeight));
  end.render(&painter, QRectF(0, 0, kEndWidth, kEndHeight));
  painter.restore();
  min_->move(0, 2);
  close_->move(0, 2);
  close_->move(w - kEndWidth - kCloseWidth, close_->y());
  min_->move(close_->x() - kMinWidth - 1, min_->y());
  menu_->move(min_->x() - kMinWidth - 1, min_->y());
  if (window() != nullptr) window()->setWindowTitle(QStringLiteral("Zembaron INT"));
  painter.setFont(font());
  const QFontMetrics metrics(painter.font());
  // The words' capitals in the middle of the blue, their descenders clear of its foot.
  const int baseline = (height() - 1 + metrics.capHeight()) / 2;
  painter.setPen(Qt::black);
  painter.drawText(QPointF(kEndWidth + 3, baseline - 1), QString::fromLatin1(kTitle));
  painter.setPen(Qt::white);
  painter.drawText(QPointF(kEndWidth + 4, baseline), QString::fromLatin1(kTitle));
  update();
}

void TitleBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, strip_);
}

void TitleBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  dragging_ = true;
  grabOffset_ = event->globalPosition().toPoint() - window()->frameGeometry().topLeft();
}

void TitleBar::mouseMoveEvent(QMouseEvent* event) {
  if (followingMouse_) {
    window()->move(event->globalPosition().toPoint() - grabOffset_);
    return;
  }
  if (!dragging_) return;
  QWindow* handle = window()->windowHandle();
  if (handle != nullptr && handle->startSystemMove()) {
    dragging_ = false;  // the window system moves it from here on
    return;
  }
  // No window manager to move it: the window follows the mouse until the button comes up.
  followingMouse_ = true;
  window()->move(event->globalPosition().toPoint() - grabOffset_);
}

void TitleBar::mouseReleaseEvent(QMouseEvent*) {
  dragging_ = false;
  followingMouse_ = false;
}

void TitleBar::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  dragging_ = false;
  followingMouse_ = false;
  emit DoubleClicked();
}

bool TitleBar::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton && static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint())) {
      if (watched == min_) emit MinimiseClicked();
      if (watched == close_) emit CloseClicked();
      if (watched == menu_) emit MenuClicked();
    }
    return true;
  }
  if (event->type() == QEvent::MouseButtonPress) return true;  // a press on a knob starts no move
  return QWidget::eventFilter(watched, event);
}

}  // namespace zi::shell

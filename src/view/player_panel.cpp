#include "view/player_panel.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include "view/geometry.h"

namespace zi::view {
namespace {

QLabel* MakeLabel(QWidget* parent, const QString& text, QRect twips) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(FromTwips(twips));
  label->setAttribute(Qt::WA_TranslucentBackground);
  label->setFont(GameFont(FontKind::Tahoma));
  return label;
}

}  // namespace

PlayerPanel::PlayerPanel(QWidget* parent) : QWidget(parent), backColor_(palette().color(QPalette::Base)) {
  font_ = parent != nullptr ? parent->font() : font();
  button_ = new QToolButton(this);
  button_->setObjectName("Slika_ID1");
  button_->setGeometry(FromTwips({120, 120, 320, 315}));
  button_->setIconSize(QSize(16, 16));
  button_->setFocusPolicy(Qt::NoFocus);
  button_->setCursor(Qt::PointingHandCursor);
  name_ = MakeLabel(this, "Label1", {525, 180, 1095, 255});
  name_->setObjectName("Ime");
  capital_ = MakeLabel(this, "Label2", {525, 650, 1215, 255});
  capital_->setObjectName("kapital_l");
  jail_ = MakeLabel(this, "# 3", {120, 480, 375, 255});
  jail_->setObjectName("jail");
  QPalette red = jail_->palette();
  red.setColor(QPalette::WindowText, QColor(0xC0, 0x00, 0x00));
  jail_->setPalette(red);
  connect(button_, &QToolButton::clicked, this, [this] {
    if (enabled_) emit Click();
  });
}

void PlayerPanel::SetBackColor(const QColor& color) {
  backColor_ = color;
  update();
}

void PlayerPanel::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  button_->setIcon(QIcon(picture));
}

QString PlayerPanel::Kapital() const { return capital_->text(); }
void PlayerPanel::SetKapital(const QString& text) {
  if (capital_->text() != text) capital_->setText(text);
}
QString PlayerPanel::Imee() const { return name_->text(); }
void PlayerPanel::SetImee(const QString& text) {
  if (name_->text() != text) name_->setText(text);
}
QString PlayerPanel::T1() const { return button_->toolTip(); }
void PlayerPanel::SetT1(const QString& text) {
  button_->setToolTip(text);
  button_->setAccessibleName(text);
}
QString PlayerPanel::T2() const { return capital_->toolTip(); }
void PlayerPanel::SetT2(const QString& text) { capital_->setToolTip(text); }
QString PlayerPanel::T3() const { return jail_->toolTip(); }
void PlayerPanel::SetT3(const QString& text) { jail_->setToolTip(text); }
QString PlayerPanel::Jaile() const { return jail_->text(); }
void PlayerPanel::SetJaile(const QString& text) {
  if (jail_->text() != text) jail_->setText(text);
}

void PlayerPanel::paintEvent(QPaintEvent*) {
  // The rounded box always fills the whole panel, whatever its size.
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  painter.setPen(QPen(backColor_.darker(160), 1));
  painter.setBrush(backColor_);
  painter.drawRoundedRect(box, 9, 9);
}

TokenWidget::TokenWidget(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TokenWidget::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  update();
}

void TokenWidget::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  const QSizeF size = picture_.deviceIndependentSize();
  painter.drawPixmap(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), picture_);
}

}  // namespace zi::view

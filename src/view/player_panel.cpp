#include "view/player_panel.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include "view/geometry.h"

namespace zi::view {
namespace {

// The marks' colours: a debt in the dark red the jail counter uses, a player out in greys, with
// their words at 4.5 : 1 or better on their tags.
const QColor kDebtEdge(0xC0, 0x00, 0x00);
const QColor kDebtText(0xA0, 0x00, 0x00);
const QColor kOutFill(0xD0, 0xD0, 0xD0);
const QColor kOutEdge(0x80, 0x80, 0x80);
const QColor kOutCross(0xA0, 0xA0, 0xA0);  // light enough for the name to read across it
const QColor kOutTag(0xF0, 0xF0, 0xF0);
const QColor kOutText(0x40, 0x40, 0x40);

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
  if (name_->text() == text) return;
  name_->setText(text);
  // Screen readers know the panel by its player, and its marks by its description.
  setAccessibleName(text.trimmed());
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

void PlayerPanel::SetAccentColor(const QColor& color) {
  if (accent_ == color) return;
  accent_ = color;
  if (marks_.onTurn) update();
}

void PlayerPanel::SetMarks(const PanelMarks& marks) {
  if (marks_ == marks) return;
  marks_ = marks;
  setToolTip(marks.tip);
  setAccessibleDescription(marks.tip);
  update();
}

void PlayerPanel::paintEvent(QPaintEvent*) {
  // The rounded box always fills the whole panel, whatever its size.
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  if (marks_.bankrupt) {
    // Out of the game the player's colour gives way to the grey of things that no longer work.
    painter.setPen(QPen(kOutEdge, 1, Qt::DashLine));
    painter.setBrush(kOutFill);
  } else {
    painter.setPen(QPen(backColor_.darker(160), 1));
    painter.setBrush(backColor_);
  }
  painter.drawRoundedRect(box, 9, 9);
  PaintMarks(painter);
}

// Everything here lies on whole logical pixels, so it is as sharp at 200 % as at 100 %, and
// below the labels, whose text stays on top of any mark.
void PlayerPanel::PaintMarks(QPainter& painter) {
  const qreal w = width();
  const qreal h = height();
  if (marks_.bankrupt) {
    // Crossed out from corner to corner, inside the rounded edge.
    painter.setPen(QPen(kOutCross, 1));
    painter.drawLine(QPointF(7, 7), QPointF(w - 7, h - 7));
    painter.drawLine(QPointF(w - 7, 7), QPointF(7, h - 7));
  }
  if (marks_.onTurn) {
    // A bold edge in the token's hue, and a pointer hanging from it down at the name, in the
    // free strip above it where no name, however long, can reach: the turn reads by shape,
    // not by colour alone.
    painter.setPen(QPen(accent_, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
    const qreal left = name_->geometry().left() + 1;
    painter.setPen(Qt::NoPen);
    painter.setBrush(accent_);
    painter.drawPolygon(QPolygonF({QPointF(left, 1), QPointF(left + 14, 1), QPointF(left + 7, 9)}));
  }
  if (!marks_.badge.isEmpty()) {
    // A small tag, right-aligned in the free band between the name and the capital, its words
    // centred by their capitals so the tag looks even. The font is said in full: a painter
    // would fill what it leaves open from the panel's own bold font.
    QFont font = GameFont(FontKind::Tahoma);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    painter.setFont(font);
    const QFontMetrics metrics = painter.fontMetrics();
    const int tagWidth = metrics.horizontalAdvance(marks_.badge) + 8;
    const int tagHeight = metrics.capHeight() + 7;
    const int middle = (name_->geometry().bottom() + 1 + capital_->geometry().top()) / 2;
    const QRect tag(width() - 6 - tagWidth, middle - tagHeight / 2, tagWidth, tagHeight);
    painter.setPen(QPen(marks_.bankrupt ? kOutEdge : kDebtEdge, 1));
    painter.setBrush(marks_.bankrupt ? kOutTag : Qt::white);
    painter.drawRoundedRect(QRectF(tag).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    painter.setPen(marks_.bankrupt ? kOutText : kDebtText);
    const int baseline = tag.top() + (tagHeight + metrics.capHeight()) / 2;
    painter.drawText(QPoint(tag.left() + 4, baseline), marks_.badge);
  }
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

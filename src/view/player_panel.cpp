#include "view/player_panel.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include "view/geometry.h"
#include "view/pictures.h"
#include "view/screen_reader_text.h"

namespace zi::view {
namespace {

// The marks' colours: a debt in the dark red the jail counter uses, a player out in greys, with
// their words at 4.5 : 1 or better on their tags.
const QColor kDebtEdge(0xC0, 0x00, 0x00);
const QColor kDebtText(0xA0, 0x00, 0x00);
const QColor kOutFill(0xD0, 0xD0, 0xD0);
const QColor kOutEdge(0x80, 0x80, 0x80);
const QColor kOutHatch(0xB4, 0xB4, 0xB4);  // light enough for the words to read across it
const QColor kOutTag(0xF0, 0xF0, 0xF0);
const QColor kOutText(0x40, 0x40, 0x40);
const QColor kOutWords(0x4A, 0x4A, 0x4A);  // faded beside the ink, still above 4.5 : 1 on the grey
const QColor kInk(0x20, 0x20, 0x20);
constexpr int kTagGap = 6;    // the least room between the tag and the capital's figures
// From the panel's edge: the turn's 3 px ring and 4 px clear of it, and a pixel more for the
// ring's rounded corner, which the tag comes near on the capital's line.
constexpr int kTagEdge = 8;
constexpr int kCreditor = 12;  // a creditor's token on the tag

QFont TagFont() {
  // Said in full: a painter would fill what it leaves open from the panel's own bold font.
  QFont font = GameFont(FontKind::Tahoma);
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  return font;
}

// The bank on a debt's tag: three columns under a roof, in the ink of the board's names.
void PaintBank(QPainter& painter, const QRectF& box) {
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(kInk);
  const qreal l = box.left(), t = box.top(), w = box.width(), h = box.height();
  painter.drawPolygon(QPolygonF({QPointF(l + w / 2, t), QPointF(l + w, t + h * 0.35), QPointF(l, t + h * 0.35)}));
  for (int i = 0; i < 3; ++i) painter.drawRect(QRectF(l + 1.5 + i * (w - 4) / 2.5, t + h * 0.42, 1.5, h * 0.4));
  painter.drawRect(QRectF(l, t + h * 0.86, w, h * 0.14));
  painter.restore();
}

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
  SetAccessibleName(this, text.trimmed());
}
QString PlayerPanel::T1() const { return button_->toolTip(); }
void PlayerPanel::SetT1(const QString& text) {
  button_->setToolTip(text);
  SetAccessibleName(button_, text);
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
  const bool faded = marks_.bankrupt != marks.bankrupt;
  marks_ = marks;
  if (faded) Fade();
  setToolTip(marks.tip);
  SetAccessibleDescription(this, marks.tip);
  update();
}

void PlayerPanel::paintEvent(QPaintEvent*) {
  // The rounded box always fills the whole panel, whatever its size.
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  if (marks_.bankrupt) {
    // Out of the game the player's colour gives way to the hatched grey of things that no
    // longer work.
    painter.setPen(QPen(kOutEdge, 1, Qt::DashLine));
    painter.setBrush(kOutFill);
    painter.drawRoundedRect(box, 9, 9);
    // Hatched in logical pixels, so the hatching keeps its weight at every scale.
    painter.save();
    QPainterPath inside;
    inside.addRoundedRect(box, 9, 9);
    painter.setClipPath(inside);
    painter.setPen(QPen(kOutHatch, 1));
    for (int x = -height(); x < width(); x += 6) painter.drawLine(QPointF(x, height()), QPointF(x + height(), 0));
    painter.restore();
    painter.setBrush(Qt::NoBrush);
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
  if (marks_.onTurn) {
    // A 3 px ring in the token's dark hue, as the tokens and owner markers are outlined, and a
    // pointer hanging from it down at the name, in the free strip above it where no name,
    // however long, can reach: the turn reads by shape, not by colour alone.
    painter.setPen(QPen(accent_, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 8, 8);
    const qreal left = name_->geometry().left();
    const qreal foot = name_->geometry().top() - 1;
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(accent_);
    painter.drawPolygon(QPolygonF({QPointF(left, 2), QPointF(left + 20, 2), QPointF(left + 10, foot)}));
  }
  const QRect tag = TagRect();
  if (tag.isEmpty()) return;
  painter.setFont(TagFont());
  const QFontMetrics metrics = painter.fontMetrics();
  painter.setPen(QPen(marks_.bankrupt ? kOutEdge : kDebtEdge, 1));
  painter.setBrush(marks_.bankrupt ? kOutTag : Qt::white);
  painter.drawRoundedRect(QRectF(tag).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
  painter.setPen(marks_.bankrupt ? kOutText : kDebtText);
  // The words centred by their capitals, so the tag looks even.
  const int baseline = tag.top() + (tag.height() + metrics.capHeight()) / 2;
  painter.drawText(QPoint(tag.left() + 4, baseline), marks_.badge);
  if (marks_.bankrupt) return;
  int x = tag.left() + 4 + metrics.horizontalAdvance(marks_.badge) + 3;
  const int top = tag.top() + (tag.height() - kCreditor) / 2;
  for (const int creditor : marks_.creditors) {
    const QRectF box(x, top, kCreditor, kCreditor);
    if (creditor >= 1 && creditor <= 4) {
      painter.drawPixmap(box.topLeft(), PicturePixmap(TokenPic(creditor), devicePixelRatioF()).scaled(
                                            QSize(kCreditor, kCreditor) * devicePixelRatioF(), Qt::KeepAspectRatio,
                                            Qt::SmoothTransformation));
    } else {
      PaintBank(painter, box.adjusted(1, 1, -1, -1));
    }
    x += kCreditor + 2;
  }
}

QRect PlayerPanel::TagRect() const {
  if (marks_.badge.isEmpty()) return {};
  const QFontMetrics metrics(TagFont());
  if (marks_.bankrupt) {
    // In the free band between the name and the capital, at the right.
    const int tagWidth = metrics.horizontalAdvance(marks_.badge) + 8;
    const int tagHeight = metrics.capHeight() + 7;
    const int middle = (name_->geometry().bottom() + 1 + capital_->geometry().top()) / 2;
    return QRect(width() - 6 - tagWidth, middle - tagHeight / 2, tagWidth, tagHeight);
  }
  // A debt stands on the capital's line, at the right, its owners' tokens after the total.
  const int creditors = static_cast<int>(marks_.creditors.size());
  const int tagWidth = metrics.horizontalAdvance(marks_.badge) + 8 + (creditors > 0 ? 1 + creditors * (kCreditor + 2) : 0);
  const int tagHeight = std::max(metrics.capHeight() + 7, kCreditor + 2);
  const QRect line = capital_->geometry();
  const int middle = line.top() + line.height() / 2;  // where the label centres its figures
  return QRect(width() - kTagEdge - tagWidth, middle - tagHeight / 2, tagWidth, tagHeight);
}

void PlayerPanel::Fade() {
  // Out of the game his words fade with his panel; the jail counter keeps its red.
  for (QLabel* label : {name_, capital_}) {
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, marks_.bankrupt ? kOutWords : palette().color(QPalette::WindowText));
    label->setPalette(colours);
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

#include "view/player_panel.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QHelpEvent>
#include <cmath>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>

#include "view/geometry.h"
#include "view/palette.h"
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
// From the panel's edge: the turn's 3 px ring and 4 px clear of it, and a pixel more for the
// ring's rounded corner.
constexpr int kTagEdge = 8;
constexpr int kTagHeight = 15;  // a creditor's token and a pixel of the tag's edge either side
constexpr int kCreditor = 13;   // a creditor's token on the tag: its number in 9 px bold reads
constexpr int kCreditorGap = 2;
constexpr int kTagPad = 4;      // either side of the tag's words
constexpr int kJailGap = 4;     // between the jail counter's words and a tag beside them
const QColor kWinEdge(0x9A, 0x72, 0x00);
const QColor kWinFill(0xFF, 0xEC, 0xA8);
const QColor kWinText(0x4E, 0x3A, 0x00);
const QColor kWinRing(0xD8, 0xA4, 0x00);
const QColor kBars(0xC0, 0x00, 0x00);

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
  painter.setBrush(PanelInk());
  const qreal l = box.left(), t = box.top(), w = box.width(), h = box.height();
  painter.drawPolygon(QPolygonF({QPointF(l + w / 2, t), QPointF(l + w, t + h * 0.35), QPointF(l, t + h * 0.35)}));
  for (int i = 0; i < 3; ++i) painter.drawRect(QRectF(l + 1.5 + i * (w - 4) / 2.5, t + h * 0.42, 1.5, h * 0.4));
  painter.drawRect(QRectF(l, t + h * 0.86, w, h * 0.14));
  painter.restore();
}

// A creditor's token on the tag: his disc and number drawn at the tag's size, so the number
// is as crisp as the capital's figures rather than a token shrunk to a blur.
void PaintCreditor(QPainter& painter, const QRectF& box, int player) {
  painter.save();
  painter.setPen(QPen(PlayerOutline(player), 1));
  painter.setBrush(PlayerColour(player));
  painter.drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
  // Bold at 11 px: a digit 8 px high, the least that reads as text.
  QFont font = GameFont(FontKind::TahomaBold);
  font.setPixelSize(11);
  font.setHintingPreference(QFont::PreferFullHinting);
  painter.setFont(font);
  painter.setPen(PlayerNumberInk(player));
  const QString digit = QString::number(player);
  const QRect ink = QFontMetrics(font).tightBoundingRect(digit);
  painter.drawText(QPointF(std::round(box.left() + (box.width() - ink.width()) / 2.0) - ink.left(),
                           std::round(box.top() + (box.height() - ink.height()) / 2.0) - ink.top()),
                   digit);
  painter.restore();
}

// A five-pointed star, the winner's mark.
QPolygonF Star(const QPointF& centre, qreal radius) {
  QPolygonF star;
  for (int i = 0; i < 10; ++i) {
    const qreal r = i % 2 == 0 ? radius : radius * 0.45;
    const qreal angle = -M_PI / 2 + i * M_PI / 5;
    star << centre + QPointF(r * std::cos(angle), r * std::sin(angle));
  }
  return star;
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
  // The tag may lie over a label's empty room; hovering it names the debts, not the label.
  for (QLabel* label : {name_, capital_, jail_}) label->installEventFilter(this);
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
  if (marks_.winner) {
    // The winner's panel in a gold ring, as the turn was marked in his colour.
    painter.setPen(QPen(kWinRing, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 8, 8);
  }
  // Out of the game, or once it is over, he is no longer serving anything, jail included.
  if (!jail_->text().trimmed().isEmpty() && !marks_.bankrupt && !marks_.winner) PaintJailBars(painter);
  const QRect tag = TagRect();
  if (!tag.isEmpty()) PaintTag(painter, tag);
}

// Under the jail counter, a barred window in its red: the number then reads as turns in jail.
void PlayerPanel::PaintJailBars(QPainter& painter) {
  const QRect words = jail_->geometry();
  const QRect bars(words.left() + 1, words.bottom() + 2, 13, 10);
  if (bars.bottom() >= height() - 4) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(kBars, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(bars.adjusted(0, 0, -1, -1));
  for (int x = bars.left() + 3; x < bars.right() - 1; x += 3) painter.drawLine(x, bars.top(), x, bars.bottom());
  painter.drawLine(bars.left(), bars.top() + bars.height() / 2, bars.right() - 1, bars.top() + bars.height() / 2);
  painter.restore();
}

void PlayerPanel::PaintTag(QPainter& painter, const QRect& tag) {
  painter.setFont(TagFont());
  const QFontMetrics metrics = painter.fontMetrics();
  const QColor edge = marks_.winner ? kWinEdge : marks_.bankrupt ? kOutEdge : kDebtEdge;
  const QColor fill = marks_.winner ? kWinFill : marks_.bankrupt ? kOutTag : QColor(Qt::white);
  const QColor ink = marks_.winner ? kWinText : marks_.bankrupt ? kOutText : kDebtText;
  painter.setPen(QPen(edge, 1));
  painter.setBrush(fill);
  painter.drawRoundedRect(QRectF(tag).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
  // The words centred by their capitals, so the tag looks even.
  const int baseline = tag.top() + (tag.height() + metrics.capHeight()) / 2;
  int x = tag.left() + kTagPad;
  if (marks_.winner) {
    painter.save();
    painter.setPen(QPen(kWinEdge, 1));
    painter.setBrush(kWinRing);
    const qreal r = (tag.height() - 4) / 2.0;
    painter.drawPolygon(Star(QPointF(x + r, tag.top() + tag.height() / 2.0), r));
    painter.restore();
    x += static_cast<int>(2 * r) + 3;
  }
  painter.setPen(ink);
  painter.drawText(QPoint(x, baseline), marks_.badge);
  if (marks_.bankrupt || marks_.winner) return;
  x += metrics.horizontalAdvance(marks_.badge) + 3;
  const int top = tag.top() + (tag.height() - kCreditor) / 2;
  const int shown = CreditorsShown();
  for (int i = 0; i < shown; ++i) {
    const int creditor = marks_.creditors[static_cast<std::size_t>(i)];
    const QRectF box(x, top, kCreditor, kCreditor);
    if (creditor >= 1 && creditor <= 4) {
      PaintCreditor(painter, box, creditor);
    } else {
      PaintBank(painter, box.adjusted(1, 1, -1, -1));
    }
    x += kCreditor + kCreditorGap;
  }
  const int hidden = static_cast<int>(marks_.creditors.size()) - shown;
  if (hidden > 0) {
    painter.setPen(ink);
    painter.drawText(QPoint(x, baseline), QStringLiteral("+%1").arg(hidden));
  }
}

int PlayerPanel::TagLeftLimit() const {
  const QString words = jail_->text();
  if (words.trimmed().isEmpty()) return kTagEdge;
  return jail_->x() + jail_->fontMetrics().horizontalAdvance(words) + kJailGap;
}

int PlayerPanel::CreditorsShown() const {
  if (marks_.bankrupt || marks_.winner || marks_.badge.isEmpty()) return 0;
  const QFontMetrics metrics(TagFont());
  const int room = width() - kTagEdge - TagLeftLimit();
  const int words = kTagPad + metrics.horizontalAdvance(marks_.badge) + 3;
  const int count = static_cast<int>(marks_.creditors.size());
  for (int shown = count; shown > 0; --shown) {
    const int more = shown < count ? metrics.horizontalAdvance(QStringLiteral("+%1").arg(count - shown)) + kTagPad
                                    : kTagPad - kCreditorGap;
    if (words + shown * (kCreditor + kCreditorGap) + more <= room) return shown;
  }
  return 0;
}

QRect PlayerPanel::TagRect() const {
  if (marks_.badge.isEmpty()) return {};
  const QFontMetrics metrics(TagFont());
  int tagWidth = kTagPad + metrics.horizontalAdvance(marks_.badge) + kTagPad;
  if (marks_.winner) tagWidth += kTagHeight - 4 + 3;
  if (!marks_.bankrupt && !marks_.winner && !marks_.creditors.empty()) {
    const int count = static_cast<int>(marks_.creditors.size());
    const int shown = CreditorsShown();
    tagWidth += 3 - kTagPad + shown * (kCreditor + kCreditorGap) - kCreditorGap + kTagPad;
    if (shown < count) {
      tagWidth += kCreditorGap + metrics.horizontalAdvance(QStringLiteral("+%1").arg(count - shown));
    }
  }
  // On a line of its own, in the free band between the name and the capital, at the right: no
  // capital, however wide, reaches it, nor does a name, and the jail counter keeps its words.
  tagWidth = std::min(tagWidth, width() - kTagEdge - TagLeftLimit());
  const int middle = (name_->geometry().bottom() + 1 + capital_->geometry().top()) / 2;
  return QRect(width() - kTagEdge - tagWidth, middle - kTagHeight / 2, tagWidth, kTagHeight);
}

bool PlayerPanel::ShowTagTip(const QPoint& at, const QPoint& global) {
  const QRect tag = TagRect();
  if (tag.isEmpty() || !tag.contains(at) || marks_.tagTip.isEmpty()) return false;
  QToolTip::showText(global, marks_.tagTip, this, tag);
  return true;
}

bool PlayerPanel::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    if (ShowTagTip(help->pos(), help->globalPos())) return true;
  }
  return QWidget::event(event);
}

bool PlayerPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* label = qobject_cast<QWidget*>(watched);
    const auto* help = static_cast<QHelpEvent*>(event);
    if (label != nullptr && ShowTagTip(label->mapTo(this, help->pos()), help->globalPos())) return true;
  }
  return QWidget::eventFilter(watched, event);
}

void PlayerPanel::Fade() {
  // Out of the game his words fade with his panel, the jail counter's red with them: a red
  // count of turns in jail would say he is still serving them.
  for (QLabel* label : {name_, capital_}) {
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, marks_.bankrupt ? kOutWords : palette().color(QPalette::WindowText));
    label->setPalette(colours);
  }
  QPalette jailColours = jail_->palette();
  jailColours.setColor(QPalette::WindowText, marks_.bankrupt ? kOutWords : kBars);
  jail_->setPalette(jailColours);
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
  const QPointF at((width() - size.width()) / 2, (height() - size.height()) / 2);
  // A piece casts a soft shadow down and to the right, in the place's spare pixel: it stands on
  // the board where the owner markers lie flat in it.
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 70));
  painter.drawEllipse(QRectF(at + QPointF(1, 1), size));
  painter.drawPixmap(at, picture_);
}

}  // namespace zi::view

#include "shell/key_menu.h"

#include <QFontInfo>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <utility>

#include "view/geometry.h"
#include "view/palette.h"

namespace zi::shell {
namespace {

constexpr int kRightPad = 10;  // from the row's right edge to the last cap
constexpr int kCapPad = 6;     // either side of a cap's words: its outline, then at least four clear pixels
constexpr int kInkRoom = 4;    // the cap's outline and three clear pixels inside it, above and below the words
constexpr int kCapGap = 2;
constexpr int kCapAir = 1;     // between a row's edges and its caps, the cap's foot below included
constexpr int kWordsPad = 26;  // the entries' right padding in the menu's style sheet
constexpr int kRowPad = 4;     // the entries' top and bottom padding in the menu's style sheet

// How far the caps' words reach above and below their common baseline: every cap's words share
// one baseline, high letters and low ones alike, so a row of caps reads as one line.
std::pair<int, int> InkReach(const QFontMetrics& metrics) {
  const QRect ink = metrics.tightBoundingRect(QStringLiteral("CtrlShiftSpaceEscAltZQ0123456789–"));
  return {-ink.top(), ink.bottom() + 1};
}

constexpr char kKeyList[] = "keyList";

// A cap with its foot and the air around it, and the words' own line, must fit one row.
int RowHeight() {
  const auto [above, below] = InkReach(QFontMetrics(KeyMenu::CapFont()));
  return above + below + 2 * kInkRoom + 1 + 2 * kCapAir;
}

// A menu makes an entry as tall as the metrics in its style option say its words are. The
// metrics handed in are those of a font as tall as a row of caps needs and narrowed back to
// the words' own width, so that the rows grow but the menu keeps its width.
QFontMetrics RowMetrics(const QFont& words) {
  const int wanted = RowHeight() - 2 * kRowPad;
  QFont tall = words;
  const int pixels = words.pixelSize() > 0 ? words.pixelSize() : QFontInfo(words).pixelSize();
  for (int size = pixels; size < pixels * 3; ++size) {
    tall.setPixelSize(size);
    if (QFontMetrics(tall).height() >= wanted) break;
  }
  tall.setStretch(std::max(1, 100 * pixels / tall.pixelSize()));
  return QFontMetrics(tall);
}

}  // namespace

// As large as the entries' own words: smaller caps read as a grey smudge beside them.
QFont KeyMenu::CapFont() {
  QFont font = view::GameFont(view::FontKind::Tahoma);
  font.setPixelSize(11);
  return font;
}

QStringList KeyMenu::Caps(const QAction* action) {
  if (action == nullptr || action->isSeparator()) return {};
  QString keys = action->shortcut().toString(QKeySequence::NativeText);
  if (keys.isEmpty()) {
    const qsizetype tab = action->text().indexOf(QLatin1Char('\t'));
    if (tab < 0) return {};
    keys = action->text().mid(tab + 1);
  }
  // "Ctrl+Shift+Z" is three keys pressed together, a cap each; a lone "+" is a key of its own.
  QStringList caps = keys.size() > 1 ? keys.split(QLatin1Char('+'), Qt::SkipEmptyParts) : QStringList{keys};
  return caps.isEmpty() ? QStringList{keys} : caps;
}

QList<QRect> KeyMenu::CapRects(const QAction* action) const {
  const QStringList caps = Caps(action);
  if (caps.isEmpty()) return {};
  const QRect row = actionGeometry(const_cast<QAction*>(action));
  const QFontMetrics metrics(KeyMenu::CapFont());
  const auto [above, below] = InkReach(metrics);
  const int height = std::min(row.height() - 1 - 2 * kCapAir, above + below + 2 * kInkRoom);
  const int top = row.top() + (row.height() - height - 1) / 2;  // the foot below counts too
  QList<QRect> rects;
  int right = row.right() - kRightPad;
  for (qsizetype i = caps.size(); i-- > 0;) {
    const int width = std::max(height, metrics.horizontalAdvance(caps[i]) + 2 * kCapPad);
    rects.prepend(QRect(right - width + 1, top, width, height));
    right -= width + kCapGap;
  }
  return rects;
}

QRect KeyMenu::CapInk(const QRect& cap, const QString& key) {
  const QFontMetrics metrics(KeyMenu::CapFont());
  const auto [above, below] = InkReach(metrics);
  const int baseline = cap.top() + (cap.height() - above - below + 1) / 2 + above;
  const int left = cap.left() + (cap.width() - metrics.horizontalAdvance(key) + 1) / 2;
  return metrics.tightBoundingRect(key).translated(left, baseline);
}

void KeyMenu::MarkKeyList(QAction* action) { action->setProperty(kKeyList, true); }

void KeyMenu::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
  QMenu::initStyleOption(option, action);
  // The list of keys is there to be read even while a key would do nothing: its rows keep the
  // menu's ink, though they still cannot be chosen then.
  if (action != nullptr && action->property(kKeyList).toBool()) option->state |= QStyle::State_Enabled;
  // Every entry as tall as one with caps, so that the rows keep one pitch.
  if (action != nullptr && !action->isSeparator()) option->fontMetrics = RowMetrics(option->font);
}

void KeyMenu::paintEvent(QPaintEvent* event) {
  QMenu::paintEvent(event);
  QPainter painter(this);
  const QFont font = CapFont();
  painter.setFont(font);
  // The menu's shortcut column, as wide as its widest keys in words.
  int wordsWidth = 0;
  for (const QAction* action : actions()) {
    const QStringList caps = Caps(action);
    if (!caps.isEmpty()) wordsWidth = std::max(wordsWidth, fontMetrics().horizontalAdvance(caps.join(QLatin1Char('+'))));
  }
  for (QAction* action : actions()) {
    const QList<QRect> rects = CapRects(action);
    if (rects.isEmpty() || !action->isVisible()) continue;
    // The menu has written the keys as words in its shortcut column; the caps take their place
    // on the row's own ground.
    const QRect row = actionGeometry(action);
    const QRect column(std::min(rects.front().left() - kCapGap, row.right() - kWordsPad - wordsWidth - 2), row.top(),
                       row.width(), row.height());
    if (action == activeAction() && action->isEnabled()) {
      QLinearGradient blue(0, row.top(), 0, row.bottom());
      blue.setColorAt(0, QColor(0x4F, 0x74, 0xB8));
      blue.setColorAt(1, QColor(0x2C, 0x4F, 0x92));
      painter.fillRect(column.intersected(row), blue);
    } else {
      painter.fillRect(column.intersected(row), view::LightGrey());
    }
    const QStringList caps = Caps(action);
    painter.setRenderHint(QPainter::Antialiasing);
    for (qsizetype i = 0; i < caps.size(); ++i) {
      const QRectF cap = QRectF(rects[i]).adjusted(0.5, 0.5, -0.5, -0.5);
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor(0x90, 0x90, 0x90));  // the cap's foot, a pixel below
      painter.drawRoundedRect(cap.translated(0, 1), 3, 3);
      painter.setPen(QPen(view::OutlineGrey(), 1));
      painter.setBrush(QColor(0xF6, 0xF6, 0xF6));
      painter.drawRoundedRect(cap, 3, 3);
      const bool inked = action->isEnabled() || action->property(kKeyList).toBool();
      painter.setPen(inked ? view::PanelInk() : QColor(0x6A, 0x6A, 0x6A));
      const QRect ink = CapInk(rects[i], caps[i]);
      painter.drawText(QPoint(rects[i].left() + (rects[i].width() - QFontMetrics(font).horizontalAdvance(caps[i]) + 1) / 2,
                              ink.top() - QFontMetrics(font).tightBoundingRect(caps[i]).top()),
                       caps[i]);
    }
  }
}

}  // namespace zi::shell

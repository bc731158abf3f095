#include "view/story_log.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QRegularExpression>
#include <QGlyphRun>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "session/types.h"
#include "view/capital_history.h"
#include "view/geometry.h"
#include "view/palette.h"
#include "view/pictures.h"

namespace zi::view {
namespace {

const QColor kQuiet(0x5A, 0x5A, 0x5A);  // the capitals' lines: set back, still 6.9 : 1 on white
const QColor kRule(0xA0, 0xA0, 0xA0);
const QColor kChosen(0x2C, 0x4F, 0x92);  // the title bar's blue

// A row's text laid out at `width`, its bold part in the bold font; returns its height.
// The capitals' line names each player with his amount; a break between the two would leave
// a name on one line and a bare number on the next, so there the space does not break. The
// row's own text, which is copied and read out, keeps its plain spaces.
QString LaidOutText(const StoryLogModel::Row& row) {
  if (row.kind != StoryLogModel::Kind::Capitals) return row.text;
  static const QRegularExpression beforeAmount(QStringLiteral(" (?=[-\u2212]?[0-9]+(?:, |$))"));
  QString text = row.text;
  return text.replace(beforeAmount, QStringLiteral("\u00A0"));
}

int LayOut(QTextLayout& layout, const StoryLogModel::Row& row, const QFont& font, int width) {
  layout.setText(LaidOutText(row));
  layout.setFont(font);
  QTextOption option(Qt::AlignLeft);
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  if (row.boldLength > 0) {
    QTextLayout::FormatRange bold;
    bold.start = row.boldStart;
    bold.length = row.boldLength;
    bold.format.setFontWeight(QFont::Bold);
    layout.setFormats({bold});
  }
  qreal y = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    line.setPosition(QPointF(0, y));
    y += line.height() + StoryLogModel::kLeading;
  }
  layout.endLayout();
  return static_cast<int>(std::ceil(std::max<qreal>(0, y - StoryLogModel::kLeading)));
}

}  // namespace

QStringList StoryLogModel::WrappedLines(const Row& row, int width, const QFont& font) {
  QTextLayout layout;
  LayOut(layout, row, font, width);
  QStringList lines;
  for (int i = 0; i < layout.lineCount(); ++i) {
    const QTextLine line = layout.lineAt(i);
    lines << row.text.mid(line.textStart(), line.textLength());
  }
  return lines;
}

int StoryLogModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant StoryLogModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) return {};
  const Row& row = rows_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return row.text;
    case kKindRole: return static_cast<int>(row.kind);
    case kPlayerRole: return row.player;
    default: return {};
  }
}

void StoryLogModel::Reset(std::vector<Row> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  heights_.clear();
  if (looks_.size() > kLooksKept) looks_.clear();
  endResetModel();
}

void StoryLogModel::Append(std::vector<Row> rows) {
  if (rows.empty()) return;
  const int first = static_cast<int>(rows_.size());
  beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
  rows_.insert(rows_.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
  endInsertRows();
}

void StoryLogModel::Truncate(int count) {
  const int size = static_cast<int>(rows_.size());
  if (count < 0 || count >= size) return;
  beginRemoveRows({}, count, size - 1);
  rows_.resize(static_cast<std::size_t>(count));
  if (heights_.size() > rows_.size()) heights_.resize(rows_.size());
  endRemoveRows();
}

QString StoryLogModel::PlainText(std::vector<int> rows) const {
  if (rows.empty()) {
    rows.resize(rows_.size());
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<int>(i);
  }
  std::sort(rows.begin(), rows.end());
  QString text;
  for (int r : rows) {
    if (r < 0 || r >= static_cast<int>(rows_.size())) continue;
    text += rows_[static_cast<std::size_t>(r)].text;
    text += QLatin1Char('\n');
  }
  return text;
}

int StoryLogModel::RowHeight(int row, int textWidth, const QFont& line, const QFont& heading) const {
  // Asked for every row at every layout of the list, with the delegate's own fonts: a shared
  // copy of them answers at once, without comparing them field by field.
  const auto same = [](const QFont& a, const QFont& b) { return a.isCopyOf(b) || a == b; };
  const bool fonts = !same(line, measuredLine_) || !same(heading, measuredHeading_);
  if (fonts) digitsAlike_.clear();
  if (textWidth != measuredWidth_ || fonts) {
    heights_.assign(rows_.size(), -1);
    looks_.clear();
    measuredWidth_ = textWidth;
    measuredLine_ = line;
    measuredHeading_ = heading;
  }
  if (heights_.size() < rows_.size()) heights_.resize(rows_.size(), -1);
  int& height = heights_[static_cast<std::size_t>(row)];
  if (height < 0) {
    const Row& r = rows_[static_cast<std::size_t>(row)];
    const Look look{LookText(r.text, line, heading), r.kind, r.boldStart, r.boldLength};
    if (const auto seen = looks_.constFind(look); seen != looks_.cend()) {
      height = *seen;
    } else {
      const bool turn = r.kind == Kind::Turn;
      QTextLayout layout;
      height = LayOut(layout, r, turn ? heading : line, std::max(textWidth, 40)) + 2 * kPad;
      if (turn) height = std::max(height, kTokenRow) + kTurnAir;
      looks_.insert(look, height);
    }
  }
  return height;
}

namespace {

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The advance of each glyph of `text` but the last as it is set in `font`, kerned with the next;
// none when its glyphs are not one a character from that font alone.
std::vector<qreal> KernedAdvances(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine().setLineWidth(1e6);
  layout.endLayout();
  const QList<QGlyphRun> runs = layout.glyphRuns();
  if (runs.size() != 1 || runs.front().glyphIndexes().size() != text.size()) return {};
  const QList<QPointF> at = runs.front().positions();
  std::vector<qreal> advances;
  for (qsizetype i = 0; i + 1 < at.size(); ++i) advances.push_back(at[i + 1].x() - at[i].x());
  return advances;
}

}  // namespace

bool StoryLogModel::DigitsAlikeBeside(QChar c, const QFont& line, const QFont& heading) const {
  if (const auto known = digitsAlike_.constFind(c); known != digitsAlike_.cend()) return *known;
  // A line breaks where its glyphs' advances, kerned with their neighbours, run out of room; a
  // 0 in place of a digit leaves every advance as it was when the digits are as wide as each
  // other and kern alike with what stands beside them, in each font a line is set in.
  QString probe;
  if (IsDigit(c)) {
    for (char16_t d = u'0'; d <= u'9'; ++d) {
      for (char16_t e = u'0'; e <= u'9'; ++e) {
        probe += QChar(d);
        probe += QChar(e);
      }
    }
    probe += u'0';
  } else {
    for (char16_t d = u'0'; d <= u'9'; ++d) {
      probe += c;
      probe += QChar(d);
    }
    probe += c;
  }
  QFont bold = line;
  bold.setWeight(QFont::Bold);
  bool alike = true;
  for (const QFont* font : std::initializer_list<const QFont*>{&line, &bold, &heading}) {
    const QFontMetricsF metrics(*font);
    for (char16_t d = u'0'; alike && d <= u'9'; ++d) {
      alike = metrics.inFont(QChar(d)) && metrics.horizontalAdvance(QChar(d)) == metrics.horizontalAdvance(u'0');
    }
    const std::vector<qreal> advances = alike ? KernedAdvances(probe, *font) : std::vector<qreal>();
    // The digit after a digit, or the character and the digit after each other in turn.
    const std::size_t step = IsDigit(c) ? 1 : 2;
    alike = alike && !advances.empty();
    for (std::size_t i = step; alike && i < advances.size(); ++i) alike = advances[i] == advances[i - step];
    if (!alike) break;
  }
  digitsAlike_.insert(c, alike);
  return alike;
}

QString StoryLogModel::LookText(const QString& text, const QFont& line, const QFont& heading) const {
  QString look = text;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (!IsDigit(text[i])) continue;
    if (!DigitsAlikeBeside(u'0', line, heading)) return text;
    // A digit beside a character it kerns with as no other digit does keeps its place: its
    // neighbours' advances, kerned with it, are then those of the line itself. The capitals'
    // line lays out with no-break spaces before its amounts.
    bool alike = true;
    for (const qsizetype at : {i - 1, i + 1}) {
      if (at < 0 || at >= text.size() || IsDigit(text[at])) continue;
      alike = alike && DigitsAlikeBeside(text[at], line, heading) &&
              (text[at] != u' ' || DigitsAlikeBeside(QChar(0x00A0), line, heading));
    }
    if (alike) look[i] = u'0';
  }
  return look;
}

StoryLogDelegate::StoryLogDelegate(QListView* view, const StoryLogModel* model)
    : QStyledItemDelegate(view),
      view_(view),
      model_(model),
      line_(GameFont(FontKind::Tahoma)),
      heading_(GameFont(FontKind::TahomaBold)) {}

int StoryLogDelegate::TextWidth() const { return view_->viewport()->width() - kIndent - kRightPad; }

QSize StoryLogDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
  return {view_->viewport()->width(), model_->RowHeight(index.row(), TextWidth(), line_, heading_)};
}

void StoryLogDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const auto& row = model_->Rows()[static_cast<std::size_t>(index.row())];
  const bool turn = row.kind == StoryLogModel::Kind::Turn;
  const bool chosen = option.state & QStyle::State_Selected;
  QRect area = option.rect;
  painter->save();
  if (turn) {
    // The turn's heading: a band in the player's panel colour, its token at the left.
    area.adjust(0, StoryLogModel::kTurnAir, 0, 0);
    painter->fillRect(area, PanelPastel(row.player));
    painter->setPen(kRule);
    painter->drawLine(area.left(), area.top(), area.right(), area.top());
    painter->drawLine(area.left(), area.bottom(), area.right(), area.bottom());
  }
  if (chosen) painter->fillRect(area, kChosen);
  if (turn) {
    const QPixmap token = PicturePixmap(TokenPic(row.player), view_->devicePixelRatioF());
    painter->drawPixmap(QPoint(area.left() + 5, area.top() + (area.height() - 16) / 2), token);
  }
  painter->setFont(turn ? heading_ : line_);
  painter->setPen(chosen ? QColor(Qt::white) : row.kind == StoryLogModel::Kind::Capitals ? kQuiet : PanelInk());
  QTextLayout layout;
  const int height = LayOut(layout, row, turn ? heading_ : line_, std::max(TextWidth(), 40));
  layout.draw(painter, QPointF(area.left() + kIndent, area.top() + (area.height() - height) / 2));
  painter->restore();
}

StoryLogList::StoryLogList(QWidget* parent) : QListView(parent), model_(new StoryLogModel(this)) {
  setObjectName("storyLog");
  setModel(model_);
  setItemDelegate(new StoryLogDelegate(this, model_));
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Always there, so that its coming and going never changes the width lines wrap at.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  setResizeMode(QListView::Adjust);
  setFont(GameFont(FontKind::Tahoma));
  QPalette colours = palette();
  colours.setColor(QPalette::Base, Qt::white);
  colours.setColor(QPalette::Text, PanelInk());
  colours.setColor(QPalette::WindowText, OutlineGrey());  // the frame
  setPalette(colours);
  setFrameStyle(QFrame::Box | QFrame::Plain);
}

bool StoryLogList::AtBottom() const {
  const QScrollBar* bar = verticalScrollBar();
  return bar->value() >= bar->maximum();
}

void StoryLogList::Reset(std::vector<StoryLogModel::Row> rows) {
  model_->Reset(std::move(rows));
  scrollToBottom();
}

void StoryLogList::Append(std::vector<StoryLogModel::Row> rows) {
  const bool follow = AtBottom();
  model_->Append(std::move(rows));
  if (follow) scrollToBottom();
}

QString StoryLogList::CopyText() const {
  std::vector<int> rows;
  for (const QModelIndex& index : selectionModel()->selectedIndexes()) rows.push_back(index.row());
  return model_->PlainText(std::move(rows));
}

void StoryLogList::Copy() const { QApplication::clipboard()->setText(CopyText()); }

void StoryLogList::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    Copy();
    event->accept();
    return;
  }
  QListView::keyPressEvent(event);
}

void StoryLogList::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  menu.setFont(GameFont(FontKind::Tahoma));
  QAction* copy = menu.addAction(copyCaption_, this, &StoryLogList::Copy);
  copy->setShortcut(QKeySequence::Copy);
  menu.exec(event->globalPos());
}

void StoryLogList::resizeEvent(QResizeEvent* event) {
  const bool follow = AtBottom();
  QListView::resizeEvent(event);
  if (follow) scrollToBottom();
}

}  // namespace zi::view

/*
 * Shows the players' standings on one card: a blue title band, a line of column captions, then one
 * rounded band per row in the player's pastel with place, token, name, capital and either a bar
 * scaled to the highest capital or a note. Show stores the rows, captions and capital history,
 * hands the screen-reader texts over and shrinks the card to fit its rows. LaidOut computes every
 * rectangle from the current width and rows, and paintEvent calls it again on each paint, so
 * sizing and drawing share the same geometry. The card lets mouse events pass through to whatever
 * lies beneath.
 */
#include "view/standings_card.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "view/geometry.h"
#include "view/palette.h"
#include "view/pictures.h"
#include "view/screen_reader_text.h"

namespace zi::view {
namespace {

const QColor kSoftInk(0x30, 0x30, 0x30);

// A 1 px line's rectangle on whole pixels.
QRectF Crisp(const QRect& r) { return QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5); }

// Inset on the left and right, and the space kept below the last row.
constexpr int kMargin = 8;
constexpr int kTitleHeight = 24;  // the title bar's own height
constexpr int kLine = 16;         // a row's first line: token, name and capital
constexpr int kWinnerLine = 22;   // the winner's, taller
constexpr int kBarHeight = 6;
constexpr int kGap = 4;           // between rows

}  // namespace

// The card starts at its full place; Show later cuts its height down to its rows.
StandingsCard::StandingsCard(QWidget* parent) : QWidget(parent) {
  setObjectName("standingsCard");
  setGeometry(kPlace);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void StandingsCard::Show(std::vector<Row> rows, CapitalHistory history, Captions captions) {
  rows_ = std::move(rows);
  history_ = std::move(history);
  captions_ = std::move(captions);
  // Painted text is not read out: the card says it all as its accessible name and description.
  QString said;
  for (const Row& row : rows_) {
    said += QStringLiteral("%1. %2 %3").arg(row.place).arg(row.name).arg(row.capital);
    if (!row.note.isEmpty()) said += QStringLiteral(", ") + row.note;
    said += QStringLiteral("\n");
  }
  SetAccessibleName(this, captions_.title);
  SetAccessibleDescription(this, said.trimmed());
  // As tall as its rows, never taller than its place.
  const Layout layout = LaidOut();
  // With no rows the card keeps its place's full height; otherwise it ends kMargin below the last
  // band, e.g. a last band ending at y 200 gives 209, capped at kPlace.height().
  const int content = layout.rows.empty() ? kPlace.height() : layout.rows.back().band.bottom() + 1 + kMargin;
  resize(kPlace.width(), std::min(kPlace.height(), content));
  update();
}

// Depends on width(), which the constructor sets to kPlace.width() and Show's resize keeps, so the
// layout computed before the resize still holds after it.
StandingsCard::Layout StandingsCard::LaidOut() const {
  Layout layout;
  layout.title = QRect(1, 1, width() - 2, kTitleHeight);
  const QFontMetrics plain(GameFont(FontKind::Tahoma));
  const QFontMetrics bold(GameFont(FontKind::TahomaBold));
  const int inner = width() - 2 * kMargin;
  // The place column fits both its caption and the widest place, "4." in bold, plus 8 px; the 20
  // px after it holds the 16 px token and a gap.
  const int placeWidth = std::max(plain.horizontalAdvance(captions_.place), bold.horizontalAdvance("4.")) + 8;
  const int nameX = kMargin + 4 + placeWidth + 20;
  const int right = width() - kMargin - 6;
  Money highest = 0;
  for (const Row& row : rows_) highest = std::max(highest, row.capital);
  // Rows begin below the title, 4 px, the caption line and 3 px more.
  int y = kTitleHeight + 4 + plain.height() + 3;
  for (const Row& row : rows_) {
    RowLayout r;
    r.bold = row.place == 1;
    const QFontMetrics& metrics = r.bold ? bold : plain;
    const int line = r.bold ? kWinnerLine : kLine;
    // The second line holds the note, or else the bar plus 4 px.
    const int second = row.note.isEmpty() ? kBarHeight + 4 : plain.height();
    r.band = QRect(kMargin, y, inner, 3 + line + second + 3);
    const int capitalWidth = metrics.horizontalAdvance(QString::number(row.capital));
    r.capital = QRect(right - capitalWidth, y + 3, capitalWidth, line);
    // The name ends 6 px before the capital; the name is elided to this width when painted.
    r.name = QRect(nameX, y + 3, r.capital.left() - 6 - nameX, line);
    const int barTop = y + 3 + line + 1;
    if (!row.note.isEmpty()) r.note = QRect(nameX, barTop - 1, right - nameX, plain.height());
    // Bars from the names' edge to the capitals' right, the highest the whole way.
    if (row.capital > 0 && highest > 0) {
      const int full = right - nameX;
      // Rounded to the nearest pixel and at least 2 px, so a small capital still shows: full 300,
      // capital 750 and highest 1500 give 150.5, hence 150.
      const int length = std::max(2, static_cast<int>(full * static_cast<double>(row.capital) / highest + 0.5));
      r.bar = QRect(nameX, barTop, length, kBarHeight);
    }
    layout.rows.push_back(r);
    y += r.band.height() + kGap;
  }
  return layout;
}

void StandingsCard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(OutlineGrey(), 1));
  painter.setBrush(PanelGrey());
  painter.drawRoundedRect(Crisp(rect()), 10, 10);
  const Layout layout = LaidOut();
  PaintTitle(painter, layout.title);
  const int placeX = kMargin + 4;
  // The token column is taken back from the first row's name edge, 20 px left of it; with no rows
  // it falls back to the place column.
  const Columns columns{placeX, layout.rows.empty() ? placeX : layout.rows.front().name.left() - 20,
                        width() - kMargin - 6};
  PaintHeader(painter, columns);
  // Bounded by both sizes, so a paint never reads past either vector.
  for (std::size_t i = 0; i < rows_.size() && i < layout.rows.size(); ++i) {
    PaintRow(painter, rows_[i], layout.rows[i], columns);
  }
}

void StandingsCard::PaintTitle(QPainter& painter, const QRect& title) const {
  // The title band: the title bar's blue, from pale to deep, in the card's rounded top.
  painter.save();
  QPainterPath clip;
  // Inset by 1 px with radius 9, inside the 10 px outline, so the gradient does not cover the
  // card's border.
  clip.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 9, 9);
  painter.setClipPath(clip);
  QLinearGradient blue(0, title.top(), 0, title.bottom());
  blue.setColorAt(0, QColor(0xC3, 0xD0, 0xE6));
  blue.setColorAt(0.13, QColor(0x81, 0x9C, 0xCC));
  blue.setColorAt(0.18, QColor(0x5C, 0x7E, 0xBC));
  blue.setColorAt(1, QColor(0x27, 0x44, 0x7E));
  painter.fillRect(title, blue);
  // A dark 1 px line just under the title band.
  painter.fillRect(QRect(title.left(), title.bottom() + 1, title.width(), 1),
                   QColor(0x16, 0x22, 0x3E));
  painter.restore();
  painter.setFont(GameFont(FontKind::TitleBold));
  painter.setPen(Qt::white);
  painter.drawText(title.adjusted(kMargin + 2, 2, -kMargin, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   captions_.title);
}

void StandingsCard::PaintHeader(QPainter& painter, const Columns& columns) const {
  const QFont plain = GameFont(FontKind::Tahoma);
  painter.setFont(plain);
  painter.setPen(kSoftInk);
  const QRect header(0, kTitleHeight + 4, width(), QFontMetrics(plain).height());
  painter.drawText(header.adjusted(columns.place, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   captions_.place);
  painter.drawText(header.adjusted(columns.token, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   captions_.player);
  // The capital caption is right-aligned to the same edge as the rows' capitals.
  painter.drawText(header.adjusted(0, 0, -(width() - columns.right), 0),
                   Qt::AlignRight | Qt::AlignVCenter, captions_.capital);
}

void StandingsCard::PaintRow(QPainter& painter, const Row& row, const RowLayout& r,
                             const Columns& columns) const {
  // The winner's band is outlined in its player's own outline colour; the others are outlined in
  // grey.
  painter.setPen(QPen(r.bold ? PlayerOutline(row.player) : OutlineGrey(), 1));
  painter.setBrush(PanelPastel(row.player));
  painter.drawRoundedRect(Crisp(r.band), 4, 4);
  painter.setPen(PanelInk());
  painter.setFont(GameFont(r.bold ? FontKind::TahomaBold : FontKind::Tahoma));
  painter.drawText(
      QRect(columns.place, r.name.top(), columns.token - columns.place, r.name.height()),
      Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("%1.").arg(row.place));
  // The 16 px token is centred on the first line, e.g. 3 px down within the winner's 22 px line.
  painter.drawPixmap(QPoint(columns.token, r.name.top() + (r.name.height() - 16) / 2),
                     PicturePixmap(TokenPic(row.player), devicePixelRatioF()));
  painter.drawText(
      r.name, Qt::AlignLeft | Qt::AlignVCenter,
      QFontMetrics(painter.font()).elidedText(row.name, Qt::ElideRight, r.name.width()));
  painter.drawText(r.capital, Qt::AlignRight | Qt::AlignVCenter, QString::number(row.capital));
  if (!r.bar.isEmpty()) {
    // Without antialiasing the bar and its 1 px outline fall on whole pixels; the -1 keeps the
    // outline inside the filled bar.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(r.bar, PlayerColour(row.player));
    painter.setPen(QPen(PlayerOutline(row.player), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r.bar.adjusted(0, 0, -1, -1));
    painter.setRenderHint(QPainter::Antialiasing, true);
  }
  if (!r.note.isEmpty()) {
    painter.setFont(GameFont(FontKind::Tahoma));
    painter.setPen(kSoftInk);
    painter.drawText(r.note, Qt::AlignLeft | Qt::AlignVCenter, row.note);
  }
}

}  // namespace zi::view

#include "view/standings_card.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "view/geometry.h"
#include "view/pictures.h"

namespace zi::view {
namespace {

const QColor kInk(0x20, 0x20, 0x20);
const QColor kSoftInk(0x30, 0x30, 0x30);
const QColor kOutline(0x80, 0x80, 0x80);
const QColor kPanel(0xC0, 0xC0, 0xC0);
const QColor kGrid(0xD8, 0xD8, 0xD8);

// The axis' top: the highest capital rounded up to a half of its power of ten.
Money RoundUp(Money value) {
  if (value <= 0) return 1;
  Money power = 1;
  while (power * 10 <= value) power *= 10;
  const Money unit = std::max<Money>(1, power / 2);
  return (value + unit - 1) / unit * unit;
}

// A 1 px line's rectangle on whole pixels.
QRectF Crisp(const QRect& r) { return QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5); }

constexpr int kRowHeight = 20;
constexpr int kNoteHeight = 14;
constexpr int kMargin = 8;

}  // namespace

void PaintSmallCapitalChart(QPainter& painter, const QRect& frame, const CapitalHistory& h,
                            const QString& lastTurn, qreal dpr) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  painter.fillRect(frame, Qt::white);
  painter.setPen(QPen(kOutline, 1));
  painter.drawRect(Crisp(frame));
  if (h.players == 0 || h.turns.empty()) {
    painter.restore();
    return;
  }
  const QFont font = GameFont(FontKind::Tahoma);
  const QFontMetrics metrics(font);
  painter.setFont(font);
  const Money top = RoundUp(h.highest);
  const Money bottom = h.lowest < 0 ? -RoundUp(-h.lowest) : 0;
  const QString topText = QString::number(top);
  const QString bottomText = QString::number(bottom);
  const int labelWidth = std::max(metrics.horizontalAdvance(topText), metrics.horizontalAdvance(bottomText));
  // Room for the tokens at the lines' ends: half a token above, right and below the plot.
  const QRect plot = frame.adjusted(labelWidth + 11, 10, -11, -(metrics.height() + 10));
  if (plot.width() < 10 || plot.height() < 10) {
    painter.restore();
    return;
  }
  const int turns = std::max(1, h.lastTurn());
  auto at = [&](int turn, Money capital) {
    const double x = plot.left() + plot.width() * static_cast<double>(turn) / turns;
    const double share = static_cast<double>(capital - bottom) / static_cast<double>(top - bottom);
    const double y = plot.bottom() - plot.height() * share;
    return QPointF(x, y);
  };
  // The axes' ends, and a rule at the top and at nothing.
  painter.setPen(QPen(kGrid, 1));
  painter.drawLine(QPointF(plot.left(), plot.top() + 0.5), QPointF(plot.right() + 1, plot.top() + 0.5));
  painter.setPen(QPen(kOutline, 1));
  const double zero = std::round(at(0, 0).y()) + 0.5;
  painter.drawLine(QPointF(plot.left(), zero), QPointF(plot.right() + 1, zero));
  painter.drawLine(QPointF(plot.left() + 0.5, plot.top()), QPointF(plot.left() + 0.5, plot.bottom() + 1));
  painter.setPen(kSoftInk);
  const int right = plot.left() - 4;
  painter.drawText(QRect(frame.left(), plot.top() - metrics.height() / 2, right - frame.left(), metrics.height()),
                   Qt::AlignRight | Qt::AlignVCenter, topText);
  painter.drawText(QRect(frame.left(), plot.bottom() - metrics.height() / 2, right - frame.left(), metrics.height()),
                   Qt::AlignRight | Qt::AlignVCenter, bottomText);
  painter.drawText(QRect(plot.left(), plot.bottom() + 8, frame.right() - 4 - plot.left(), metrics.height()),
                   Qt::AlignRight | Qt::AlignTop, lastTurn);

  painter.setRenderHint(QPainter::Antialiasing, true);
  std::vector<QRectF> marks;
  // The winner's line last, on top; a token already placed pushes the next one to its left.
  for (int p = h.players; p >= 1; --p) {
    const std::vector<Money>& line = h.capital[static_cast<std::size_t>(p)];
    if (line.empty()) continue;
    QPolygonF points;
    for (std::size_t i = 0; i < line.size(); ++i) points << at(h.turns[i], line[i]);
    painter.setPen(QPen(TokenHue(p), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(points);
  }
  for (int p = 1; p <= h.players; ++p) {
    const std::vector<Money>& line = h.capital[static_cast<std::size_t>(p)];
    if (line.empty()) continue;
    const QPointF end = at(h.turns[line.size() - 1], line.back());
    QRectF mark(std::round(end.x()) - 8, std::round(end.y()) - 8, 16, 16);
    for (bool moved = true; moved;) {
      moved = false;
      for (const QRectF& other : marks) {
        if (other.intersects(mark.adjusted(1, 1, -1, -1))) {
          mark.moveRight(other.left() - 1);
          moved = true;
        }
      }
    }
    marks.push_back(mark);
    painter.drawPixmap(mark.topLeft(), PicturePixmap(TokenPic(p), dpr));
  }
  painter.restore();
}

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
  setAccessibleName(captions_.title);
  setAccessibleDescription(said.trimmed());
  update();
}

void StandingsCard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kOutline, 1));
  painter.setBrush(kPanel);
  painter.drawRoundedRect(Crisp(rect()), 10, 10);

  const QFont plain = GameFont(FontKind::Tahoma);
  const QFont bold = GameFont(FontKind::TahomaBold);
  const QFontMetrics metrics(plain);
  const QFontMetrics boldMetrics(bold);
  const int inner = width() - 2 * kMargin;
  const QFont title = GameFont(FontKind::TitleBold);
  const int titleHeight = QFontMetrics(title).height();
  painter.setFont(title);
  painter.setPen(kInk);
  painter.drawText(QRect(kMargin + 2, 5, inner, titleHeight + 2), Qt::AlignLeft | Qt::AlignVCenter, captions_.title);

  // Columns: the place, the token and the name, the capital at the right.
  const int placeWidth = std::max(metrics.horizontalAdvance(captions_.place), boldMetrics.horizontalAdvance("4.")) + 12;
  const int placeX = kMargin + 4;
  const int tokenX = placeX + placeWidth;
  const int nameX = tokenX + 20;
  const int capitalRight = width() - kMargin - 6;
  int y = 7 + titleHeight + 2;
  painter.setFont(plain);
  painter.setPen(kSoftInk);
  const QRect header(0, y, width(), metrics.height());
  painter.drawText(header.adjusted(placeX, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, captions_.place);
  painter.drawText(header.adjusted(tokenX, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, captions_.player);
  painter.drawText(header.adjusted(0, 0, -(width() - capitalRight), 0), Qt::AlignRight | Qt::AlignVCenter,
                   captions_.capital);
  y += metrics.height() + 2;

  for (const Row& row : rows_) {
    const int height = kRowHeight + (row.note.isEmpty() ? 0 : kNoteHeight);
    const QRect band(kMargin, y, inner, height);
    painter.setPen(QPen(kOutline, 1));
    painter.setBrush(PanelPastel(row.player));
    painter.drawRoundedRect(Crisp(band), 4, 4);
    const QRect first(0, y + 2, width(), kRowHeight - 4);
    painter.setPen(kInk);
    painter.setFont(row.place == 1 ? bold : plain);
    painter.drawText(first.adjusted(placeX, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("%1.").arg(row.place));
    painter.drawPixmap(QPoint(tokenX, y + (kRowHeight - 16) / 2),
                       PicturePixmap(TokenPic(row.player), devicePixelRatioF()));
    const int capitalWidth = QFontMetrics(painter.font()).horizontalAdvance(QString::number(row.capital));
    painter.drawText(QRect(nameX, first.top(), capitalRight - capitalWidth - 6 - nameX, first.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, row.name);
    painter.drawText(first.adjusted(0, 0, -(width() - capitalRight), 0), Qt::AlignRight | Qt::AlignVCenter,
                     QString::number(row.capital));
    if (!row.note.isEmpty()) {
      painter.setFont(plain);
      painter.setPen(kSoftInk);
      painter.drawText(QRect(nameX, y + kRowHeight - 4, capitalRight - nameX, kNoteHeight),
                       Qt::AlignLeft | Qt::AlignVCenter, row.note);
    }
    y += height + 3;
  }
  const QRect chart(kMargin, y + 3, inner, height() - kMargin - (y + 3));
  if (chart.height() > 30) PaintSmallCapitalChart(painter, chart, history_, captions_.lastTurn, devicePixelRatioF());
}

}  // namespace zi::view

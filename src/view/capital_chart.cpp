#include "view/capital_chart.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsPixmapItem>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "view/geometry.h"
#include "view/pictures.h"

namespace zi::view {
namespace {

const QColor kInk(0x20, 0x20, 0x20);
const QColor kOutline(0x80, 0x80, 0x80);
const QColor kGrid(0xE0, 0xE0, 0xE0);

// A step between ticks of 1, 2 or 5 times a power of ten, giving at most `most` steps.
double TickStep(double span, int most) {
  double power = 1;
  while (power * 10 * most < span) power *= 10;
  for (const double step : {power, 2 * power, 5 * power, 10 * power}) {
    if (span / step <= most) return step;
  }
  return 10 * power;
}

void Style(QValueAxis* axis) {
  axis->setLabelFormat(QStringLiteral("%.0f"));
  axis->setLabelsFont(GameFont(FontKind::Tahoma));
  axis->setLabelsBrush(kInk);
  axis->setTitleFont(GameFont(FontKind::TahomaBold));
  axis->setTitleBrush(kInk);
  axis->setGridLineColor(kGrid);
  axis->setLinePenColor(kOutline);
  axis->setMinorTickCount(0);
  axis->setTickType(QValueAxis::TicksDynamic);
  axis->setTickAnchor(0);
}

// A bankrupt's token, crossed out in the ink of the board's names with a white edge, so the
// cross reads on every token's hue; the strokes stop short of the middle, where the player's
// number must still read.
QPixmap CrossedToken(int player, qreal dpr) {
  QPixmap token = PicturePixmap(TokenPic(player), dpr);
  QPainter painter(&token);
  painter.setRenderHint(QPainter::Antialiasing);
  const QSizeF size = token.deviceIndependentSize();
  const qreal w = size.width();
  const qreal h = size.height();
  const qreal reach = w * 0.27;
  const QLineF strokes[] = {{1, 1, reach, reach}, {w - 1, 1, w - reach, reach},
                            {1, h - 1, reach, h - reach}, {w - 1, h - 1, w - reach, h - reach}};
  for (const auto& [colour, width] : {std::pair{QColor(Qt::white), 4.0}, std::pair{kInk, 2.0}}) {
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    for (const QLineF& stroke : strokes) painter.drawLine(stroke);
  }
  return token;
}

}  // namespace

CapitalChart::CapitalChart(QWidget* parent) : QWidget(parent) {
  setObjectName("capitalChart");
  chart_ = new QChart();
  chart_->setObjectName("capitalChartChart");
  chart_->setAnimationOptions(QChart::NoAnimation);
  chart_->legend()->hide();  // the key below names the players by token and name, not colour alone
  chart_->setBackgroundRoundness(0);
  chart_->setBackgroundBrush(Qt::white);
  chart_->setBackgroundPen(Qt::NoPen);
  chart_->setMargins(QMargins(4, 10, 12, 4));
  turnAxis_ = new QValueAxis(chart_);
  capitalAxis_ = new QValueAxis(chart_);
  Style(turnAxis_);
  Style(capitalAxis_);
  chart_->addAxis(turnAxis_, Qt::AlignBottom);
  chart_->addAxis(capitalAxis_, Qt::AlignLeft);
  connect(chart_, &QChart::plotAreaChanged, this, [this] { PlaceTokens(); });

  view_ = new QChartView(chart_, this);
  view_->setObjectName("capitalChartView");
  view_->setRenderHint(QPainter::Antialiasing);
  view_->setFrameStyle(QFrame::Box | QFrame::Plain);
  view_->setBackgroundBrush(Qt::white);
  QPalette frame = view_->palette();
  frame.setColor(QPalette::WindowText, kOutline);
  view_->setPalette(frame);

  auto* key = new QHBoxLayout();
  key->setContentsMargins(2, 0, 2, 0);
  key->setSpacing(4);
  for (int p = 1; p <= kMaxPlayers; ++p) {
    keyTokens_[p] = new QLabel(this);
    keyTokens_[p]->setFixedSize(16, 16);
    keyNames_[p] = new QLabel(this);
    keyNames_[p]->setFont(GameFont(FontKind::Tahoma));
    key->addWidget(keyTokens_[p]);
    key->addWidget(keyNames_[p]);
    key->addSpacing(10);
  }
  key->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  layout->addWidget(view_, 1);
  layout->addLayout(key);
}

void CapitalChart::Show(const CapitalHistory& h, const Captions& captions) {
  const qreal dpr = devicePixelRatioF();
  QString said;
  for (int p = 1; p <= kMaxPlayers; ++p) {
    const bool playing = p <= h.players;
    QLineSeries*& line = lines_[p];
    if (playing && line == nullptr) {
      line = new QLineSeries();
      line->setObjectName(QStringLiteral("capital(%1)").arg(p));
      line->setPen(QPen(TokenHue(p), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      chart_->addSeries(line);
      line->attachAxis(turnAxis_);
      line->attachAxis(capitalAxis_);
      tokens_[p] = new QGraphicsPixmapItem(chart_);
      tokens_[p]->setZValue(100);
    } else if (!playing && line != nullptr) {
      chart_->removeSeries(line);
      delete line;
      line = nullptr;
      delete tokens_[p];
      tokens_[p] = nullptr;
      crossed_[p] = false;
    }
    keyTokens_[p]->setVisible(playing);
    keyNames_[p]->setVisible(playing);
    if (!playing) continue;
    QList<QPointF> points;
    const std::vector<Money>& capital = h.capital[static_cast<std::size_t>(p)];
    for (std::size_t i = 0; i < capital.size(); ++i) {
      points.append(QPointF(h.turns[i], static_cast<double>(capital[i])));
    }
    line->replace(points);
    line->setName(captions.names[p]);
    crossed_[p] = h.outInTurn[p] != 0;
    if (tokenRatio_ != dpr || drawnCrossed_[p] != crossed_[p]) {
      tokens_[p]->setPixmap(crossed_[p] ? CrossedToken(p, dpr) : PicturePixmap(TokenPic(p), dpr));
      drawnCrossed_[p] = crossed_[p];
    }
    keyTokens_[p]->setPixmap(PicturePixmap(TokenPic(p), dpr));
    keyNames_[p]->setText(captions.names[p]);
    if (!capital.empty()) said += QStringLiteral("%1 %2; ").arg(captions.names[p]).arg(capital.back());
  }
  tokenRatio_ = dpr;
  const double turns = std::max(1, h.lastTurn());
  turnAxis_->setRange(0, turns);
  turnAxis_->setTickInterval(TickStep(turns, 8));
  const double low = static_cast<double>(std::min<Money>(0, h.lowest));
  const double capitalStep = TickStep(std::max<double>(1, static_cast<double>(h.highest) - low), 5);
  capitalAxis_->setRange(std::floor(low / capitalStep) * capitalStep,
                         std::max(capitalStep, std::ceil(static_cast<double>(h.highest) / capitalStep) * capitalStep));
  capitalAxis_->setTickInterval(capitalStep);
  turnAxis_->setTitleText(captions.turn);
  capitalAxis_->setTitleText(captions.capital);
  view_->setAccessibleName(captions.capital);
  view_->setAccessibleDescription(said.chopped(said.isEmpty() ? 0 : 2));
  PlaceTokens();
}

QRectF CapitalChart::TokenMark(int player) const {
  const QGraphicsPixmapItem* token = player >= 1 && player <= kMaxPlayers ? tokens_[player] : nullptr;
  if (token == nullptr || !token->isVisible()) return {};
  return QRectF(token->pos(), QSizeF(kMark, kMark));
}

void CapitalChart::PlaceTokens() {
  // Each token goes where its line ends, but inside the plot: a line at the top, at nothing or
  // at the last turn would otherwise push half its token over the axes and the frame. Tokens
  // whose places would touch stand in one column, stacked along it in the order of their
  // lines' ends, as near to those ends as the plot allows.
  const QRectF plot = chart_->plotArea();
  if (plot.width() < kMark || plot.height() < kMark) return;
  struct Mark {
    int player;
    qreal x, y;  // the token's centre
  };
  std::vector<Mark> marks;
  const qreal half = kMark / 2.0;
  for (int p = 1; p <= kMaxPlayers; ++p) {
    QLineSeries* line = lines_[p];
    if (line == nullptr || tokens_[p] == nullptr) continue;
    if (line->count() == 0) {
      tokens_[p]->hide();
      continue;
    }
    const QPointF end = chart_->mapToPosition(line->at(line->count() - 1), line);
    marks.push_back({p, std::clamp(std::round(end.x()), std::ceil(plot.left() + half), std::floor(plot.right() - half)),
                     std::clamp(std::round(end.y()), std::ceil(plot.top() + half), std::floor(plot.bottom() - half))});
  }
  std::sort(marks.begin(), marks.end(), [](const Mark& a, const Mark& b) { return a.x < b.x; });
  const qreal pitch = kMark + kMarkGap;
  for (std::size_t first = 0; first < marks.size();) {
    std::size_t last = first + 1;  // one past the column
    while (last < marks.size() && marks[last].x - marks[last - 1].x < pitch) ++last;
    const qreal column = marks[last - 1].x;
    std::sort(marks.begin() + first, marks.begin() + last, [](const Mark& a, const Mark& b) {
      return a.y != b.y ? a.y < b.y : a.player < b.player;
    });
    // Down from the top the column's tokens keep their distance; then up from the bottom
    // those that went past it.
    for (std::size_t i = first; i < last; ++i) {
      marks[i].x = column;
      if (i > first) marks[i].y = std::max(marks[i].y, marks[i - 1].y + pitch);
    }
    const qreal lowest = std::floor(plot.bottom() - half);
    for (std::size_t i = last; i-- > first;) {
      marks[i].y = std::min(marks[i].y, i + 1 < last ? marks[i + 1].y - pitch : lowest);
    }
    first = last;
  }
  for (const Mark& m : marks) {
    tokens_[m.player]->setPos(m.x - half, m.y - half);
    tokens_[m.player]->show();
  }
}

void CapitalChart::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceTokens();
}

}  // namespace zi::view

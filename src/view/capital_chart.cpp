#include "view/capital_chart.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsPixmapItem>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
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
  chart_->setMargins(QMargins(4, 10, 12, 4));  // room for the tokens at the lines' ends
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
    if (tokenRatio_ != dpr) tokens_[p]->setPixmap(PicturePixmap(TokenPic(p), dpr));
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

void CapitalChart::PlaceTokens() {
  std::vector<QRectF> placed;
  for (int p = 1; p <= kMaxPlayers; ++p) {
    QLineSeries* line = lines_[p];
    if (line == nullptr || tokens_[p] == nullptr) continue;
    if (line->count() == 0) {
      tokens_[p]->hide();
      continue;
    }
    const QPointF end = chart_->mapToPosition(line->at(line->count() - 1), line);
    // Tokens that would cover each other stand side by side, leftwards along the lines.
    QRectF mark(std::round(end.x()) - 8, std::round(end.y()) - 8, 16, 16);
    for (bool moved = true; moved;) {
      moved = false;
      for (const QRectF& other : placed) {
        if (other.intersects(mark.adjusted(1, 1, -1, -1))) {
          mark.moveRight(other.left() - 1);
          moved = true;
        }
      }
    }
    placed.push_back(mark);
    tokens_[p]->setPos(mark.topLeft());
    tokens_[p]->show();
  }
}

void CapitalChart::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceTokens();
}

}  // namespace zi::view

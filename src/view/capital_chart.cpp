#include "view/capital_chart.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QGridLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QPainterPath>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

#include "view/geometry.h"
#include "view/palette.h"
#include "view/pictures.h"
#include "view/screen_reader_text.h"

namespace zi::view {
namespace {

const QColor kGrid(0xE0, 0xE0, 0xE0);
const QColor kOut(0xB4, 0x14, 0x14);  // a bankrupt's cross: a red that reads as "out" on white

// The cross's arms reach this far from its middle, drawn with a pen this wide, so that its ink
// is over 8 px wide at 100 % and stays inside its disc.
constexpr qreal kArm = 3.5;
constexpr qreal kCrossPen = 2.4;
constexpr int kSpacing = 6;       // between the chart and its key
constexpr int kLeastHeight = 160;  // a chart lower than this says too little, however narrow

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
  axis->setLabelsBrush(PanelInk());
  axis->setTitleFont(GameFont(FontKind::TahomaBold));
  axis->setTitleBrush(PanelInk());
  axis->setGridLineColor(kGrid);
  axis->setLinePenColor(OutlineGrey());
  axis->setMinorTickCount(0);
  axis->setTickType(QValueAxis::TicksDynamic);
  axis->setTickAnchor(0);
}

int MarkWidth(bool crossed) { return CapitalChart::kMark + (crossed ? CapitalChart::kCrossGap + CapitalChart::kCross : 0); }

// Where a bankrupt's cross stands in his end mark.
QPointF CrossCentre() {
  return {CapitalChart::kMark + CapitalChart::kCrossGap + CapitalChart::kCross / 2.0, CapitalChart::kMark / 2.0};
}

// A player's end mark: his token, and for a bankrupt a bold cross on a white disc beside it.
// The cross keeps off the token altogether, so the player's number reads as on any token.
QPixmap EndMark(int player, bool crossed, qreal dpr) {
  const QPixmap token = PicturePixmap(TokenPic(player), dpr);
  if (!crossed) return token;
  QPixmap mark(QSize(static_cast<int>(std::ceil(MarkWidth(true) * dpr)), token.height()));
  mark.setDevicePixelRatio(dpr);
  mark.fill(Qt::transparent);
  QPainter painter(&mark);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawPixmap(0, 0, token);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF centre = CrossCentre();
  const qreal r = CapitalChart::kCross / 2.0 - 0.5;
  painter.setPen(QPen(OutlineGrey(), 1));
  painter.setBrush(Qt::white);
  painter.drawEllipse(centre, r, r);
  painter.setPen(QPen(kOut, kCrossPen, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(centre + QPointF(-kArm, -kArm), centre + QPointF(kArm, kArm));
  painter.drawLine(centre + QPointF(kArm, -kArm), centre + QPointF(-kArm, kArm));
  return mark;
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
  chart_->setMargins(QMargins(4, 10, kLead + MarkWidth(false) + 4, 4));
  chart_->layout()->setContentsMargins(0, 0, 0, 0);  // the margins above are all the room it needs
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
  frame.setColor(QPalette::WindowText, OutlineGrey());
  view_->setPalette(frame);

  // A player a row, as a small table under the chart: his token, his name and his capital at
  // the chart's end, so the page says the figures the lines end at, not only their shapes.
  key_ = new QWidget(this);
  auto* key = new QGridLayout(key_);
  key->setContentsMargins(6, 0, 12, 0);
  key->setHorizontalSpacing(6);
  key->setVerticalSpacing(5);
  key->setColumnStretch(1, 1);
  QFont bold = GameFont(FontKind::TahomaBold);
  for (int p = 1; p <= kMaxPlayers; ++p) {
    keyTokens_[p] = new QLabel(key_);
    keyTokens_[p]->setFixedSize(16, 16);
    keyNames_[p] = new QLabel(key_);
    keyNames_[p]->setFont(GameFont(FontKind::Tahoma));
    keyCapitals_[p] = new QLabel(key_);
    keyCapitals_[p]->setObjectName(QStringLiteral("capitalChartKeyCapital(%1)").arg(p));
    keyCapitals_[p]->setFont(bold);
    keyCapitals_[p]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    key->addWidget(keyTokens_[p], p - 1, 0);
    key->addWidget(keyNames_[p], p - 1, 1);
    key->addWidget(keyCapitals_[p], p - 1, 2);
  }
  // With no game under way a chart would be axes without lines, laid out in a corner: a line of
  // text says what the page will show instead.
  emptyNote_ = new QLabel(this);
  emptyNote_->setObjectName("capitalChartEmpty");
  emptyNote_->setAlignment(Qt::AlignCenter);
  emptyNote_->setWordWrap(true);
  emptyNote_->setFont(GameFont(FontKind::Tahoma));
  emptyNote_->setStyleSheet(QStringLiteral("background: white; border: 1px solid %1; color: %2; padding: 12px;")
                               .arg(OutlineGrey().name(), PanelInk().name()));
  emptyNote_->hide();
  Arrange();
}

QSize CapitalChart::sizeHint() const {
  const int width = 288;
  return {width, width * 5 / 4 + kSpacing + key_->sizeHint().height()};
}

QSize CapitalChart::minimumSizeHint() const { return {120, 120}; }

void CapitalChart::Arrange() {
  // The log window is narrow and as tall as the board: a chart filling it would be a tall
  // narrow plot of a few wide gaps. It is at most five high for four wide, with the key's
  // table right below it.
  const int width = this->width();
  const int keyHeight = key_->sizeHint().height();
  const int room = std::max(0, height() - keyHeight - kSpacing);
  const int chartHeight = std::min(room, std::max(kLeastHeight, width * 5 / 4));
  view_->setGeometry(0, 0, width, chartHeight);
  emptyNote_->setGeometry(0, 0, width, chartHeight);
  key_->setGeometry(0, chartHeight + kSpacing, width, keyHeight);
}

void CapitalChart::Show(const CapitalHistory& h, const Captions& captions) {
  const qreal dpr = devicePixelRatioF();
  QString said;
  Money dataLow = std::numeric_limits<Money>::max(), dataHigh = std::numeric_limits<Money>::min();
  bool anyCrossed = false;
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
      leaders_[p] = new QGraphicsPathItem(chart_);
      leaders_[p]->setZValue(99);
      QPen dotted(TokenHue(p), 1, Qt::CustomDashLine, Qt::FlatCap);
      dotted.setDashPattern({2, 2});
      leaders_[p]->setPen(dotted);
      drawnCrossed_[p] = !crossed_[p];  // a new item has no picture yet, whatever was drawn before
    } else if (!playing && line != nullptr) {
      chart_->removeSeries(line);
      delete line;
      line = nullptr;
      delete tokens_[p];
      tokens_[p] = nullptr;
      delete leaders_[p];
      leaders_[p] = nullptr;
      crossed_[p] = false;
    }
    keyTokens_[p]->setVisible(playing);
    keyNames_[p]->setVisible(playing);
    keyCapitals_[p]->setVisible(playing);
    if (!playing) continue;
    QList<QPointF> points;
    const std::vector<Money>& capital = h.capital[static_cast<std::size_t>(p)];
    for (std::size_t i = 0; i < capital.size(); ++i) {
      points.append(QPointF(h.turns[i], static_cast<double>(capital[i])));
      dataLow = std::min(dataLow, capital[i]);
      dataHigh = std::max(dataHigh, capital[i]);
    }
    line->replace(points);
    line->setName(captions.names[p]);
    crossed_[p] = h.outInTurn[p] != 0;
    anyCrossed = anyCrossed || crossed_[p];
    if (tokenRatio_ != dpr || drawnCrossed_[p] != crossed_[p]) {
      tokens_[p]->setPixmap(EndMark(p, crossed_[p], dpr));
      drawnCrossed_[p] = crossed_[p];
    }
    keyTokens_[p]->setPixmap(PicturePixmap(TokenPic(p), dpr));
    keyNames_[p]->setText(captions.names[p]);
    keyCapitals_[p]->setText(!captions.now[p].isEmpty() ? captions.now[p]
                             : capital.empty()         ? QString()
                                                       : QString::number(capital.back()));
    if (!capital.empty()) said += QStringLiteral("%1 %2; ").arg(captions.names[p]).arg(capital.back());
  }
  tokenRatio_ = dpr;
  bool anyLine = false;
  for (int p = 1; p <= h.players && p <= kMaxPlayers; ++p) anyLine = anyLine || !h.capital[static_cast<std::size_t>(p)].empty();
  emptyNote_->setText(captions.empty);
  emptyNote_->setVisible(!anyLine);
  view_->setVisible(anyLine);
  // The gutter right of the plot holds the end marks, crosses and all.
  chart_->setMargins(QMargins(4, 10, kLead + MarkWidth(anyCrossed) + 4, 4));
  lastTurn_ = std::max(1, h.lastTurn());
  turnStep_ = TickStep(lastTurn_, 8);
  // The capital axis spans the capitals the players had, from a round amount below the least
  // to one above the most: between 1,700 and 2,600 there is nothing to see of the way down to
  // nothing. Once someone falls to nothing or into debt, though, the axis shows 0 and the
  // fall to it.
  if (!anyLine) dataLow = dataHigh = 0;
  double low = static_cast<double>(dataLow), high = static_cast<double>(dataHigh);
  if (low <= 0) high = std::max(high, 0.0);
  // Where all stand alike, as at the start, a tenth of the amount still makes a scale.
  const double least = std::max(10.0, std::abs(high) / 10);
  if (high - low < least) {
    const double grow = (least - (high - low)) / 2;
    low -= grow;
    high += grow;
    if (dataLow > 0 && low < 0) {
      high -= low;
      low = 0;
    }
  }
  capitalStep_ = TickStep(high - low, 6);
  low_ = std::floor(low / capitalStep_) * capitalStep_;
  high_ = std::max(low_ + capitalStep_, std::ceil(high / capitalStep_) * capitalStep_);
  FitAxes();
  turnAxis_->setTitleText(captions.turn);
  capitalAxis_->setTitleText(captions.capital);
  SetAccessibleName(view_, captions.capital);
  SetAccessibleDescription(view_, said.chopped(said.isEmpty() ? 0 : 2));
  Arrange();
  PlaceTokens();
}

QRectF CapitalChart::TokenMark(int player) const {
  const QGraphicsPixmapItem* token = player >= 1 && player <= kMaxPlayers ? tokens_[player] : nullptr;
  if (token == nullptr || !token->isVisible()) return {};
  return QRectF(token->pos(), QSizeF(MarkWidth(crossed_[player]), kMark));
}

QRectF CapitalChart::CrossMark(int player) const {
  const QRectF mark = TokenMark(player);
  if (mark.isEmpty() || !crossed_[player]) return {};
  const qreal reach = kArm + kCrossPen / 2;
  return QRectF(mark.topLeft() + CrossCentre() - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach));
}

QPolygonF CapitalChart::Leader(int player) const {
  const QGraphicsPathItem* leader = player >= 1 && player <= kMaxPlayers ? leaders_[player] : nullptr;
  if (leader == nullptr || !leader->isVisible()) return {};
  const QList<QPolygonF> pieces = leader->path().toSubpathPolygons();
  return pieces.isEmpty() ? QPolygonF() : pieces.constFirst().translated(leader->pos());
}

bool CapitalChart::TokenShown(int player) const {
  if (player < 1 || player > kMaxPlayers || tokens_[player] == nullptr) return false;
  return tokens_[player]->isVisible() && !tokens_[player]->pixmap().isNull();
}

bool CapitalChart::Charting() const { return !view_->isHidden(); }

bool CapitalChart::KeyShown(int player) const {
  if (player < 1 || player > kMaxPlayers) return false;
  return keyTokens_[player]->isVisible() && !keyTokens_[player]->pixmap().isNull() && keyNames_[player]->isVisible() &&
         !keyNames_[player]->text().isEmpty();
}

void CapitalChart::FitAxes() {
  // The turn axis reaches half a turn past the last, and a few pixels at least, so that the
  // lines ending there keep off the frame and their leaders show. The capital axis reaches
  // past its round amounts by half a token and a pixel, so that a token beside the highest or
  // lowest end still stands level with it. How far that is in turns and capital depends on
  // the plot's size in pixels.
  const QRectF plot = chart_->plotArea();
  const qreal across = 4;
  const qreal reach = kMark / 2.0 + 1;
  // Before the chart is laid out its plot may be a few pixels: a twentieth of the way will do.
  const bool laidOut = plot.width() > 4 * reach && plot.height() > 4 * reach;
  const double turnPad = laidOut ? std::max(0.5, across * lastTurn_ / (plot.width() - across)) : 0.5;
  const double capitalPad = (high_ - low_) * (laidOut ? reach / (plot.height() - 2 * reach) : 0.05);
  // An axis makes an item for every tick of its range at its interval, at once: a new game's
  // interval of one turn over the last game's thousand turns would make thousands. So the
  // interval grows before the range does and shrinks after it.
  const auto fit = [](QValueAxis* axis, double min, double max, double step) {
    const bool ranged = qFuzzyCompare(axis->min() + 1, min + 1) && qFuzzyCompare(axis->max(), max);
    if (ranged && qFuzzyCompare(axis->tickInterval(), step)) return;
    if (step > axis->tickInterval()) axis->setTickInterval(step);
    if (!ranged) axis->setRange(min, max);
    if (!qFuzzyCompare(axis->tickInterval(), step)) axis->setTickInterval(step);
  };
  fit(turnAxis_, 0, lastTurn_ + turnPad, turnStep_);
  fit(capitalAxis_, low_ - capitalPad, high_ + capitalPad, capitalStep_);
}

void CapitalChart::PlaceTokens() {
  // The end marks stand in the gutter right of the plot, one above the other, each as level
  // with its line's end as the others let it: marks that would touch move apart up and down,
  // around the middle of their ends and within the plot's height. A dotted leader in the
  // player's hue runs on from his line's last point to the plot's edge, at the capital he
  // ended with, and bends there to his mark, so a mark moved aside is still joined to its line
  // and no mark ever covers a line.
  if (placing_) return;
  const QRectF plot = chart_->plotArea();
  if (plot.width() < kMark || plot.height() < kMark) return;
  placing_ = true;
  FitAxes();
  struct Mark {
    int player;
    QPointF end;  // the line's last point
    qreal want;   // the height of the mark's middle level with it
  };
  std::vector<Mark> marks;
  const qreal half = kMark / 2.0;
  for (int p = 1; p <= kMaxPlayers; ++p) {
    QLineSeries* line = lines_[p];
    if (line == nullptr || tokens_[p] == nullptr) continue;
    if (line->count() == 0) {
      tokens_[p]->hide();
      leaders_[p]->hide();
      continue;
    }
    const QPointF end = chart_->mapToPosition(line->at(line->count() - 1), line);
    marks.push_back({p, end, end.y()});
  }
  std::sort(marks.begin(), marks.end(), [](const Mark& a, const Mark& b) {
    return a.want != b.want ? a.want < b.want : a.player < b.player;
  });
  const qreal pitch = kMark + kMarkGap;
  const int count = static_cast<int>(marks.size());
  const qreal top = std::ceil(plot.top() + half);
  const qreal bottom = std::max(top + (count - 1) * pitch, std::floor(plot.bottom() - half));
  // Runs of marks that stand edge to edge, each run as near its members' ends as it may be:
  // a run's first mark at the mean of where each member would put it.
  struct Run {
    int first, size;
    qreal y;  // its first mark's middle
  };
  std::vector<Run> runs;
  const auto settle = [&](Run& run) {
    qreal sum = 0;
    for (int i = 0; i < run.size; ++i) sum += marks[static_cast<std::size_t>(run.first + i)].want - i * pitch;
    run.y = std::clamp(std::round(sum / run.size), top, bottom - (run.size - 1) * pitch);
  };
  for (int i = 0; i < count; ++i) {
    runs.push_back({i, 1, 0});
    settle(runs.back());
    while (runs.size() > 1) {
      Run& before = runs[runs.size() - 2];
      if (before.y + before.size * pitch <= runs.back().y) break;
      before.size += runs.back().size;
      runs.pop_back();
      settle(runs.back());
    }
  }
  const qreal left = std::ceil(plot.right()) + kLead;
  for (const Run& run : runs) {
    for (int i = 0; i < run.size; ++i) {
      const Mark& m = marks[static_cast<std::size_t>(run.first + i)];
      const qreal middle = run.y + i * pitch;
      tokens_[m.player]->setPos(left, middle - half);
      tokens_[m.player]->show();
      // Whole-pixel middles keep the dotted leader sharp.
      const qreal level = std::floor(m.end.y()) + 0.5;
      QPainterPath path(QPointF(m.end.x(), level));
      if (m.end.x() < plot.right()) path.lineTo(plot.right(), level);
      path.lineTo(left - 1, middle + 0.5);
      leaders_[m.player]->setPath(path);
      leaders_[m.player]->show();
    }
  }
  placing_ = false;
}

void CapitalChart::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Arrange();
  PlaceTokens();
}

}  // namespace zi::view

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
#include <utility>
#include <vector>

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

// The least and the most capital any player had; both nothing while no one has a line.
std::pair<Money, Money> CapitalRange(const CapitalHistory& h) {
  Money low = std::numeric_limits<Money>::max(), high = std::numeric_limits<Money>::min();
  bool any = false;
  for (int p = 1; p <= h.players && p <= kMaxPlayers; ++p) {
    for (const Money capital : h.capital[static_cast<std::size_t>(p)]) {
      low = std::min(low, capital);
      high = std::max(high, capital);
      any = true;
    }
  }
  return any ? std::pair(low, high) : std::pair<Money, Money>(0, 0);
}

struct CapitalScale {
  double low, high;  // round capitals the axis reaches a little past
  double step;       // between its ticks
};

CapitalScale ScaleOf(std::pair<Money, Money> range) {
  // The capital axis spans the capitals the players had, from a round amount below the least
  // to one above the most: between 1,700 and 2,600 there is nothing to see of the way down to
  // nothing. Once someone falls to nothing or into debt, though, the axis shows 0 and the
  // fall to it.
  const auto [dataLow, dataHigh] = range;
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
  const double step = TickStep(high - low, 6);
  const double roundLow = std::floor(low / step) * step;
  return {roundLow, std::max(roundLow + step, std::ceil(high / step) * step), step};
}

// Where marks `pitch` apart stand between `top` and `bottom`, in order from the top, each as
// near the height it wants as the others let it.
std::vector<qreal> Stack(const std::vector<qreal>& wants, qreal top, qreal bottom, qreal pitch) {
  // Runs of marks that stand edge to edge, each run as near its members' ends as it may be:
  // a run's first mark at the mean of where each member would put it.
  struct Run {
    int first, size;
    qreal y;  // its first mark's middle
  };
  std::vector<Run> runs;
  const auto settle = [&](Run& run) {
    qreal sum = 0;
    for (int i = 0; i < run.size; ++i) {
      sum += wants[static_cast<std::size_t>(run.first + i)] - i * pitch;
    }
    run.y = std::clamp(std::round(sum / run.size), top, bottom - (run.size - 1) * pitch);
  };
  for (int i = 0; i < static_cast<int>(wants.size()); ++i) {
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
  std::vector<qreal> middles;
  for (const Run& run : runs) {
    for (int i = 0; i < run.size; ++i) middles.push_back(run.y + i * pitch);
  }
  return middles;
}

}  // namespace

CapitalChart::CapitalChart(QWidget* parent) : QWidget(parent) {
  setObjectName("capitalChart");
  BuildChart();
  BuildView();
  BuildKey();
  BuildEmptyNote();
  Arrange();
}

void CapitalChart::BuildChart() {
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
}

void CapitalChart::BuildView() {
  view_ = new QChartView(chart_, this);
  view_->setObjectName("capitalChartView");
  view_->setRenderHint(QPainter::Antialiasing);
  view_->setFrameStyle(QFrame::Box | QFrame::Plain);
  view_->setBackgroundBrush(Qt::white);
  QPalette frame = view_->palette();
  frame.setColor(QPalette::WindowText, OutlineGrey());
  view_->setPalette(frame);
}

void CapitalChart::BuildKey() {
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
}

void CapitalChart::BuildEmptyNote() {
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
}

QSize CapitalChart::sizeHint() const {
  const int width = 288;
  return {width, width * 5 / 4 + kSpacing + key_->sizeHint().height()};
}

QSize CapitalChart::minimumSizeHint() const { return {120, 120}; }

void CapitalChart::Arrange() {
  // The plot takes the page's whole height but the key's table at its foot: a player reads a
  // capital's rises and falls better the taller the plot, and the page has nothing else to show.
  const int width = this->width();
  const int keyHeight = key_->sizeHint().height();
  const int chartHeight = std::max(0, height() - keyHeight - kSpacing);
  view_->setGeometry(0, 0, width, chartHeight);
  emptyNote_->setGeometry(0, 0, width, chartHeight);
  key_->setGeometry(0, chartHeight + kSpacing, width, keyHeight);
}

void CapitalChart::Show(const CapitalHistory& h, const Captions& captions) {
  const qreal dpr = devicePixelRatioF();
  QString said;
  bool anyCrossed = false;
  for (int p = 1; p <= kMaxPlayers; ++p) {
    const bool playing = p <= h.players;
    if (playing && lines_[p] == nullptr) {
      AddLine(p);
    } else if (!playing && lines_[p] != nullptr) {
      DropLine(p);
    }
    keyTokens_[p]->setVisible(playing);
    keyNames_[p]->setVisible(playing);
    keyCapitals_[p]->setVisible(playing);
    if (!playing) continue;
    const std::vector<Money>& capital = h.capital[static_cast<std::size_t>(p)];
    DrawLine(p, h, captions.names[p], dpr);
    anyCrossed = anyCrossed || crossed_[p];
    FillKey(p, capital, captions, dpr);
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
  const CapitalScale scale = ScaleOf(CapitalRange(h));
  low_ = scale.low;
  high_ = scale.high;
  capitalStep_ = scale.step;
  FitAxes();
  turnAxis_->setTitleText(captions.turn);
  capitalAxis_->setTitleText(captions.capital);
  SetAccessibleName(view_, captions.capital);
  SetAccessibleDescription(view_, said.chopped(said.isEmpty() ? 0 : 2));
  Arrange();
  PlaceTokens();
}

void CapitalChart::AddLine(int player) {
  QLineSeries*& line = lines_[player];
  line = new QLineSeries();
  line->setObjectName(QStringLiteral("capital(%1)").arg(player));
  line->setPen(QPen(TokenHue(player), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  chart_->addSeries(line);
  line->attachAxis(turnAxis_);
  line->attachAxis(capitalAxis_);
  tokens_[player] = new QGraphicsPixmapItem(chart_);
  tokens_[player]->setZValue(100);
  leaders_[player] = new QGraphicsPathItem(chart_);
  leaders_[player]->setZValue(99);
  QPen dotted(TokenHue(player), 1, Qt::CustomDashLine, Qt::FlatCap);
  dotted.setDashPattern({2, 2});
  leaders_[player]->setPen(dotted);
  // A new item has no picture yet, whatever was drawn before.
  drawnCrossed_[player] = !crossed_[player];
}

void CapitalChart::DropLine(int player) {
  chart_->removeSeries(lines_[player]);
  delete lines_[player];
  lines_[player] = nullptr;
  delete tokens_[player];
  tokens_[player] = nullptr;
  delete leaders_[player];
  leaders_[player] = nullptr;
  crossed_[player] = false;
}

void CapitalChart::DrawLine(int player, const CapitalHistory& h, const QString& name, qreal dpr) {
  QList<QPointF> points;
  const std::vector<Money>& capital = h.capital[static_cast<std::size_t>(player)];
  for (std::size_t i = 0; i < capital.size(); ++i) {
    points.append(QPointF(h.turns[i], static_cast<double>(capital[i])));
  }
  lines_[player]->replace(points);
  lines_[player]->setName(name);
  crossed_[player] = h.outInTurn[player] != 0;
  if (tokenRatio_ != dpr || drawnCrossed_[player] != crossed_[player]) {
    tokens_[player]->setPixmap(EndMark(player, crossed_[player], dpr));
    drawnCrossed_[player] = crossed_[player];
  }
}

void CapitalChart::FillKey(int player, const std::vector<Money>& capital, const Captions& captions,
                           qreal dpr) {
  keyTokens_[player]->setPixmap(PicturePixmap(TokenPic(player), dpr));
  keyNames_[player]->setText(captions.names[player]);
  keyCapitals_[player]->setText(!captions.now[player].isEmpty() ? captions.now[player]
                                : capital.empty()               ? QString()
                                                                : QString::number(capital.back()));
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
  const std::vector<LineEnd> ends = LineEnds();
  std::vector<qreal> wants;
  for (const LineEnd& end : ends) wants.push_back(end.at.y());
  const qreal half = kMark / 2.0;
  const qreal pitch = kMark + kMarkGap;
  const int count = static_cast<int>(ends.size());
  const qreal top = std::ceil(plot.top() + half);
  const qreal bottom = std::max(top + (count - 1) * pitch, std::floor(plot.bottom() - half));
  const std::vector<qreal> middles = Stack(wants, top, bottom, pitch);
  const qreal left = std::ceil(plot.right()) + kLead;
  for (std::size_t i = 0; i < ends.size(); ++i) PlaceMark(ends[i], middles[i], left, plot.right());
  placing_ = false;
}

std::vector<CapitalChart::LineEnd> CapitalChart::LineEnds() {
  std::vector<LineEnd> ends;
  for (int p = 1; p <= kMaxPlayers; ++p) {
    QLineSeries* line = lines_[p];
    if (line == nullptr || tokens_[p] == nullptr) continue;
    if (line->count() == 0) {
      tokens_[p]->hide();
      leaders_[p]->hide();
      continue;
    }
    ends.push_back({p, chart_->mapToPosition(line->at(line->count() - 1), line)});
  }
  std::sort(ends.begin(), ends.end(), [](const LineEnd& a, const LineEnd& b) {
    return a.at.y() != b.at.y() ? a.at.y() < b.at.y() : a.player < b.player;
  });
  return ends;
}

void CapitalChart::PlaceMark(const LineEnd& end, qreal middle, qreal left, qreal plotRight) {
  tokens_[end.player]->setPos(left, middle - kMark / 2.0);
  tokens_[end.player]->show();
  // Whole-pixel middles keep the dotted leader sharp.
  const qreal level = std::floor(end.at.y()) + 0.5;
  QPainterPath path(QPointF(end.at.x(), level));
  if (end.at.x() < plotRight) path.lineTo(plotRight, level);
  path.lineTo(left - 1, middle + 0.5);
  leaders_[end.player]->setPath(path);
  leaders_[end.player]->show();
}

void CapitalChart::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Arrange();
  PlaceTokens();
}

}  // namespace zi::view

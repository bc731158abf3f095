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
#include "view/screen_reader_text.h"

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

// A bankrupt's token: a small cross on a white disc in the badge's top right corner, clear of
// the player's number in the middle, which must read as well as on any other token.
QPixmap CrossedToken(int player, qreal dpr) {
  QPixmap token = PicturePixmap(TokenPic(player), dpr);
  QPainter painter(&token);
  painter.setRenderHint(QPainter::Antialiasing);
  const QSizeF size = token.deviceIndependentSize();
  const qreal r = size.width() * 0.2;
  const QPointF centre(size.width() - r * 0.9, r * 0.9);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  painter.drawEllipse(centre, r, r);
  const qreal arm = r * 0.55;
  painter.setPen(QPen(kInk, size.width() / 12, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(centre + QPointF(-arm, -arm), centre + QPointF(arm, arm));
  painter.drawLine(centre + QPointF(arm, -arm), centre + QPointF(-arm, arm));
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
  // With no game under way a chart would be axes without lines, laid out in a corner: a line of
  // text says what the page will show instead.
  emptyNote_ = new QLabel(this);
  emptyNote_->setObjectName("capitalChartEmpty");
  emptyNote_->setAlignment(Qt::AlignCenter);
  emptyNote_->setWordWrap(true);
  emptyNote_->setFont(GameFont(FontKind::Tahoma));
  emptyNote_->setStyleSheet(QStringLiteral("background: white; border: 1px solid #808080; color: #202020; padding: 12px;"));
  emptyNote_->hide();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  layout->addWidget(view_, 1);
  layout->addWidget(emptyNote_, 1);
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
      drawnCrossed_[p] = !crossed_[p];  // a new item has no picture yet, whatever was drawn before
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
  bool anyLine = false;
  for (int p = 1; p <= h.players && p <= kMaxPlayers; ++p) anyLine = anyLine || !h.capital[static_cast<std::size_t>(p)].empty();
  emptyNote_->setText(captions.empty);
  emptyNote_->setVisible(!anyLine);
  view_->setVisible(anyLine);
  lastTurn_ = std::max(1, h.lastTurn());
  turnStep_ = TickStep(lastTurn_, 8);
  const double low = static_cast<double>(std::min<Money>(0, h.lowest));
  capitalStep_ = TickStep(std::max<double>(1, static_cast<double>(h.highest) - low), 5);
  low_ = std::floor(low / capitalStep_) * capitalStep_;
  high_ = std::max(capitalStep_, std::ceil(static_cast<double>(h.highest) / capitalStep_) * capitalStep_);
  FitAxes();
  turnAxis_->setTitleText(captions.turn);
  capitalAxis_->setTitleText(captions.capital);
  SetAccessibleName(view_, captions.capital);
  SetAccessibleDescription(view_, said.chopped(said.isEmpty() ? 0 : 2));
  PlaceTokens();
}

QRectF CapitalChart::TokenMark(int player) const {
  const QGraphicsPixmapItem* token = player >= 1 && player <= kMaxPlayers ? tokens_[player] : nullptr;
  if (token == nullptr || !token->isVisible()) return {};
  return QRectF(token->pos(), QSizeF(kMark, kMark));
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
  // The axes reach past the last turn and past the round capitals at either end by half a
  // token and a pixel, so that a token standing on a line's very end stays inside the plot
  // and the last line does not run along the frame. How far that is in turns and capital
  // depends on the plot's size in pixels.
  const QRectF plot = chart_->plotArea();
  const qreal reach = kMark / 2.0 + 1;
  // Before the chart is laid out its plot may be a few pixels: a twentieth of the way will do.
  const bool laidOut = plot.width() > 4 * reach && plot.height() > 4 * reach;
  const double turnPad = laidOut ? std::max(0.5, reach * lastTurn_ / (plot.width() - reach)) : 0.5;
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
  // Each token stands on its line's end, at the height that tells the capital the player
  // ended with. Tokens that would cover each other move apart sideways only, side by side
  // around the middle of their ends and inside the plot, until no two touch.
  if (placing_) return;
  const QRectF plot = chart_->plotArea();
  if (plot.width() < kMark || plot.height() < kMark) return;
  placing_ = true;
  FitAxes();
  struct Mark {
    int player;
    qreal end;  // where the line ends across
    qreal x, y;  // the token's centre
    int group;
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
    const int group = static_cast<int>(marks.size());
    marks.push_back({p, end.x(), end.x(), std::clamp(end.y(), plot.top() + half, plot.bottom() - half), group});
  }
  const qreal pitch = kMark + kMarkGap;
  for (bool merged = true; merged;) {
    for (int g = 0; g < static_cast<int>(marks.size()); ++g) {
      std::vector<Mark*> members;
      for (Mark& m : marks) {
        if (m.group == g) members.push_back(&m);
      }
      if (members.empty()) continue;
      std::sort(members.begin(), members.end(), [](const Mark* a, const Mark* b) {
        return a->end != b->end ? a->end < b->end : a->player < b->player;
      });
      qreal middle = 0;
      for (const Mark* m : members) middle += m->end;
      middle /= static_cast<qreal>(members.size());
      const qreal width = static_cast<qreal>(members.size() - 1) * pitch;
      const qreal leftmost = std::ceil(plot.left() + half);
      const qreal first = std::clamp(std::round(middle - width / 2), leftmost,
                                     std::max(leftmost, std::floor(plot.right() - half - width)));
      for (std::size_t i = 0; i < members.size(); ++i) members[i]->x = first + static_cast<qreal>(i) * pitch;
    }
    merged = false;
    for (std::size_t i = 0; i < marks.size() && !merged; ++i) {
      for (std::size_t j = i + 1; j < marks.size() && !merged; ++j) {
        if (marks[i].group == marks[j].group) continue;
        if (std::abs(marks[i].x - marks[j].x) < pitch && std::abs(marks[i].y - marks[j].y) < pitch) {
          const int from = marks[j].group;
          for (Mark& m : marks) {
            if (m.group == from) m.group = marks[i].group;
          }
          merged = true;
        }
      }
    }
  }
  for (const Mark& m : marks) {
    tokens_[m.player]->setPos(m.x - half, std::round(m.y - half));
    tokens_[m.player]->show();
  }
  placing_ = false;
}

void CapitalChart::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceTokens();
}

}  // namespace zi::view

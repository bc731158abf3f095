#pragma once
// The capital chart of the game log, drawn by Qt's chart module: a line per player in his
// token's hue, his token in a gutter right of the plot joined to his line's end by a dotted
// leader, so that it reads without colour (with a bold cross beside it where he went
// bankrupt), and a key of tokens and names below. Only this file knows the chart module, and
// nothing of it is made before the chart is first shown.
#include <QPolygonF>
#include <QWidget>
#include <array>
#include <vector>

#include "view/capital_history.h"

class QLabel;
class QGraphicsPathItem;
class QGraphicsPixmapItem;

class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;

namespace zi::view {

class CapitalChart : public QWidget {
  Q_OBJECT

 public:
  struct Captions {
    QString turn, capital;
    std::array<QString, kMaxPlayers + 1> names;
    QString empty;  // said instead of an empty chart while no game is under way
    // Each player's capital as the game stands, for the key: the panels' figure, which a turn
    // still under way has moved past the chart's last point. Empty: the chart's last point.
    std::array<QString, kMaxPlayers + 1> now{};
  };

  explicit CapitalChart(QWidget* parent = nullptr);
  void Show(const CapitalHistory& history, const Captions& captions);

  QChart* Chart() const { return chart_; }
  // Where each player's end mark stands in the gutter right of the plot, in the chart's
  // coordinates: his token, and for a bankrupt the cross beside it; empty for a player
  // without a line.
  QRectF TokenMark(int player) const;
  bool TokenCrossed(int player) const { return crossed_[player]; }
  // The bankrupt's cross within his end mark, in the chart's coordinates; empty for a player
  // still in the game.
  QRectF CrossMark(int player) const;
  // The leader from a player's line's last point to the middle of his token's near side, in
  // the chart's coordinates; empty for a player without a line.
  QPolygonF Leader(int player) const;
  // Whether the token at a line's end has its picture, and the key below names the player.
  bool TokenShown(int player) const;
  bool KeyShown(int player) const;
  // Whether the chart itself is shown: not while no game is under way.
  bool Charting() const;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  static constexpr int kMark = 16;      // a token's side
  static constexpr int kMarkGap = 2;    // between two end marks stacked in the gutter
  static constexpr int kCross = 14;     // the side of the white disc a bankrupt's cross stands on
  static constexpr int kCrossGap = 1;   // between a token and its cross
  static constexpr int kLead = 10;      // between the plot and the end marks, where leaders bend

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Where a player's line ends, in the chart's coordinates.
  struct LineEnd {
    int player;
    QPointF at;
  };

  void BuildChart();
  void BuildView();
  void BuildKey();
  void BuildEmptyNote();
  // A player's line, end mark and leader, made when he comes into the game and dropped when he
  // is no longer in it.
  void AddLine(int player);
  void DropLine(int player);
  void DrawLine(int player, const CapitalHistory& h, const QString& name, qreal dpr);
  void FillKey(int player, const std::vector<Money>& capital, const Captions& captions, qreal dpr);
  void Arrange();
  void FitAxes();
  void PlaceTokens();
  // The ends of the lines that have any, from the top down; the marks of the others hidden.
  std::vector<LineEnd> LineEnds();
  void PlaceMark(const LineEnd& end, qreal middle, qreal left, qreal plotRight);

  QChartView* view_;
  QChart* chart_;
  QValueAxis* turnAxis_;
  QValueAxis* capitalAxis_;
  std::array<QLineSeries*, kMaxPlayers + 1> lines_{};
  std::array<QGraphicsPixmapItem*, kMaxPlayers + 1> tokens_{};
  std::array<QGraphicsPathItem*, kMaxPlayers + 1> leaders_{};
  std::array<QLabel*, kMaxPlayers + 1> keyTokens_{};
  std::array<QLabel*, kMaxPlayers + 1> keyNames_{};
  std::array<QLabel*, kMaxPlayers + 1> keyCapitals_{};  // each player's capital at the chart's end
  QWidget* key_;
  QLabel* emptyNote_;
  std::array<bool, kMaxPlayers + 1> crossed_{};
  std::array<bool, kMaxPlayers + 1> drawnCrossed_{};
  qreal tokenRatio_ = 0;
  double lastTurn_ = 1;      // the turn axis reaches a little past it
  double low_ = 0, high_ = 1;  // the round capitals the capital axis reaches a little past
  double turnStep_ = 1, capitalStep_ = 1;  // between the axes' ticks
  bool placing_ = false;
};

}  // namespace zi::view

#pragma once
// The capital chart of the log window, drawn by Qt's chart module: a line per player in his
// token's hue, his token at the line's end so that it reads without colour (crossed out where
// he went bankrupt), and a key of tokens and names below. Only this file knows the chart module, and nothing of it is made before the
// chart is first shown.
#include <QWidget>
#include <array>

#include "view/capital_history.h"

class QLabel;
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
  };

  explicit CapitalChart(QWidget* parent = nullptr);
  void Show(const CapitalHistory& history, const Captions& captions);

  QChart* Chart() const { return chart_; }
  // Where each player's token stands at his line's end, in the chart's coordinates; empty for
  // a player without a line. A bankrupt's token is crossed out.
  QRectF TokenMark(int player) const;
  bool TokenCrossed(int player) const { return crossed_[player]; }
  // Whether the token at a line's end has its picture, and the key below names the player.
  bool TokenShown(int player) const;
  bool KeyShown(int player) const;
  // Whether the chart itself is shown: not while no game is under way.
  bool Charting() const;
  static constexpr int kMark = 16;    // a token's side
  static constexpr int kMarkGap = 2;  // between two tokens side by side

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FitAxes();
  void PlaceTokens();

  QChartView* view_;
  QChart* chart_;
  QValueAxis* turnAxis_;
  QValueAxis* capitalAxis_;
  std::array<QLineSeries*, kMaxPlayers + 1> lines_{};
  std::array<QGraphicsPixmapItem*, kMaxPlayers + 1> tokens_{};
  std::array<QLabel*, kMaxPlayers + 1> keyTokens_{};
  std::array<QLabel*, kMaxPlayers + 1> keyNames_{};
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

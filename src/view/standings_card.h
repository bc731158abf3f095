#pragma once
// The card of a finished game, painted in the board's centre: the winner first, every player's
// place, token, name and final capital, the turn each bankrupt went out in, and the capital
// chart in small. Painted rather than built of widgets, so that it costs nothing until a game
// ends and stays pixel-sharp at every scale.
#include <QWidget>

class QPainter;
#include <vector>

#include "view/capital_history.h"

namespace zi::view {

// The capital chart in small, on white in a 1 px frame: a line per player in his token's hue
// with his token at its end, the highest capital at the top and `lastTurn` ("Turn 12") at the
// right of the bottom.
void PaintSmallCapitalChart(QPainter& painter, const QRect& frame, const CapitalHistory& history,
                            const QString& lastTurn, qreal dpr);

class StandingsCard : public QWidget {
  Q_OBJECT

 public:
  struct Row {
    int player = 0;
    int place = 0;
    QString name;
    Money capital = 0;
    QString note;  // "bankrupt in turn N" for the bankrupt, else empty
  };
  struct Captions {
    QString title, place, player, capital, lastTurn;
  };

  explicit StandingsCard(QWidget* parent);
  void Show(std::vector<Row> rows, CapitalHistory history, Captions captions);
  const std::vector<Row>& Rows() const { return rows_; }
  const CapitalHistory& History() const { return history_; }

  // Where the card lies on the board's centre, below the message line and right of where a
  // property's information panel opens.
  static constexpr QRect kPlace{293, 272, 248, 268};

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<Row> rows_;
  CapitalHistory history_;
  Captions captions_;
};

}  // namespace zi::view

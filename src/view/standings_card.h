#pragma once
// The card of a finished game, painted in the board's centre: a title band in the title bar's
// blue, then every player's place, token, name and final capital, the winner's row taller and
// bold, each capital also as a bar in the player's colour, and the turn each bankrupt went out
// in. Painted rather than built of widgets, so that it costs nothing until a game ends and stays
// pixel-sharp at every scale.
#include <QWidget>
#include <vector>

#include "view/capital_history.h"

class QPainter;

namespace zi::view {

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
    QString title, place, player, capital;
  };
  // Where each part of the card is painted, for the painting and for the tests.
  struct RowLayout {
    QRect band;     // the row's rounded band in the player's pastel
    QRect name;     // the name's box, clear of the capital's
    QRect capital;  // the capital's number, right-aligned
    QRect bar;      // the bar of his capital; empty for nothing
    QRect note;     // the bankrupt's turn; empty for the others
    bool bold = false;
  };
  struct Layout {
    QRect title;
    std::vector<RowLayout> rows;
  };

  explicit StandingsCard(QWidget* parent);
  void Show(std::vector<Row> rows, CapitalHistory history, Captions captions);
  const std::vector<Row>& Rows() const { return rows_; }
  const CapitalHistory& History() const { return history_; }
  Layout LaidOut() const;

  // Where the card lies on the board's centre, below the message line and right of where a
  // property's information panel opens.
  static constexpr QRect kPlace{293, 272, 248, 268};

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Where the header and every row put their place, token and the capital's right edge.
  struct Columns {
    int place, token, right;
  };

  void PaintTitle(QPainter& painter, const QRect& title) const;
  void PaintHeader(QPainter& painter, const Columns& columns) const;
  void PaintRow(QPainter& painter, const Row& row, const RowLayout& r,
                const Columns& columns) const;

  std::vector<Row> rows_;
  CapitalHistory history_;
  Captions captions_;
};

}  // namespace zi::view

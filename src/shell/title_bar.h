#pragma once
// The painted title bar across the top of the board: silver ends, a blue middle, the title with
// its shadow, the game menu's knob, minimise and close, and dragging the window by it.
#include <QPixmap>
#include <QPoint>
#include <QWidget>

class QLabel;

namespace zi::shell {

class TitleBar : public QWidget {
  Q_OBJECT

 public:
  explicit TitleBar(QWidget* parent = nullptr);

  // Paints the strip once, from its pieces.
  void PaintTitleBar();
  // The strip and the knobs drawn again at the window's new ratio of device pixels.
  void Redraw();
  bool Dragging() const { return dragging_; }
  QLabel* MinimiseButton() const { return min_; }
  QLabel* CloseButton() const { return close_; }
  QLabel* MenuButton() const { return menu_; }

  static constexpr int kWidth = 547;
  static constexpr int kHeight = 25;

 signals:
  void MinimiseClicked();
  void CloseClicked();
  void MenuClicked();
  // A double click on the strip itself, as on a title bar: the window's size toggles.
  void DoubleClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void DrawKnobs();

  QPixmap strip_;
  QLabel* min_;
  QLabel* close_;
  QLabel* menu_;
  bool dragging_ = false;
  bool followingMouse_ = false;  // moving the window ourselves where the system cannot
  QPoint grabOffset_;
};

}  // namespace zi::shell

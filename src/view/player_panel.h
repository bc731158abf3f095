#pragma once
// A player's panel: a rounded box in the player's colour with his picture on a button, his
// name, his total capital and his jail counter. It only holds what the game writes into it.
// Around those controls, on the box's free edges, it marks the player on turn, a debt and a
// player out of the game.
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QWidget>
#include <vector>

#include "view/palette.h"

class QLabel;
class QPainter;
class QToolButton;

namespace zi::view {

// What a panel marks besides the game's own controls. The marks are drawn, never placed over a
// control, so the panel's picture, name, capital and jail counter keep their places.
struct PanelMarks {
  bool onTurn = false;
  bool bankrupt = false;
  bool winner = false;  // the last one standing when the game is over
  QString badge;  // the small mark's words: a debt's total, the player out, the winner; empty for none
  // Whom a debt is owed to, each once: a player 1..4, or 0 for the bank. The debt's tag shows
  // their tokens (the bank's columns) after the total.
  std::vector<int> creditors;
  QString tip;     // every mark in words, a line each: the tool tip, also read by screen readers
  QString tagTip;  // what the tag stands for, in words: the tag's own tool tip
  bool operator==(const PanelMarks&) const = default;
};

class PlayerPanel : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QColor BackColor READ BackColor WRITE SetBackColor)
  Q_PROPERTY(bool Enabled READ PanelEnabled WRITE SetPanelEnabled)
  Q_PROPERTY(QPixmap Picture READ Picture WRITE SetPicture)
  Q_PROPERTY(QString Kapital_ll READ Kapital WRITE SetKapital)
  Q_PROPERTY(QString Imee READ Imee WRITE SetImee)
  Q_PROPERTY(QString t2 READ T2 WRITE SetT2)
  Q_PROPERTY(QString t1 READ T1 WRITE SetT1)
  Q_PROPERTY(QString t3 READ T3 WRITE SetT3)
  Q_PROPERTY(QString jaile READ Jaile WRITE SetJaile)

 public:
  explicit PlayerPanel(QWidget* parent = nullptr);

  QColor BackColor() const { return backColor_; }
  void SetBackColor(const QColor& color);
  // Kept for the game; a disabled panel ignores clicks on its picture.
  bool PanelEnabled() const { return enabled_; }
  void SetPanelEnabled(bool enabled) { enabled_ = enabled; }
  // Set by the game; nothing on the panel draws in it.
  QFont PanelFont() const { return font_; }
  void SetPanelFont(const QFont& font) { font_ = font; }
  QPixmap Picture() const { return picture_; }
  void SetPicture(const QPixmap& picture);
  QString Kapital() const;
  void SetKapital(const QString& text);
  QString Imee() const;
  void SetImee(const QString& text);
  QString T1() const;
  void SetT1(const QString& text);
  QString T2() const;
  void SetT2(const QString& text);
  QString T3() const;
  void SetT3(const QString& text);
  QString Jaile() const;
  void SetJaile(const QString& text);

  QToolButton* PictureButton() const { return button_; }

  // The strong hue of the player's token, for the mark of his turn.
  void SetAccentColor(const QColor& color);
  const PanelMarks& Marks() const { return marks_; }
  // Where the small tag of a debt, a player out or the winner is painted, on a line of its own
  // between the name and the capital; empty for none.
  QRect TagRect() const;
  // How many creditors' tokens the debt's tag has room for; the rest are counted as "+n".
  int CreditorsShown() const;
  // Repaints only when a mark changed, so the window may hand them in after every event.
  void SetMarks(const PanelMarks& marks);

 signals:
  void Click();

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PaintMarks(QPainter& painter);
  void PaintTag(QPainter& painter, const QRect& tag);
  void PaintJailBars(QPainter& painter);
  bool ShowTagTip(const QPoint& at, const QPoint& global);
  // From the left, where the tag may begin: clear of the jail counter's words when they show.
  int TagLeftLimit() const;
  void Fade();

  QColor backColor_;
  QColor accent_ = PanelInk();
  PanelMarks marks_;
  bool enabled_ = false;
  QFont font_;
  QPixmap picture_;
  QToolButton* button_;
  QLabel* name_;
  QLabel* capital_;
  QLabel* jail_;
};

// A player's token: its picture, slid round the board by the walk.
class TokenWidget : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QPixmap Picture READ Picture WRITE SetPicture)

 public:
  explicit TokenWidget(QWidget* parent = nullptr);
  QPixmap Picture() const { return picture_; }
  void SetPicture(const QPixmap& picture);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap picture_;
};

}  // namespace zi::view

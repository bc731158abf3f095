#pragma once
// A player's panel: a rounded box in the player's colour with his picture on a button, his
// name, his total capital and his jail counter. It only holds what the game writes into it.
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QWidget>

class QLabel;
class QToolButton;

namespace zi::view {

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

 signals:
  void Click();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor backColor_;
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

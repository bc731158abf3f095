#pragma once
// The game's push button: a silver pill cut from a small skin picture, stretched to any width by
// repeating a middle tile, with its magenta key colour left out per device pixel so the rounded
// ends stay crisp at any scale.
#include <QImage>
#include <QVector>
#include <QWidget>
#include <array>

class QLabel;

namespace zi::shell {

class SkinButton : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(bool Enabled READ SkinEnabled WRITE SetSkinEnabled)

 public:
  explicit SkinButton(QWidget* parent = nullptr);

  QString Caption() const;
  void SetCaption(const QString& caption);  // shown at once; the face is not redrawn
  bool SkinEnabled() const { return enabled_; }
  // Made during the button's own Click, it holds after the click; otherwise the button is
  // disabled while its Click runs and gets its state back afterwards.
  void SetSkinEnabled(bool enabled);

  void Refresh();

  // One copy from the skin made by the last drawing: destination x and skin column.
  struct Copy {
    int x;
    int column;
    int width;
  };
  const QVector<Copy>& LastCopies() const { return copies_; }
  bool ShowsPressedFace() const { return pressed_; }
  const QImage& Face() const { return face_; }
  QLabel* CaptionLabel() const { return caption_; }

 signals:
  void Click();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void DrawFace(int leftColumn, int middleColumn, int rightColumn, int captionTopTwips);
  void ApplyEnabled();
  const QImage& Skin(qreal dpr);

  QLabel* caption_;
  bool enabled_ = true;
  // Counts SetSkinEnabled calls, so that a click can tell whether its handler made one.
  unsigned enabledWrites_ = 0;
  bool pressed_ = false;
  QImage skin_;
  QImage face_;
  QVector<Copy> copies_;
  // What face_ was drawn for: the skin's columns, the caption's place, the width and density.
  std::array<qreal, 6> drawnFor_{};
};

}  // namespace zi::shell

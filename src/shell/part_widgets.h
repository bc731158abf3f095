#pragma once
// The window's controls made at their places in twips, in the game's fonts and colours, and the
// bindings that copy the screen model onto them. Every part of the window makes its widgets
// with these, so that they look and behave alike.
#include <QColor>
#include <QLabel>
#include <QRect>
#include <QString>
#include <QWidget>
#include <string_view>

#include "shell/window_part.h"
#include "view/geometry.h"
#include "view/pictures.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace zi::shell {

class SkinButton;

inline QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

void Fill(QWidget* w, QColor colour);
QLabel* MakeLabel(QWidget* parent, const char* name, QRect twips, view::FontKind font = view::FontKind::Tahoma);
QLabel* MakeBoxedLabel(QWidget* parent, const char* name, QRect twips, const QColor& colour);
view::PictureLabel* MakeImage(QWidget* parent, const char* name, QRect twips, bool border);
SkinButton* MakeButton(QWidget* parent, const char* name, QRect twips);

// A filled rounded rectangle behind a group of controls.
class RoundedShape : public QWidget {
 public:
  RoundedShape(QWidget* parent, const char* name, QRect twips, QColor fill, QColor outline, qreal radius = 10);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QColor fill_;
  QColor outline_;
  qreal radius_;
};

// Each sets only what differs from what the widget shows, so that a copy of an unchanged
// screen costs no repaint.
void SetShown(QWidget* w, const Control& c);
void MirrorButton(SkinButton* w, const Button& b);
void MirrorOption(QRadioButton* w, const OptionButton& o);
void MirrorLineEdit(QLineEdit* w, const TextBox& t);
void MirrorCombo(QComboBox* w, const ComboBox& c);
void MirrorCheckBox(QCheckBox* w, const CheckBox& c);

// Undo and redo are the game's, also while a text box has the focus: a box's own undo would go
// round the game's record of what was typed. True when `event` asks a box to keep such a key;
// the event is then refused, and the key goes on to the window's shortcuts.
bool LeaveGameKeyToWindow(QEvent* event);

Binding Bind(QWidget* w, const Control Screen::*control);
Binding Bind(QLabel* w, const Label Screen::*label);
// A label that also comes and goes with its control.
Binding BindShown(QLabel* w, const Label Screen::*label);
// A picture, shown and hidden with its control when `shown`.
Binding Bind(view::PictureLabel* w, const Image Screen::*image, bool shown);
// A panel that opens over the board comes to the front: the help above an open menu and
// information panel, and the other way round.
Binding BindRaised(QWidget* w, const Control Screen::*control);
Binding Bind(SkinButton* w, const Button Screen::*button);

}  // namespace zi::shell

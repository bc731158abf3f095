/*
 * Builds the window's widgets from rectangles in twips and copies the screen model onto them. The
 * Make functions create a named child of the given parent, place it through FromTwips and give it
 * a game font. SetShown and the Mirror functions compare each property with what the widget
 * already shows before setting it. Each Bind returns a closure that holds a widget and a pointer
 * to a Screen member; calling it with a Screen copies that member onto the widget.
 */
#include "shell/part_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>

#include "shell/skin_button.h"
#include "view/pictures.h"
#include "view/screen_reader_text.h"

namespace zi::shell {

using view::FromTwips;

// setAutoFillBackground makes Qt paint the Window colour behind the widget. The Button role takes
// the same colour, so a widget that paints with either role shows it.
void Fill(QWidget* w, QColor colour) {
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, colour);
  p.setColor(QPalette::Button, colour);
  w->setPalette(p);
}

QLabel* MakeLabel(QWidget* parent, const char* name, QRect twips, view::FontKind font) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(FromTwips(twips));
  label->setFont(view::GameFont(font));
  return label;
}

QLabel* MakeBoxedLabel(QWidget* parent, const char* name, QRect twips, const QColor& colour) {
  // The label keeps MakeLabel's default Tahoma font; only the frame and the fill are added.
  QLabel* label = MakeLabel(parent, name, twips);
  label->setFrameStyle(QFrame::Box | QFrame::Plain);
  Fill(label, colour);
  return label;
}

view::PictureLabel* MakeImage(QWidget* parent, const char* name, QRect twips, bool border) {
  auto* image = new view::PictureLabel(parent);
  image->setObjectName(name);
  image->setGeometry(FromTwips(twips));
  image->setFont(view::GameFont(view::FontKind::Tahoma));
  image->setAlignment(Qt::AlignCenter);
  if (border) image->setFrameStyle(QFrame::Box | QFrame::Plain);
  return image;
}

SkinButton* MakeButton(QWidget* parent, const char* name, QRect twips) {
  auto* button = new SkinButton(parent);
  button->setObjectName(name);
  button->setGeometry(FromTwips(twips));
  button->Refresh();  // its first drawing, which also gives it the skin's height
  return button;
}

RoundedShape::RoundedShape(QWidget* parent, const char* name, QRect twips, QColor fill, QColor outline, qreal radius)
    : QWidget(parent), fill_(fill), outline_(outline), radius_(radius) {
  setObjectName(name);
  setGeometry(FromTwips(twips));
  // The shape stands among the controls it surrounds, so it takes no clicks and lets them reach
  // the widgets under it.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RoundedShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(outline_, 1));
  // A fully transparent fill draws no brush at all, leaving only the outline.
  painter.setBrush(fill_.alpha() == 0 ? QBrush(Qt::NoBrush) : QBrush(fill_));
  // Moving every edge in by half a pixel centres the one-pixel pen on pixel rows, so the
  // antialiased outline lies inside the widget rather than half clipped at its border.
  painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius_, radius_);
}

void SetShown(QWidget* w, const Control& c) {
  // isVisibleTo(parent) asks whether the widget itself is set shown, whatever its parent's state,
  // so a control inside a hidden panel is still compared correctly.
  if (w->isVisibleTo(w->parentWidget()) != c.visible) w->setVisible(c.visible);
  if (w->isEnabled() != c.enabled) w->setEnabled(c.enabled);
}

void MirrorButton(SkinButton* w, const Button& b) {
  if (w->Caption() != Q(b.caption)) w->SetCaption(Q(b.caption));
  if (w->isVisibleTo(w->parentWidget()) != b.visible) w->setVisible(b.visible);
  // Disabling is always said out loud: inside its own Click the button is already dark and
  // would otherwise light up again when the Click returns. Disabling draws nothing.
  if (!b.enabled || w->SkinEnabled() != b.enabled || w->isEnabled() != b.enabled) w->SetSkinEnabled(b.enabled);
}

void MirrorOption(QRadioButton* w, const OptionButton& o) {
  SetShown(w, o);
  const QString caption = Q(o.caption);
  if (w->text() != caption) {
    w->setText(caption);
    // The accessible name follows the caption, so a screen reader announces the new text.
    view::SetAccessibleName(w, caption);
  }
  if (w->isChecked() != o.value) w->setChecked(o.value);
}

void MirrorLineEdit(QLineEdit* w, const TextBox& t) {
  SetShown(w, t);
  const QString text = Q(t.text);
  if (w->text() != text) w->setText(text);
}

void MirrorCombo(QComboBox* w, const ComboBox& c) {
  // The list is refilled only when the number of items differs. Clearing it resets the current
  // index, which the next line sets again.
  if (w->count() != static_cast<int>(c.items.size())) {
    w->clear();
    for (const std::string& item : c.items) w->addItem(Q(item));
  }
  if (w->currentIndex() != c.listIndex) w->setCurrentIndex(c.listIndex);
}

void MirrorCheckBox(QCheckBox* w, const CheckBox& c) {
  if (w->text() != Q(c.caption)) {
    w->setText(Q(c.caption));
    view::SetAccessibleName(w, Q(c.caption));
  }
  if (w->isChecked() != c.value) w->setChecked(c.value);
}

bool LeaveGameKeyToWindow(QEvent* event) {
  // Qt sends ShortcutOverride to the focused widget before the key press, so that the widget can
  // claim the key ahead of any shortcut.
  if (event->type() != QEvent::ShortcutOverride) return false;
  const QKeyCombination pressed = static_cast<QKeyEvent*>(event)->keyCombination();
  for (const QKeyCombination game : {QKeyCombination(Qt::CTRL, Qt::Key_Z), QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z),
                                     QKeyCombination(Qt::CTRL, Qt::Key_Y)}) {
    if (pressed == game) {
      // Ignoring the event leaves the key unclaimed, so Qt hands it to the window's shortcuts.
      // Returning true keeps the box from seeing the event and accepting it.
      event->ignore();
      return true;
    }
  }
  return false;
}

Binding Bind(QWidget* w, const Control Screen::*control) {
  return [w, control](const Screen& ui) { SetShown(w, ui.*control); };
}

Binding Bind(QLabel* w, const Label Screen::*label) {
  // Only the text is copied; the label's visibility is left alone, unlike in BindShown.
  return [w, label](const Screen& ui) { view::ShowText(w, (ui.*label).text); };
}

Binding BindShown(QLabel* w, const Label Screen::*label) {
  return [w, label](const Screen& ui) {
    SetShown(w, ui.*label);
    view::ShowText(w, (ui.*label).text);
  };
}

Binding Bind(view::PictureLabel* w, const Image Screen::*image, bool shown) {
  return [w, image, shown](const Screen& ui) {
    if (shown) SetShown(w, ui.*image);
    // The picture is given at the widget's device pixel ratio, so it is drawn for the screen's
    // scale.
    w->ShowPicture((ui.*image).picture, w->devicePixelRatioF());
  };
}

Binding BindRaised(QWidget* w, const Control Screen::*control) {
  return [w, control](const Screen& ui) {
    // Whether the panel opens must be read before SetShown, which makes it visible. Raising only
    // on that change from hidden to shown leaves an already open panel where it stands.
    const bool opens = (ui.*control).visible && !w->isVisibleTo(w->parentWidget());
    SetShown(w, ui.*control);
    if (opens) w->raise();
  };
}

Binding Bind(SkinButton* w, const Button Screen::*button) {
  return [w, button](const Screen& ui) { MirrorButton(w, ui.*button); };
}

}  // namespace zi::shell

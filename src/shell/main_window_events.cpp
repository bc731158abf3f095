// The window's side of "events in, state out": what the rules asked for is carried out, the
// screen model is copied onto the widgets, and a token's walk is paced on the stopwatch.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegion>
#include <chrono>
#include <cmath>

#include "shell/main_window.h"
#include "shell/panel_marks.h"
#include "shell/skin_button.h"
#include "shell/story_views.h"
#include "shell/title_bar.h"
#include "view/board_surface.h"
#include "view/geometry.h"
#include "view/info_panels.h"
#include "view/pictures.h"
#include "view/player_panel.h"
#include "view/screen_reader_text.h"

namespace zi::shell {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

bool IsGameKey(const QKeyEvent& key) {
  const QKeyCombination pressed = key.keyCombination();
  for (const QKeyCombination game : {QKeyCombination(Qt::CTRL, Qt::Key_Z), QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z),
                                     QKeyCombination(Qt::CTRL, Qt::Key_Y)}) {
    if (pressed == game) return true;
  }
  return false;
}

void SetShown(QWidget* w, const Control& c) {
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

void MirrorFlag(QWidget* w, const Image& flag) {
  const QString tip = Q(flag.toolTip);
  if (w->toolTip() == tip) return;
  w->setToolTip(tip);
  view::SetAccessibleName(w, tip.trimmed());
}

// A child widget that moves asks its window for a repaint of the places it leaves and takes,
// which comes round through the event loop after the step has been repainted already: one more
// wake-up per frame of a walk. With the window's and the token's updates held for the move it
// asks for nothing; the caller repaints those places at once.
void MoveWithoutRepaintRequest(QWidget& window, QWidget* token, QPoint at) {
  const bool windowHeld = window.testAttribute(Qt::WA_UpdatesDisabled);
  const bool tokenHeld = token->testAttribute(Qt::WA_UpdatesDisabled);
  window.setAttribute(Qt::WA_UpdatesDisabled, true);
  token->setAttribute(Qt::WA_UpdatesDisabled, true);
  token->move(at);
  token->setAttribute(Qt::WA_UpdatesDisabled, tokenHeld);
  window.setAttribute(Qt::WA_UpdatesDisabled, windowHeld);
}

// Where a token's widget goes: its place in twips, inside the window's border.
QPoint TokenPoint(const Token& placed) {
  return QPoint(view::Px(placed.left), view::Px(placed.top)) + QPoint(MainWindow::kBorder, MainWindow::kBorder);
}

}  // namespace

void MainWindow::AfterEvent() {
  DrainEvents();
  Mirror();
  ScheduleMove();
  story_->Follow();
}

void MainWindow::DrainEvents() {
  bool repaint = false;
  for (const Event& e : session_->TakeEvents()) {
    switch (e.kind) {
      case Event::Kind::Beep: QApplication::beep(); break;
      case Event::Kind::Message: break;
      case Event::Kind::PaintTitleBar: titleBar_->PaintTitleBar(); break;
      case Event::Kind::PaintBoardStrips: board_->PaintBoardStrips(e.language); repaint = true; break;
      case Event::Kind::PaintOwnershipMarkers: board_->PaintOwnershipMarkers(e.marks); repaint = true; break;
      case Event::Kind::PaintBuildings: board_->PaintBuildings(e.square, e.buildings); repaint = true; break;
      case Event::Kind::LanguageChosen: break;  // the session has stored it
    }
  }
  if (repaint) update();
}

namespace {

using Binding = std::function<void(const Screen&)>;

Binding Bind(QWidget* w, const Control Screen::*control) {
  return [w, control](const Screen& ui) { SetShown(w, ui.*control); };
}
Binding Bind(QLabel* w, const Label Screen::*label) {
  return [w, label](const Screen& ui) { view::ShowText(w, (ui.*label).text); };
}
Binding BindShown(QLabel* w, const Label Screen::*label) {
  return [w, label](const Screen& ui) {
    SetShown(w, ui.*label);
    view::ShowText(w, (ui.*label).text);
  };
}
Binding Bind(QLabel* w, const Image Screen::*image, bool shown) {
  return [w, image, shown](const Screen& ui) {
    if (shown) SetShown(w, ui.*image);
    view::ShowPicture(w, (ui.*image).picture, w->devicePixelRatioF());
  };
}
// A panel that opens over the board comes to the front: the help above an open menu and
// information panel, and the other way round.
Binding BindRaised(QWidget* w, const Control Screen::*control) {
  return [w, control](const Screen& ui) {
    const bool opens = (ui.*control).visible && !w->isVisibleTo(w->parentWidget());
    SetShown(w, ui.*control);
    if (opens) w->raise();
  };
}
Binding Bind(SkinButton* w, const Button Screen::*button) {
  return [w, button](const Screen& ui) { MirrorButton(w, ui.*button); };
}

}  // namespace

void MainWindow::BuildBindings() {
  bindings_ = {
      Bind(shape3_, &Screen::Shape3),           Bind(cmdNewGame_, &Screen::cmdNewGame),
      Bind(cmdHelp_, &Screen::cmdHelp),         Bind(cmdRoll_, &Screen::cmdRoll),
      Bind(cmdNext_, &Screen::cmdNext),         Bind(cmdStartGame_, &Screen::cmdStartGame),
      Bind(zatvok_, &Screen::zatvok),           Bind(prihvati_, &Screen::Prihvati_p),
      Bind(slikaTekuceg_, &Screen::Slika_tekuceg, true), BindShown(imeTekuceg_, &Screen::Ime_tekuceg),
      Bind(prvaKocka_, &Screen::Prva_kocka, true),       Bind(drugaKocka_, &Screen::Druga_kocka, true),
      Bind(poruke_, &Screen::Poruke),           BindShown(tekstPoruke_, &Screen::Tekst_poruke),
      Bind(picture3_, &Screen::Picture3),       Bind(homeLink_, &Screen::lblvisitHomePage),
      BindRaised(picHelp_, &Screen::picHelp),   Bind(lblHelp_, &Screen::lblHelp),
      BindRaised(posao_, &Screen::Posao_podloga), Bind(vlasnikP_, &Screen::Vlasnik_p, false),
      Bind(imeL_, &Screen::Ime_l),               Bind(label10_, &Screen::Label10),
      Bind(gotovina_, &Screen::Gotovina_l),     Bind(label12_, &Screen::Label12),
      Bind(dug_, &Screen::Dug_l),               Bind(odabirTerena_, &Screen::Odabir_terena),
      Bind(label13_, &Screen::Label13),
  };
  for (int n = 2; n <= 4; ++n) {
    bindings_.push_back([w = odabir_[n], n](const Screen& ui) { MirrorOption(w, ui.Odabir[n]); });
  }
  for (int o = 1; o <= kOptionCount; ++o) {
    bindings_.push_back([w = posaoOp_[o], o](const Screen& ui) { MirrorOption(w, ui.Posao_op[o]); });
  }
  for (int p = 1; p <= kMaxPlayers; ++p) {
    bindings_.push_back([w = slicica_[p], p](const Screen& ui) {
      SetShown(w, ui.Slicica[p]);
      view::ShowPicture(w, ui.Slicica[p].picture, w->devicePixelRatioF());
    });
    bindings_.push_back([w = imeId_[p], p](const Screen& ui) { MirrorLineEdit(w, ui.Ime_ID[p]); });
    bindings_.push_back([this, p](const Screen& ui) { MirrorPlayer(p, ui); });
  }
  bindings_.push_back([w = cifra_](const Screen& ui) { MirrorLineEdit(w, ui.Cifra); });
  bindings_.push_back([w = frame5_](const Screen& ui) {
    if (w->title() != Q(ui.Frame5.text)) w->setTitle(Q(ui.Frame5.text));
  });
  bindings_.push_back([w = combo1_](const Screen& ui) { MirrorCombo(w, ui.Combo1); });
  bindings_.push_back([w = pravila_](const Screen& ui) { MirrorCheckBox(w, ui.pravila); });
  bindings_.push_back([this](const Screen& ui) { info_->Mirror(ui, devicePixelRatioF()); });
  for (int sq = 1; sq <= kSquareCount; ++sq) {
    if (flags_[sq] != nullptr) bindings_.push_back([w = flags_[sq], sq](const Screen& ui) { MirrorFlag(w, ui.Zastava[sq]); });
  }
}

void MainWindow::Mirror() {
  mirroring_ = true;
  const Screen& ui = session_->Ui();
  for (const auto& bind : bindings_) bind(ui);
  // The help covers an open player's menu but for its top strip, a name above the help's edge
  // that belongs to nothing the player can see; the menu stands aside until the help closes.
  if (ui.picHelp.visible && ui.Posao_podloga.visible) posao_->hide();
  mirroring_ = false;
  KeepKeysLive();
}

void MainWindow::KeepKeysLive() {
  // A text box that keeps the focus once it is hidden or dark would go on taking the keys it
  // types, Space and the digits among them, and the game's keys would die with it. Only the
  // window's own widgets are looked at: a dialog or the log has its own focus.
  QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr || focus == this || !isAncestorOf(focus)) return;
  if (!focus->isVisible() || !focus->isEnabled()) setFocus(Qt::OtherFocusReason);
}

void MainWindow::MirrorPlayer(int p, const Screen& ui) {
  view::PlayerPanel* panel = panels_[p];
  const PlayerPanel& model = ui.Picture1[p];
  if (panel->isVisibleTo(this) != model.visible) panel->setVisible(model.visible);
  panel->SetPanelEnabled(model.enabled);
  if (panel->property("pic").toInt() != static_cast<int>(model.picture)) {
    panel->setProperty("pic", static_cast<int>(model.picture));
    panel->SetPicture(view::PicturePixmap(model.picture, devicePixelRatioF()));
  }
  panel->SetImee(Q(model.imee));
  panel->SetKapital(Q(model.kapital));
  panel->SetJaile(Q(model.jaile));
  if (panel->T1() != Q(model.t1)) panel->SetT1(Q(model.t1));
  if (panel->T2() != Q(model.t2)) panel->SetT2(Q(model.t2));
  if (panel->T3() != Q(model.t3)) panel->SetT3(Q(model.t3));
  panel->SetMarks(MarksOf(*session_, p));
  view::TokenWidget* token = tokens_[p - 1];
  const Token& placed = ui.Igracx[p - 1];
  const QPoint at = TokenPoint(placed);
  if (token->pos() != at) token->move(at);
  if (token->isVisibleTo(this) != placed.visible) token->setVisible(placed.visible);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (rules_ != nullptr && (watched == rules_ || rules_->isAncestorOf(qobject_cast<QWidget*>(watched))) &&
      event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape || key->matches(QKeySequence::Close)) {
      rules_->close();
      return true;
    }
  }
  if (event->type() == QEvent::FocusIn) {
    for (int p = 1; p <= 4; ++p) {
      if (watched == imeId_[p]) Act(act::FocusNameBox{p});
    }
  }
  if (event->type() == QEvent::ShortcutOverride && IsGameKey(*static_cast<QKeyEvent*>(event))) {
    // Undo and redo are the game's, also while a text box has the focus: a box's own undo would
    // go round the game's record of what was typed.
    event->ignore();
    return true;
  }
  if (watched == cifra_ && event->type() == QEvent::KeyPress) {
    // Keys that type a character pass only as digits or backspace; the others keep their
    // usual editing effect, Ctrl+A's select-all among them whatever text it carries.
    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    const bool editing = (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
    if (!editing && !text.isEmpty() && text.at(0).isPrint() && AmountKeyFilter(text.at(0).unicode()) == 0) return true;
  }
  if (watched == homeLink_ && event->type() == QEvent::MouseButtonRelease) {
    OnHomePageLink();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// A move that has been set up starts 50 ms later, unless one is walking already.
void MainWindow::ScheduleMove() {
  if (walking_ || moveTimer_.isActive()) return;
  if (session_->MovePending()) moveTimer_.start(session_->MoveDelayMs());
}

void MainWindow::FirstTick() {
  if (!session_->MovePending()) return;  // New Game called it off
  walking_ = true;
  emit WalkStarted();
  session_->BeginWalk();
  RunFrame();
}

// What a frame of the walk can change: the tokens, the message line and the panels.
void MainWindow::MirrorFrame() {
  const Screen& ui = session_->Ui();
  view::ShowText(tekstPoruke_, ui.Tekst_poruke.text);
  QRegion moved;
  for (int p = 1; p <= 4; ++p) {
    panels_[p]->SetPanelEnabled(ui.Picture1[p].enabled);
    panels_[p]->SetKapital(Q(ui.Picture1[p].kapital));
    panels_[p]->SetMarks(MarksOf(*session_, p));  // money can change hands within a walk
    const Token& placed = ui.Igracx[p - 1];
    const QPoint at = TokenPoint(placed);
    view::TokenWidget* token = tokens_[p - 1];
    if (token->pos() == at) continue;
    moved += token->geometry();
    MoveWithoutRepaintRequest(*this, token, at);
    moved += token->geometry();
  }
  // Painted now, at the start of the frame, so that the rest of it is quiet and the next frame
  // starts on time.
  if (!moved.isEmpty()) repaint(moved);
}

void MainWindow::RunFrame() {
  const bool arrived = session_->WalkFrame();
  DrainEvents();
  MirrorFrame();
  story_->FollowFrame();
  if (!arrived) {
    FrameWait();
    return;
  }
  session_->FinishWalk();
  walking_ = false;
  AfterEvent();
  emit WalkEnded();
}

// The rest of the frame's 25 ms passes with the event loop running. The wait ends at the very
// reading where the stopwatch passes 25 ms since the frame began, an absolute moment, so that
// what the frame did before arming it costs nothing; a wait that ends early anyway is simply
// armed again.
void MainWindow::FrameWait() {
  if (!walking_) return;
  const double elapsed = session_->StopFrameStopwatch();
  const std::optional<std::int64_t> end = session_->FrameEndReading();
  // Without a stopwatch there is nothing to wait for: the frame runs at once.
  if (elapsed >= kWalkFrameMicroseconds || !end) {
    frameLengths_.push_back(elapsed);
    RunFrame();
    return;
  }
  // The window's stopwatch reads the steady clock (counter_), so its readings are moments on it.
  frameWait_.StartAt(*end);
}

}  // namespace zi::shell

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
#include <cmath>

#include "business/menu.h"
#include "engine/movement.h"
#include "model/setup.h"
#include "shell/main_window.h"
#include "shell/skin_button.h"
#include "shell/title_bar.h"
#include "view/board_surface.h"
#include "view/geometry.h"
#include "view/info_panels.h"
#include "view/pictures.h"
#include "view/player_panel.h"

namespace zi::shell {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

void SetShown(QWidget* w, const Control& c) {
  if (w->isVisibleTo(w->parentWidget()) != c.visible) w->setVisible(c.visible);
  if (w->isEnabled() != c.enabled) w->setEnabled(c.enabled);
}



void MirrorButton(SkinButton* w, const Button& b) {
  if (w->Caption() != Q(b.caption)) w->SetCaption(Q(b.caption));
  if (w->isVisibleTo(w->parentWidget()) != b.visible) w->setVisible(b.visible);
  if (w->SkinEnabled() != b.enabled || w->isEnabled() != b.enabled) w->SetSkinEnabled(b.enabled);
}

void MirrorOption(QRadioButton* w, const OptionButton& o) {
  SetShown(w, o);
  const QString caption = Q(o.caption);
  if (w->text() != caption) {
    w->setText(caption);
    w->setAccessibleName(caption);
  }
  if (w->isChecked() != o.value) w->setChecked(o.value);
}

void MirrorLineEdit(QLineEdit* w, const TextBox& t) {
  SetShown(w, t);
  const QString text = Q(t.text);
  if (w->text() != text) w->setText(text);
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
}

void MainWindow::DrainEvents() {
  // Copied first: painting steps never add events, but a beep must not run twice.
  std::vector<Event> events;
  events.swap(game_.events);
  bool repaint = false;
  for (const Event& e : events) {
    switch (e.kind) {
      case Event::Kind::Beep: QApplication::beep(); break;
      case Event::Kind::Message: break;
      case Event::Kind::PaintTitleBar: titleBar_->PaintTitleBar(); break;
      case Event::Kind::PrepareCentrePanel: board_->PrepareCentrePanel(); repaint = true; break;
      case Event::Kind::PaintBoardStrips: board_->PaintBoardStrips(game_.s.language); repaint = true; break;
      case Event::Kind::PaintOwnershipMarkers: board_->PaintOwnershipMarkers(game_.s); repaint = true; break;
      case Event::Kind::PaintBuildings: board_->PaintBuildings(game_.s, e.square); repaint = true; break;
    }
  }
  if (repaint) update();
}

void MainWindow::Mirror() {
  mirroring_ = true;
  const Screen& ui = game_.ui;
  const qreal dpr = devicePixelRatioF();
  SetShown(shape3_, ui.Shape3);
  MirrorButton(cmdNewGame_, ui.cmdNewGame);
  MirrorButton(cmdHelp_, ui.cmdHelp);
  MirrorButton(cmdRoll_, ui.cmdRoll);
  MirrorButton(cmdNext_, ui.cmdNext);
  MirrorButton(cmdStartGame_, ui.cmdStartGame);
  MirrorButton(zatvok_, ui.zatvok);
  MirrorButton(prihvati_, ui.Prihvati_p);
  SetShown(slikaTekuceg_, ui.Slika_tekuceg);
  view::ShowPicture(slikaTekuceg_, ui.Slika_tekuceg.picture, dpr);
  SetShown(imeTekuceg_, ui.Ime_tekuceg);
  view::ShowText(imeTekuceg_, ui.Ime_tekuceg.text);
  SetShown(prvaKocka_, ui.Prva_kocka);
  view::ShowPicture(prvaKocka_, ui.Prva_kocka.picture, dpr);
  SetShown(drugaKocka_, ui.Druga_kocka);
  view::ShowPicture(drugaKocka_, ui.Druga_kocka.picture, dpr);
  SetShown(poruke_, ui.Poruke);
  SetShown(tekstPoruke_, ui.Tekst_poruke);
  view::ShowText(tekstPoruke_, ui.Tekst_poruke.text);

  SetShown(picture3_, ui.Picture3);
  for (int n = 2; n <= 4; ++n) MirrorOption(odabir_[n], ui.Odabir[n]);
  if (combo1_->count() != static_cast<int>(ui.Combo1.items.size())) {
    combo1_->clear();
    for (const std::string& item : ui.Combo1.items) combo1_->addItem(Q(item));
  }
  if (combo1_->currentIndex() != ui.Combo1.listIndex) combo1_->setCurrentIndex(ui.Combo1.listIndex);
  if (pravila_->text() != Q(ui.pravila.caption)) {
    pravila_->setText(Q(ui.pravila.caption));
    pravila_->setAccessibleName(Q(ui.pravila.caption));
  }
  if (pravila_->isChecked() != ui.pravila.value) pravila_->setChecked(ui.pravila.value);
  view::ShowText(homeLink_, ui.lblvisitHomePage.text);
  for (int p = 1; p <= 4; ++p) {
    SetShown(slicica_[p], ui.Slicica[p]);
    view::ShowPicture(slicica_[p], ui.Slicica[p].picture, dpr);
    MirrorLineEdit(imeId_[p], ui.Ime_ID[p]);
  }
  SetShown(picHelp_, ui.picHelp);
  view::ShowText(lblHelp_, ui.lblHelp.text);

  SetShown(posao_, ui.Posao_podloga);
  view::ShowPicture(vlasnikP_, ui.Vlasnik_p.picture, dpr);
  view::ShowText(imeL_, ui.Ime_l.text);
  view::ShowText(label10_, ui.Label10.text);
  view::ShowText(gotovina_, ui.Gotovina_l.text);
  view::ShowText(label12_, ui.Label12.text);
  view::ShowText(dug_, ui.Dug_l.text);
  view::ShowText(odabirTerena_, ui.Odabir_terena.text);
  if (frame5_->title() != Q(ui.Frame5.text)) frame5_->setTitle(Q(ui.Frame5.text));
  view::ShowText(label13_, ui.Label13.text);
  for (int o = 1; o <= 6; ++o) MirrorOption(posaoOp_[o], ui.Posao_op[o]);
  MirrorLineEdit(cifra_, ui.Cifra);
  info_->Mirror(ui, dpr);

  for (int p = 1; p <= 4; ++p) {
    view::PlayerPanel* panel = panels_[p];
    const PlayerPanel& model = ui.Picture1[p];
    if (panel->isVisibleTo(this) != model.visible) panel->setVisible(model.visible);
    panel->SetPanelEnabled(model.enabled);
    if (panel->property("pic").toInt() != static_cast<int>(model.picture)) {
      panel->setProperty("pic", static_cast<int>(model.picture));
      panel->SetPicture(view::PicturePixmap(model.picture, dpr));
    }
    panel->SetImee(Q(model.imee));
    panel->SetKapital(Q(model.kapital));
    panel->SetJaile(Q(model.jaile));
    if (panel->T1() != Q(model.t1)) panel->SetT1(Q(model.t1));
    if (panel->T2() != Q(model.t2)) panel->SetT2(Q(model.t2));
    if (panel->T3() != Q(model.t3)) panel->SetT3(Q(model.t3));
    view::TokenWidget* token = tokens_[p - 1];
    const Token& placed = ui.Igracx[p - 1];
    const QPoint at = TokenPoint(placed);
    if (token->pos() != at) token->move(at);
    if (token->isVisibleTo(this) != placed.visible) token->setVisible(placed.visible);
  }
  for (int sq = 1; sq <= kSquareCount; ++sq) {
    if (flags_[sq] == nullptr) continue;
    const QString tip = Q(ui.Zastava[sq].toolTip);
    if (flags_[sq]->toolTip() != tip) {
      flags_[sq]->setToolTip(tip);
      flags_[sq]->setAccessibleName(tip.trimmed());
    }
  }
  mirroring_ = false;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    for (int p = 1; p <= 4; ++p) {
      if (watched == imeId_[p]) {
        NameBoxFocus(game_, p);
        AfterEvent();
      }
    }
  }
  if (watched == cifra_ && event->type() == QEvent::KeyPress) {
    // Keys that type a character pass only as digits or backspace; the others keep their
    // usual editing effect.
    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    if (!text.isEmpty() && text.at(0).isPrint() && FilterAmountKey(text.at(0).unicode()) == 0) return true;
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
  if (TokenMoving(game_) && game_.ui.Timer1.enabled) moveTimer_.start(game_.ui.Timer1.interval);
}

void MainWindow::FirstTick() {
  if (!TokenMoving(game_) || !game_.ui.Timer1.enabled) return;  // New Game called it off
  walking_ = true;
  BeginWalk(game_);
  RunFrame();
}

// What a frame of the walk can change: the tokens, the message line and the panels.
void MainWindow::MirrorFrame() {
  const Screen& ui = game_.ui;
  view::ShowText(tekstPoruke_, ui.Tekst_poruke.text);
  QRegion moved;
  for (int p = 1; p <= 4; ++p) {
    panels_[p]->SetPanelEnabled(ui.Picture1[p].enabled);
    panels_[p]->SetKapital(Q(ui.Picture1[p].kapital));
    const Token& placed = ui.Igracx[p - 1];
    const QPoint at = TokenPoint(placed);
    view::TokenWidget* token = tokens_[p - 1];
    if (token->pos() == at) continue;
    moved += token->geometry();
    token->move(at);
    moved += token->geometry();
  }
  // Painted now, at the start of the frame, so that the rest of it is quiet and the next frame
  // starts on time.
  if (!moved.isEmpty()) repaint(moved);
}

void MainWindow::RunFrame() {
  const bool arrived = WalkFrame(game_);
  DrainEvents();
  MirrorFrame();
  if (!arrived) {
    FrameWait();
    return;
  }
  FinishWalk(game_);
  walking_ = false;
  AfterEvent();
}

// The rest of the frame's 25 ms passes with the event loop running; a wait that ends early is
// simply started again for what is left.
void MainWindow::FrameWait() {
  if (!walking_) return;
  game_.frameTimer->StopTimer();
  const double elapsed = game_.frameTimer->TimeElapsed(1'000'000);
  if (elapsed >= kFrameMicroseconds) {
    frameLengths_.push_back(elapsed);
    RunFrame();
    return;
  }
  frameWait_.Start(static_cast<long long>(std::ceil(kFrameMicroseconds - elapsed)));
}

}  // namespace zi::shell

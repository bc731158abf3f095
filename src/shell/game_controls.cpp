/*
 * Builds the game's controls on the window's centre: the new-game, help, roll, next, buy and
 * build-again buttons, a picture, a name, two dice and the message line. Each control is bound to
 * its Screen field for mirroring, and each button click is turned into an action sent through the
 * host. During a walk MirrorFrame refreshes only the message text. SayStep shows a short note
 * under the message panel that hides itself after a few seconds.
 */
#include "shell/game_controls.h"

#include <QFontMetrics>

#include "shell/part_widgets.h"
#include "shell/skin_button.h"
#include "view/palette.h"
#include "view/pictures.h"
#include "view/screen_reader_text.h"

namespace zi::shell {

GameControls::GameControls(WindowHost& host) : host_(host) {
  QWidget* centre = &host.Centre();
  shape_ = new RoundedShape(centre, "Shape3", {90, 690, 2475, 2115}, view::PanelGrey(), view::OutlineGrey());
  newGame_ = MakeButton(centre, "cmdNewGame", {240, 840, 1095, 360});
  help_ = MakeButton(centre, "cmdHelp", {1440, 840, 975, 360});
  playerPicture_ = MakeImage(centre, "Slika_tekuceg", {465, 1395, 300, 300}, true);
  playerName_ = MakeLabel(centre, "Ime_tekuceg", {855, 1410, 1335, 255});
  firstDie_ = MakeImage(centre, "Prva_kocka", {825, 1815, 495, 495}, false);
  secondDie_ = MakeImage(centre, "Druga_kocka", {1425, 1815, 495, 495}, false);
  // The dice hang from the top of their places, leaving the room below them to the button.
  firstDie_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  secondDie_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  roll_ = MakeButton(centre, "cmdRoll", {360, 2295, 1935, 360});
  // cmdRoll and cmdNext share one rectangle; which of them shows is left to their Screen fields.
  next_ = MakeButton(centre, "cmdNext", {360, 2295, 1935, 360});
  messages_ = new RoundedShape(centre, "Poruke", {90, 3360, 7995, 600}, view::PanelGrey(), view::OutlineGrey());
  message_ = MakeBoxedLabel(centre, "Tekst_poruke", {240, 3540, 7695, 255}, view::LightGrey());
  const std::pair<SkinButton*, Action> buttons[] = {
      {newGame_, act::PressNewGame{}}, {help_, act::PressHelp{}}, {roll_, act::PressRoll{}}, {next_, act::PressNext{}}};
  for (const auto& [button, action] : buttons) {
    // Each lambda holds its own copy of the action, so the click still sends it after the local
    // array is gone.
    QObject::connect(button, &SkinButton::Click, this, [this, action = action] { host_.Act(action); });
  }
  // The two never stand together: the purchase waits for a closed menu, building again for
  // an open one.
  buy_ = MakeButton(centre, "cmdBuy", {90, 2880, 2475, 390});
  buildAgain_ = MakeButton(centre, "cmdBuildAgain", {90, 2880, 3900, 390});
  for (SkinButton* button : {buy_, buildAgain_}) {
    // The menu's own clicks, one after another: recorded as the menu records them.
    QObject::connect(button, &SkinButton::Click, this, [this] {
      // One click sends every action in OneClickActions through Act in turn, so each is handled
      // and recorded separately.
      for (const Action& action : host_.Running().OneClickActions()) host_.Act(action);
    });
  }
  bindings_ = {
      Bind(shape_, &Screen::Shape3),          Bind(newGame_, &Screen::cmdNewGame),
      Bind(help_, &Screen::cmdHelp),          Bind(roll_, &Screen::cmdRoll),
      Bind(next_, &Screen::cmdNext),          Bind(playerPicture_, &Screen::Slika_tekuceg, true),
      BindShown(playerName_, &Screen::Ime_tekuceg), Bind(firstDie_, &Screen::Prva_kocka, true),
      Bind(secondDie_, &Screen::Druga_kocka, true), Bind(messages_, &Screen::Poruke),
      BindShown(message_, &Screen::Tekst_poruke), Bind(buy_, &Screen::cmdBuy),
      Bind(buildAgain_, &Screen::cmdBuildAgain),
  };
}

// Only the message text can change within a frame of a walk; the other controls keep what the last
// full mirror gave them.
void GameControls::MirrorFrame(const Screen& ui) { view::ShowText(message_, ui.Tekst_poruke.text); }

void GameControls::SayStep(const QString& said) {
  // The note and its timer are made on the first call only. The timer then hides the note 3000 ms
  // after its latest start.
  if (stepNote_ == nullptr) {
    stepNote_ = new QLabel(&host_.Centre());
    stepNote_->setObjectName("stepNote");
    stepNote_->setAttribute(Qt::WA_TransparentForMouseEvents);
    stepNote_->setFont(view::GameFont(view::FontKind::Tahoma));
    stepNote_->setStyleSheet(
        QStringLiteral("QLabel { background: #FFF8D8; color: %1; border: 1px solid #8A7A40; border-radius: 4px;"
                       " padding: 4px 9px 3px 9px; }")
            .arg(view::PanelInk().name()));
    stepNoteTimer_.setSingleShot(true);
    stepNoteTimer_.setInterval(3000);
    QObject::connect(&stepNoteTimer_, &QTimer::timeout, stepNote_, &QWidget::hide);
  }
  // An empty step hides the note at once and leaves the timer as it was.
  if (said.isEmpty()) {
    stepNote_->hide();
    return;
  }
  // Centred under the message line, in the free band above the panels below it; never wider
  // than the line itself, a long step cut short with an ellipsis.
  const QRect line = messages_->geometry();
  const QFontMetrics metrics(stepNote_->font());
  // The text is cut to 58 px less than the message panel's width, leaving room for the note's
  // padding. For example, an 800 px panel gives most = 760 and text of at most 742 px.
  const int most = line.width() - 40;
  const QString shown = metrics.elidedText(said, Qt::ElideRight, most - 18);
  stepNote_->setText(shown);
  stepNote_->setToolTip(said);
  const QSize size = stepNote_->sizeHint();
  // The note is centred across the message panel, with its top 8 px below the panel's bottom edge.
  stepNote_->setGeometry(line.left() + (line.width() - size.width()) / 2, line.bottom() + 8, size.width(), size.height());
  stepNote_->raise();
  stepNote_->show();
  view::SetAccessibleName(stepNote_, said);
  // Restarting the timer gives each new step a full three seconds before the note hides.
  stepNoteTimer_.start();
}

}  // namespace zi::shell

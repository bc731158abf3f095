#include "shell/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>

#include "shell/board_pieces.h"
#include "shell/game_controls.h"
#include "shell/game_menu.h"
#include "shell/help_panel.h"
#include "shell/kept_game.h"
#include "shell/journal_file.h"
#include "shell/part_widgets.h"
#include "shell/player_menu.h"
#include "shell/setup_panel.h"
#include "shell/size_choice.h"
#include "shell/sound_cues.h"
#include "shell/sound_player.h"
#include "shell/story_views.h"
#include "shell/title_bar.h"
#include "shell/walk_pacer.h"
#include "view/board_surface.h"
#include "view/first_frame.h"
#include "view/palette.h"
#include "view/pictures.h"

namespace zi::shell {

using view::FromBgr;
using view::FromTwips;

MainWindow::MainWindow(SettingsStore& settings, LocaleInfo& locale, std::unique_ptr<platform::WalkClock> clock)
    : MainWindow(settings, locale, std::move(clock), std::make_unique<ModuleSoundPort>()) {}

MainWindow::MainWindow(SettingsStore& settings, LocaleInfo& locale, std::unique_ptr<platform::WalkClock> clock,
                       std::unique_ptr<SoundPort> sound)
    : settings_(settings),
      locale_(locale),
      clock_(clock ? std::move(clock) : platform::MakeWalkClock()),
      session_(std::make_unique<Session>(settings, locale, clock_->Counter())),
      soundPort_(std::move(sound)) {
  setObjectName("frmZembaron");
  // Tool tips speak in the game's own letters, as everything else on the board does.
  QToolTip::setFont(view::GameFont(view::FontKind::Tahoma));
  board_ = std::make_unique<view::BoardSurface>(QSize(kClient, kClient), devicePixelRatioF());
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  // Never smaller than the board; larger only for a moment, until the size that fits is chosen.
  setMinimumSize(kOuter, kOuter);
  resize(kOuter, kOuter);
  Fill(this, view::LightGrey());
  // Options the menu does not offer stay readable, greyed, on the grey panels: 3.4 : 1 on
  // them, still plainly lighter than the black of what is offered.
  QPalette greyed = palette();
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    greyed.setColor(QPalette::Disabled, role, view::GreyedInk());
  }
  setPalette(greyed);
  setFont(view::GameFont(view::FontKind::ComicBold));
  // Drawn from their pictures once the first frame is up, which shows neither.
  view::AfterFirstFrame(*this, [this] {
    setCursor(QCursor(view::RenderSvgPixmap(":/assets/pointer.svg", 32, 32, devicePixelRatioF()), 1, 1));
    setWindowIcon(QIcon(view::RenderSvgPixmap(":/assets/icon.svg", 32, 32, 1)));
  });
  BuildFrame();
  BuildParts();
}

MainWindow::~MainWindow() {
  for (SessionListener* listener : listeners_) session_->RemoveListener(*listener);
}

void MainWindow::BuildFrame() {
  centre_ = new QWidget(this);
  centre_->setObjectName("Podloga");
  centre_->setGeometry(QRect(FromTwips(QPoint(1021, 1006)) + QPoint(kBorder, kBorder), QSize(547, 547)));
  Fill(centre_, Qt::white);
  titleBar_ = new TitleBar(centre_);
  titleBar_->move(0, 0);
  connect(titleBar_, &TitleBar::MinimiseClicked, this, &QWidget::showMinimized);
  connect(titleBar_, &TitleBar::CloseClicked, this, [] { QApplication::exit(0); });
  connect(titleBar_, &TitleBar::DoubleClicked, this, [this] { size_->ToggleLargest(); });
}

void MainWindow::BuildParts() {
  WindowHost& host = *this;
  controls_ = std::make_unique<GameControls>(host);
  setup_ = std::make_unique<SetupPanel>(host);
  help_ = std::make_unique<HelpPanel>(host);
  playerMenu_ = std::make_unique<PlayerMenu>(host);
  pieces_ = std::make_unique<BoardPieces>(host);
  pacer_ = std::make_unique<WalkPacer>(host, *clock_, [this] { ShowWalkFrame(); }, [this] { AfterEvent(); });
  connect(pacer_.get(), &WalkPacer::WalkStarted, this, &MainWindow::WalkStarted);
  connect(pacer_.get(), &WalkPacer::WalkEnded, this, &MainWindow::WalkEnded);
  kept_ = std::make_unique<KeptGame>(host, settings_);
  size_ = std::make_unique<SizeChoice>(host, settings_, kOuter, [this](int percent) { emit SizeChosen(percent); });
  story_ = std::make_unique<StoryViews>(this, settings_, centre_, std::vector<QWidget*>{help_->Panel(), playerMenu_->Panel()},
                                        *session_);
  menu_ = std::make_unique<shell::GameMenu>(host, *kept_, *story_, *size_, *titleBar_);
  sound_ = std::make_unique<SoundCues>(host, settings_, *soundPort_);
  sound_->AddToMenu(*menu_->Menu());
  connect(pacer_.get(), &WalkPacer::WalkStarted, sound_.get(), [this] { sound_->WalkStarted(); });
  mirrored_ = {controls_.get(), setup_.get(), help_.get(), playerMenu_.get(), pieces_.get(), menu_.get()};
}

void MainWindow::Act(const Action& action) {
  // A refused click changes nothing: the window shows the control as the rules have it.
  session_->Apply(action);
  AfterEvent();
}

void MainWindow::Listen(SessionListener& listener) {
  listeners_.push_back(&listener);
  session_->AddListener(listener);
}

std::unique_ptr<Session> MainWindow::FreshGame() {
  auto fresh = std::make_unique<Session>(settings_, locale_, clock_->Counter());
  fresh->StartUp(seed_);
  fresh->ShowWindow();
  // What its start-up asked for is the running game's business; the load paints it all anew.
  fresh->TakeEvents();
  return fresh;
}

void MainWindow::ReplaceGame(std::unique_ptr<Session> game) {
  pacer_->Stop();
  story_->Replace(*game);  // while the session it leaves still exists
  for (SessionListener* listener : listeners_) {
    session_->RemoveListener(*listener);
    game->AddListener(*listener);
  }
  session_ = std::move(game);
  AfterEvent();
}

bool MainWindow::Busy() const { return pacer_->Busy() || session_->State().moving; }

QPoint MainWindow::Placement(const QRect& available, const QSize& outer) {
  // Centred across and 390 twips above the middle, in pixels of the whole screen ...
  QPoint at((available.width() - outer.width()) / 2 + available.x(),
            (available.height() - outer.height()) / 2 - 26 + available.y());
  // ... but never off the available area, where the title bar could no longer be grabbed.
  at.setX(std::max(available.left(), std::min(at.x(), available.right() + 1 - outer.width())));
  at.setY(std::max(available.top(), std::min(at.y(), available.bottom() + 1 - outer.height())));
  return at;
}

void MainWindow::StartUp(std::uint64_t seed) {
  seed_ = seed;
  session_->StartUp(seed);
  AfterEvent();
  if (const QScreen* screen = this->screen()) move(Placement(screen->availableGeometry(), size()));
  session_->ShowWindow();
  Mirror();
  kept_->Resume();
  show();
  story_->StartUp();
}

void MainWindow::AfterEvent() {
  DrainEvents();
  Mirror();
  pacer_->Schedule();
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

void MainWindow::Mirror() {
  const Screen& ui = session_->Ui();
  for (WindowPart* part : mirrored_) part->Mirror(ui);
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

void MainWindow::ShowWalkFrame() {
  DrainEvents();
  const Screen& ui = session_->Ui();
  controls_->MirrorFrame(ui);
  pieces_->MirrorFrame(ui);
  story_->FollowFrame();
  sound_->WalkFrame();
}

void MainWindow::Undo() {
  if (session_->Undo()) {
    SayStep(true);
  } else if (!session_->ReplayFault().empty()) {
    qWarning("Zembaron INT: %s", session_->ReplayFault().c_str());
  }
  AfterEvent();
}

void MainWindow::Redo() {
  if (session_->Redo()) {
    SayStep(false);
  } else if (!session_->ReplayFault().empty()) {
    qWarning("Zembaron INT: %s", session_->ReplayFault().c_str());
  }
  AfterEvent();
}

void MainWindow::SayStep(bool undone) { controls_->SayStep(Q(session_->StepSaid(undone)).trimmed()); }

void MainWindow::KeepJournal(std::unique_ptr<JournalFile> journal) { kept_->Keep(std::move(journal)); }
bool MainWindow::Resumed() const { return kept_->Resumed(); }
void MainWindow::ResumeInAnyPhase() { kept_->ResumeInAnyPhase(); }
std::optional<QString> MainWindow::OpenGame(const QString& path) { return kept_->Open(path); }
std::optional<QString> MainWindow::SaveCopy(const QString& path) { return kept_->SaveCopy(path); }
void MainWindow::ShowGameMenuUnderKnob() { menu_->ShowUnderKnob(); }
QMenu* MainWindow::GameMenu() { return menu_->Menu(); }
void MainWindow::RecordFrameLengths() { pacer_->RecordFrameLengths(); }
const std::vector<double>& MainWindow::FrameLengths() const { return pacer_->FrameLengths(); }
bool MainWindow::Walking() const { return pacer_->Walking(); }
int MainWindow::SizePercent() const { return size_->Percent(); }
void MainWindow::ChooseSize(int percent) { size_->Choose(percent); }
void MainWindow::ShowRules() { menu_->ShowRules(); }
void MainWindow::ShowAbout() { menu_->ShowAbout(); }

void MainWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(QPoint(kBorder, kBorder), board_->Surface());
  // The fixed single-line border, only when the repaint reaches it: stroking it, even clipped
  // away, cost a token's step as much again as the rest of its repaint.
  if (rect().adjusted(kBorder, kBorder, -kBorder, -kBorder).contains(event->region().boundingRect())) return;
  painter.setPen(QPen(view::OutlineGrey(), 1));
  painter.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
  painter.setPen(QPen(FromBgr(0xFFFFFF), 1));
  painter.drawRect(QRectF(1.5, 1.5, width() - 3, height() - 3));
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // A close request ends the program at once, also in the middle of a walk.
  event->accept();
  QApplication::exit(0);
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
  menu_->PopUp(event->globalPos());
  event->accept();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (size_) size_->Resized(event);
}

}  // namespace zi::shell

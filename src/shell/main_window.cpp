#include "shell/main_window.h"

#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <QWindow>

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
#include "shell/window_size.h"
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
  // First, so that everything is drawn at the size that fits the screen from the start.
  WindowHost& host = *this;
  size_ = std::make_unique<SizeChoice>(
      host, settings_, kOuter, [this](double percent) { DrawAtNewSize(percent); },
      [this](int percent) { emit SizeChosen(percent); });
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
    DrawPointer();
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
  story_ = std::make_unique<StoryViews>(this, kOuter, kBorder, settings_, centre_,
                                        std::vector<QWidget*>{help_->Panel(), playerMenu_->Panel()}, *session_);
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

QSize MainWindow::BesideBoard() const { return story_ ? story_->LogRoom() : QSize(0, 0); }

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
  story_->ReserveRoom();
  if (const QScreen* screen = this->screen()) move(Placement(screen->availableGeometry(), size()));
  session_->ShowWindow();
  Mirror();
  kept_->Resume();
  show();
  size_->FollowScreen();
  story_->StartUp();
}

void MainWindow::DrawPointer() {
  setCursor(QCursor(view::RenderSvgPixmap(":/assets/pointer.svg", 32, 32, devicePixelRatioF()), 1, 1));
}

namespace {

// `rect` moved as little as it takes to lie inside `available`, where it fits.
QRect KeptInside(QRect rect, const QRect& available) {
  rect.moveLeft(std::max(available.left(), std::min(rect.left(), available.right() + 1 - rect.width())));
  rect.moveTop(std::max(available.top(), std::min(rect.top(), available.bottom() + 1 - rect.height())));
  return rect;
}

}  // namespace

// The same window, drawn at a new size: Qt's scale changes for the whole program, every window
// keeps its layout in its own pixels, and what was drawn at the old ratio of device pixels is
// drawn again. Nothing of the game is built anew: its undo and redo, the dice an undo left, a
// player's menu with what is typed in it all stay as they are.
void MainWindow::DrawAtNewSize(double percent) {
  const QScreen* screen = this->screen();
  const QRect before = screen != nullptr ? screen->availableGeometry() : QRect();
  const QPointF corner = QPointF(geometry().topLeft() - before.topLeft());
  const qreal oldRatio = devicePixelRatioF();
  setMinimumSize(0, 0);  // so that the window system is told the new least size in its own pixels
  DrawAtSize(percent);
  board_->Redraw(devicePixelRatioF());
  titleBar_->Redraw();
  pieces_->Redraw(session_->Ui());
  if (!cursor().pixmap().isNull()) DrawPointer();
  Mirror();
  // Grown or shrunk from its top left corner, as a window resized by its corner, and kept on
  // the screen.
  QRect placed(QPoint(), QSize(kOuter, kOuter) + BesideBoard());
  if (screen != nullptr) {
    placed.moveTopLeft((screen->availableGeometry().topLeft() + corner * oldRatio / devicePixelRatioF()).toPoint());
    placed = KeptInside(placed, screen->availableGeometry());
  }
  windowHandle()->setGeometry(placed);
  setMinimumSize(kOuter, kOuter);
  // Every window (the log, an open dialog, this one) keeps its layout at the new scale, and its
  // pixels behind the screen are made as many as the new scale gives it: Qt itself makes them
  // anew only for a new size in the window's own pixels.
  for (QWidget* other : QApplication::topLevelWidgets()) {
    if (!other->isVisible() || other->windowHandle() == nullptr || other->windowType() == Qt::Popup) continue;
    if (other != this) other->windowHandle()->setGeometry(other->geometry());
    if (QBackingStore* store = other->backingStore()) store->resize(other->size());
  }
  // The screen holds more or less of the window now: the log may go beside the board or below.
  if (story_) story_->FitLog();
  RepaintAll();
}

// Qt repaints a window's widgets after a new ratio only where it is told to.
void MainWindow::RepaintAll() {
  update();
  for (QWidget* child : findChildren<QWidget*>()) child->update();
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
  // window's own widgets are looked at: a dialog has its own focus.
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

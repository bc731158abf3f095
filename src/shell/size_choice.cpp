/*
 * Keeps two sizes: the player's stored choice (`choice_`) and the size drawn now (`percent_`),
 * which is smaller when the screen's free area cannot hold the choice. Menu items, zoom keys,
 * `ToggleLargest` and `FitToRoom` all end in `Choose`, which stores the new step, draws at the
 * fitted size through `draw_` and then tells `chosen_`. Two single-shot timers defer work:
 * `settle_` waits for outside resizes to end before `FitToRoom` runs, and `refit_` redraws after
 * screen changes, retrying while the host is busy. `FollowScreen` must come once the window has a
 * native handle, and `drawing_` keeps a redraw's own screen signals from queuing a refit.
 */
#include "shell/size_choice.h"

#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QWindow>
#include <algorithm>

#include "shell/part_widgets.h"
#include "shell/window_size.h"

namespace zi::shell {

SizeChoice::SizeChoice(WindowHost& host, SettingsStore& settings, int outer, std::function<void(double)> draw,
                       std::function<void(int)> chosen)
    : host_(host),
      settings_(settings),
      outer_(outer),
      draw_(std::move(draw)),
      chosen_(std::move(chosen)),
      choice_(StoredChoice(settings)) {
  // One resize step in 300 ms restarts the wait, so only the last size of a drag is fitted.
  settle_.setSingleShot(true);
  settle_.setInterval(300);
  QObject::connect(&settle_, &QTimer::timeout, this, &SizeChoice::FitToRoom);
  // Screens tell of a change in several signals at once, and a token's walk is not disturbed.
  refit_.setSingleShot(true);
  refit_.setInterval(100);
  QObject::connect(&refit_, &QTimer::timeout, this, [this] {
    // While the host is busy the timer restarts, so the refit waits until the walk ends.
    if (host_.Busy()) {
      refit_.start();
      return;
    }
    // Nothing is drawn when the fitted size equals the one drawn now.
    if (const double fitted = Fitted(); fitted != percent_) Draw(fitted);
  });
  // From the scale the program started with, whatever an earlier window of it was drawn at.
  DrawAtSize(100);
  // The fit is worked out from the 100 % drawing and then drawn, without storing anything or
  // telling `chosen_`.
  percent_ = Fitted();
  DrawAtSize(percent_);
}

// Rounds half up: 87.5 gives 88.
int SizeChoice::Percent() const { return static_cast<int>(percent_ + 0.5); }

double SizeChoice::Fitted() const {
  const QScreen* screen = host_.Window().screen();
  // With no stored choice, the largest step is asked for, so the window takes the largest that
  // fits.
  const int chosen = choice_.value_or(kSizeSteps.back());
  if (screen == nullptr) return std::min<double>(percent_, chosen);
  const QRect free = screen->availableGeometry();
  // The board is square, so only the shorter side of the free area limits it.
  return FittedSize(chosen, std::min(free.width(), free.height()), outer_, percent_, screen->devicePixelRatio());
}

void SizeChoice::BuildMenu(QMenu& menu) {
  menu_ = menu.addMenu(QString());
  menu_->setObjectName("menuSize");
  auto* group = new QActionGroup(menu_);
  for (const int step : kSizeSteps) {
    // Items are pushed in the order of `kSizeSteps`, and `RefreshMenu` pairs them by that index.
    QAction* item = menu_->addAction(QString(), this, [this, step] { Choose(step); });
    item->setObjectName(QStringLiteral("menuSize%1").arg(step));
    item->setCheckable(true);
    item->setActionGroup(group);
    items_.push_back(item);
  }
  // Larger and smaller by a step, as in other programs that zoom; Ctrl+0 back to 100 %.
  QWidget* window = &host_.Window();
  for (const QKeySequence& larger : {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)}) {
    QObject::connect(new QShortcut(larger, window), &QShortcut::activated, this, [this] { StepBy(+1); });
  }
  QObject::connect(new QShortcut(QKeySequence(QKeySequence::ZoomOut), window), &QShortcut::activated, this,
                   [this] { StepBy(-1); });
  QObject::connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), window), &QShortcut::activated, this,
                   [this] { Choose(kSizeSteps.front()); });
}

// The next step above or below the size drawn now; a size whose window would not fit the screen
// is refused: its title bar could end up out of reach.
void SizeChoice::StepBy(int direction) {
  std::optional<int> next;
  for (const int step : kSizeSteps) {
    // Larger takes the first step above the drawn size; smaller takes the last step below it.
    if (direction > 0 && step > percent_ && !next) next = step;
    if (direction < 0 && step < percent_) next = step;
  }
  // Larger is refused when no step lies that way, when it would not fit the screen, or when even
  // the smallest step does not fit.
  if (!next || (direction > 0 && (*next > LargestOnScreen() || Fitted() < kSizeSteps.front()))) {
    QApplication::beep();
    return;
  }
  Choose(*next);
}

int SizeChoice::LargestOnScreen() const {
  const QScreen* screen = host_.Window().screen();
  if (screen == nullptr) return kSizeSteps.back();
  const QRect free = screen->availableGeometry();
  return LargestFittingSize(std::min(free.width(), free.height()), outer_, Percent());
}

void SizeChoice::RefreshMenu(Language language) {
  menu_->setTitle(Q(Tr(Text::MenuSize, language)));
  const int largest = LargestOnScreen();
  for (std::size_t i = 0; i < items_.size(); ++i) {
    items_[i]->setText(Q(Format(Text::MenuSizeStep, language, {{"percent", std::to_string(kSizeSteps[i])}})));
    // Below 100 %, where a desktop's own scale leaves no room, the smallest step is the one drawn.
    items_[i]->setChecked(kSizeSteps[i] == std::max<double>(percent_, kSizeSteps.front()));
    // Steps that would not fit the screen are greyed out.
    items_[i]->setEnabled(kSizeSteps[i] <= largest);
  }
  menu_->setEnabled(!host_.Busy());
}

void SizeChoice::Choose(int percent) {
  // A value that is not a step is ignored without a beep.
  if (!IsSizeStep(percent)) return;
  if (host_.Busy()) {
    QApplication::beep();
    return;
  }
  const bool same = choice_ == percent;
  if (!same) StoreSize(settings_, percent);
  choice_ = percent;
  // An unchanged drawn size can still leave an outside-resized window, which is set back to
  // `Whole()`.
  if (const double fitted = Fitted(); fitted != percent_) {
    Draw(fitted);
  } else if (QWidget& window = host_.Window(); window.size() != Whole()) {
    window.resize(Whole());
  }
  // `chosen_` hears only of a new choice, after it is drawn.
  if (!same) chosen_(percent);
}

void SizeChoice::Draw(double percent) {
  percent_ = percent;
  // While `draw_` runs, `Refit` ignores the screen signals the redraw sets off.
  drawing_ = true;
  draw_(percent);
  drawing_ = false;
}

void SizeChoice::FollowScreen() {
  QWindow* window = host_.Window().windowHandle();
  if (window == nullptr) return;
  QObject::connect(window, &QWindow::screenChanged, this, [this](QScreen* screen) {
    WatchScreen(screen);
    Refit();
  });
  WatchScreen(window->screen());
  Refit();
}

void SizeChoice::WatchScreen(QScreen* screen) {
  // The old screen's connections are dropped, so only the window's present screen triggers refits.
  for (const QMetaObject::Connection& watch : screenWatch_) QObject::disconnect(watch);
  screenWatch_.clear();
  if (screen == nullptr) return;
  screenWatch_.push_back(QObject::connect(screen, &QScreen::availableGeometryChanged, this, &SizeChoice::Refit));
  screenWatch_.push_back(QObject::connect(screen, &QScreen::geometryChanged, this, &SizeChoice::Refit));
  screenWatch_.push_back(QObject::connect(screen, &QScreen::logicalDotsPerInchChanged, this, &SizeChoice::Refit));
}

void SizeChoice::Refit() {
  if (!drawing_) refit_.start();
}

void SizeChoice::Resized(QResizeEvent* event) {
  // A resize to exactly `Whole()` is taken as the frame's own and needs no fitting.
  if (event->size() != Whole()) settle_.start();
}

void SizeChoice::FitToRoom() {
  QWidget& window = host_.Window();
  if (window.size() == Whole()) return;
  if (host_.Busy()) {
    settle_.start();  // after the walk
    return;
  }
  const QSize board = window.size() - host_.BesideBoard();
  const int room = std::min(board.width(), board.height());
  const int fitting = LargestFittingSize(room, outer_, Percent());
  // A maximised or full-screen window would not take the resize, so its state is cleared first.
  if (window.isMaximized() || window.isFullScreen()) window.setWindowState(Qt::WindowNoState);
  Choose(fitting);
  if (window.size() != Whole()) window.resize(Whole());
}

// The board's square, and the room the window holds beside it.
QSize SizeChoice::Whole() const { return QSize(outer_, outer_) + host_.BesideBoard(); }

void SizeChoice::ToggleLargest() {
  const int largest = LargestOnScreen();
  // For example, drawn at 100 with 150 fitting, this goes to 150; from 150, it goes back to the
  // smallest step.
  Choose(percent_ < largest ? largest : kSizeSteps.front());
}

}  // namespace zi::shell

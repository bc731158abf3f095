#include "shell/size_choice.h"

#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <algorithm>

#include "shell/part_widgets.h"
#include "shell/window_size.h"

namespace zi::shell {

SizeChoice::SizeChoice(WindowHost& host, SettingsStore& settings, int outer, std::function<void(int)> chosen)
    : host_(host), settings_(settings), outer_(outer), chosen_(std::move(chosen)), percent_(StoredSize(settings)) {
  settle_.setSingleShot(true);
  settle_.setInterval(300);
  QObject::connect(&settle_, &QTimer::timeout, this, &SizeChoice::FitToRoom);
}

void SizeChoice::BuildMenu(QMenu& menu) {
  menu_ = menu.addMenu(QString());
  menu_->setObjectName("menuSize");
  auto* group = new QActionGroup(menu_);
  for (const int step : kSizeSteps) {
    QAction* item = menu_->addAction(QString(), this, [this, step] { Choose(step); });
    item->setObjectName(QStringLiteral("menuSize%1").arg(step));
    item->setCheckable(true);
    item->setActionGroup(group);
    items_.push_back(item);
  }
  // Larger and smaller by a step, as in other programs that zoom; Ctrl+0 back to 100 %.
  const auto by = [this](int direction) {
    const auto at = std::find(kSizeSteps.begin(), kSizeSteps.end(), percent_);
    const auto index = static_cast<int>(at - kSizeSteps.begin()) + direction;
    if (index < 0 || index >= static_cast<int>(kSizeSteps.size()) ||
        kSizeSteps[static_cast<std::size_t>(index)] > LargestOnScreen()) {
      QApplication::beep();
      return;
    }
    Choose(kSizeSteps[static_cast<std::size_t>(index)]);
  };
  QWidget* window = &host_.Window();
  for (const QKeySequence& larger : {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)}) {
    QObject::connect(new QShortcut(larger, window), &QShortcut::activated, this, [by] { by(+1); });
  }
  QObject::connect(new QShortcut(QKeySequence(QKeySequence::ZoomOut), window), &QShortcut::activated, this,
                   [by] { by(-1); });
  QObject::connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), window), &QShortcut::activated, this,
                   [this] { Choose(kSizeSteps.front()); });
}

// A size whose window would not fit the screen is not offered: its title bar could end up out
// of reach.
int SizeChoice::LargestOnScreen() const {
  const QScreen* screen = host_.Window().screen();
  if (screen == nullptr) return kSizeSteps.back();
  const QRect free = screen->availableGeometry();
  return std::max(percent_, LargestFittingSize(std::min(free.width(), free.height()), outer_, percent_));
}

void SizeChoice::RefreshMenu(Language language) {
  menu_->setTitle(Q(Tr(Text::MenuSize, language)));
  const int largest = LargestOnScreen();
  for (std::size_t i = 0; i < items_.size(); ++i) {
    items_[i]->setText(Q(Format(Text::MenuSizeStep, language, {{"percent", std::to_string(kSizeSteps[i])}})));
    items_[i]->setChecked(kSizeSteps[i] == percent_);
    items_[i]->setEnabled(kSizeSteps[i] <= largest);
  }
  menu_->setEnabled(!host_.Busy());
}

void SizeChoice::Choose(int percent) {
  if (!IsSizeStep(percent)) return;
  if (host_.Busy()) {
    QApplication::beep();
    return;
  }
  QWidget& window = host_.Window();
  if (percent == percent_) {
    if (window.size() != Whole()) window.resize(Whole());
    return;
  }
  StoreSize(settings_, percent);
  chosen_(percent);
}

void SizeChoice::Resized(QResizeEvent* event) {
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
  const int fitting = LargestFittingSize(room, outer_, percent_);
  if (window.isMaximized() || window.isFullScreen()) window.setWindowState(Qt::WindowNoState);
  if (fitting == percent_) {
    window.resize(Whole());
    return;
  }
  Choose(fitting);
}

// The board's square, and the room the window holds beside it.
QSize SizeChoice::Whole() const { return QSize(outer_, outer_) + host_.BesideBoard(); }

void SizeChoice::ToggleLargest() {
  const int largest = LargestOnScreen();
  Choose(percent_ < largest ? largest : kSizeSteps.front());
}

}  // namespace zi::shell

// The window's size, and the rules of play and the about box of the game menu.
#include <QActionGroup>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QAbstractButton>
#include <algorithm>
#include <QVBoxLayout>

#include "shell/main_window.h"
#include "shell/window_size.h"
#include "view/geometry.h"

namespace zi::shell {
namespace {

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

}  // namespace

void MainWindow::BuildSizeMenu() {
  sizeMenu_ = menu_->addMenu(QString());
  sizeMenu_->setObjectName("menuSize");
  auto* group = new QActionGroup(sizeMenu_);
  for (const int step : kSizeSteps) {
    QAction* item = sizeMenu_->addAction(QString(), this, [this, step] { ChooseSize(step); });
    item->setObjectName(QStringLiteral("menuSize%1").arg(step));
    item->setCheckable(true);
    item->setActionGroup(group);
    sizeItems_.push_back(item);
  }
  // Larger and smaller by a step, as in other programs that zoom; Ctrl+0 back to 100 %.
  const auto by = [this](int direction) {
    const auto at = std::find(kSizeSteps.begin(), kSizeSteps.end(), sizePercent_);
    const auto index = static_cast<int>(at - kSizeSteps.begin()) + direction;
    if (index < 0 || index >= static_cast<int>(kSizeSteps.size()) ||
        kSizeSteps[static_cast<std::size_t>(index)] > LargestOnScreen()) {
      QApplication::beep();
      return;
    }
    ChooseSize(kSizeSteps[static_cast<std::size_t>(index)]);
  };
  for (const QKeySequence& larger : {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)}) {
    connect(new QShortcut(larger, this), &QShortcut::activated, this, [by] { by(+1); });
  }
  connect(new QShortcut(QKeySequence(QKeySequence::ZoomOut), this), &QShortcut::activated, this, [by] { by(-1); });
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), this), &QShortcut::activated, this,
          [this] { ChooseSize(kSizeSteps.front()); });
}

// A size whose window would not fit the screen is not offered: its title bar could end up out
// of reach.
int MainWindow::LargestOnScreen() const {
  const QScreen* screen = this->screen();
  if (screen == nullptr) return kSizeSteps.back();
  const QRect free = screen->availableGeometry();
  return std::max(sizePercent_, LargestFittingSize(std::min(free.width(), free.height()), kOuter, sizePercent_));
}

void MainWindow::RefreshSizeMenu(Language language) {
  sizeMenu_->setTitle(Q(Tr(Text::MenuSize, language)));
  const int largest = LargestOnScreen();
  for (std::size_t i = 0; i < sizeItems_.size(); ++i) {
    sizeItems_[i]->setText(Q(Format(Text::MenuSizeStep, language, {{"percent", std::to_string(kSizeSteps[i])}})));
    sizeItems_[i]->setChecked(kSizeSteps[i] == sizePercent_);
    sizeItems_[i]->setEnabled(kSizeSteps[i] <= largest);
  }
  sizeMenu_->setEnabled(!Busy());
}

void MainWindow::ChooseSize(int percent) {
  if (!IsSizeStep(percent)) return;
  if (Busy()) {
    QApplication::beep();
    return;
  }
  if (percent == sizePercent_) {
    if (size() != QSize(kOuter, kOuter)) resize(kOuter, kOuter);
    return;
  }
  StoreSize(settings_, percent);
  emit SizeChosen(percent);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (event->size() != QSize(kOuter, kOuter)) resizeSettle_.start();
}

void MainWindow::FitSizeToRoom() {
  if (size() == QSize(kOuter, kOuter)) return;
  if (Busy()) {
    resizeSettle_.start();  // after the walk
    return;
  }
  const int room = std::min(width(), height());
  const int fitting = LargestFittingSize(room, kOuter, sizePercent_);
  if (isMaximized() || isFullScreen()) setWindowState(Qt::WindowNoState);
  if (fitting == sizePercent_) {
    resize(kOuter, kOuter);
    return;
  }
  ChooseSize(fitting);
}

void MainWindow::ToggleLargestSize() {
  const int largest = LargestOnScreen();
  ChooseSize(sizePercent_ < largest ? largest : kSizeSteps.front());
}

void MainWindow::ShowRules() {
  const Language language = session_->State().language;
  if (rules_ == nullptr) {
    rules_ = new QWidget(this, Qt::Window);
    rules_->setObjectName("rulesWindow");
    rules_->resize(520, 560);
    auto* text = new QTextBrowser(rules_);
    text->setObjectName("rulesText");
    text->setOpenExternalLinks(false);
    text->setFont(view::GameFont(view::FontKind::Tahoma));
    // The page's words a comfortable margin in from its frame.
    text->document()->setDocumentMargin(12);
    auto* layout = new QVBoxLayout(rules_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text);
    // Closed as a reader expects a page to close, besides its frame's own button: Escape or
    // the desktop's close key, wherever on the page the focus is.
    rules_->installEventFilter(this);
    text->installEventFilter(this);
    // Beside the game, where the eye already is, rather than in a corner of the screen.
    const QRect game = frameGeometry();
    QRect room = screen() != nullptr ? screen()->availableGeometry() : QRect(game.topLeft(), rules_->size());
    QPoint at(game.right() + 8, game.top());
    if (at.x() + rules_->width() > room.right()) at.setX(game.left() + (game.width() - rules_->width()) / 2);
    at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - rules_->width())));
    at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() - rules_->height())));
    rules_->move(at);
  }
  // In the game's language at the moment it is asked for.
  QFile page(language == Language::Croatian ? QStringLiteral(":/rules/rules-hr.html") : QStringLiteral(":/rules/rules-en.html"));
  if (page.open(QIODevice::ReadOnly)) rules_->findChild<QTextBrowser*>()->setHtml(QString::fromUtf8(page.readAll()));
  rules_->setWindowTitle(Q(Tr(Text::MenuRules, language)));
  rules_->show();
  rules_->raise();
  rules_->activateWindow();
}

void MainWindow::ShowAbout() {
  const Language language = session_->State().language;
  // The address is the build's own, never from outside.
  const QString address = QStringLiteral(ZEMBARON_HOME_PAGE).toHtmlEscaped();
  const QString home = address.isEmpty() ? QString() : QStringLiteral("<a href=\"%1\">%1</a>").arg(address);
  QMessageBox about(this);
  about.setObjectName("aboutBox");
  about.setWindowTitle(Q(Tr(Text::MenuAbout, language)));
  about.setTextFormat(Qt::RichText);
  about.setText(Q(Format(Text::AboutText, language, {{"version", ZEMBARON_VERSION}, {"home", home.toStdString()}})));
  about.setTextInteractionFlags(Qt::TextBrowserInteraction);
  about.setIconPixmap(windowIcon().pixmap(QSize(48, 48), devicePixelRatioF()));
  about.setFont(view::GameFont(view::FontKind::Tahoma));
  // The desktop theme's pictures on the buttons belong to no picture of the game.
  about.setStandardButtons(QMessageBox::Ok);
  for (QAbstractButton* button : about.buttons()) button->setIcon(QIcon());
  about.exec();
}

}  // namespace zi::shell

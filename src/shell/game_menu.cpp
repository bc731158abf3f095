#include "shell/game_menu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidgetAction>
#include <algorithm>

#include "shell/documentation.h"
#include "shell/kept_game.h"
#include "shell/key_menu.h"
#include "shell/part_widgets.h"
#include "shell/size_choice.h"
#include "shell/story_views.h"
#include "shell/title_bar.h"
#include "view/palette.h"
#include "view/screen_reader_text.h"

namespace zi::shell {
namespace {

// A key as the menu shows it, in the shortcut column the other entries use.
QString KeyName(int key) { return QKeySequence(key).toString(QKeySequence::NativeText); }

}  // namespace

GameMenu::GameMenu(WindowHost& host, KeptGame& kept, StoryViews& story, SizeChoice& size, TitleBar& titleBar)
    : host_(host), kept_(kept), story_(story), size_(size), titleBar_(titleBar) {
  menu_ = new KeyMenu(&host.Window());
  menu_->setObjectName("gameMenu");
  menu_->setFont(view::GameFont(view::FontKind::Tahoma));
  // In the window's own colours: the grey of its panels, their darker outline, and the title
  // bar's blue for the entry under the pointer; disabled entries stay legible.
  menu_->setStyleSheet(
      QStringLiteral(
          "QMenu#gameMenu { background: %1; border: 1px solid %2; padding: 4px 0px; }"
          "QMenu#gameMenu::item { padding: 4px 26px 4px 12px; color: %3; }"
          "QMenu#gameMenu::item:selected { color: white; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
          " stop:0 #4F74B8, stop:1 #2C4F92); }"
          "QMenu#gameMenu::item:disabled { color: #767676; }"
          "QMenu#gameMenu::separator { height: 1px; background: #A8A8A8; margin: 3px 8px; }")
          .arg(view::LightGrey().name(), view::OutlineGrey().name(), view::PanelInk().name()));
  BuildEntries();
  BuildKeysOfPlay();
  QObject::connect(menu_, &QMenu::aboutToShow, this, &GameMenu::Refresh);
  BuildWindowKeys();
  QObject::connect(&titleBar, &TitleBar::MenuClicked, this, &GameMenu::ShowUnderKnob);
  // Without Roll or Next on the screen Space is left to the set-up panel's boxes and buttons.
  bindings_.push_back([this](const Screen& ui) { spaceKey_->setEnabled(ui.cmdRoll.visible || ui.cmdNext.visible); });
}

QAction* GameMenu::Item(const char* name, std::function<void()> slot, QKeySequence keys) {
  QAction* action = menu_->addAction(QString(), this, std::move(slot));
  action->setObjectName(name);
  // Shown in the menu; the keys themselves are the window's shortcuts, which stay live when the
  // entry is greyed so that a refused undo still beeps.
  action->setShortcut(keys);
  action->setShortcutContext(Qt::WidgetShortcut);
  return action;
}

void GameMenu::BuildEntries() {
  newGameItem_ = Item("menuNewGame", [this] { host_.Act(act::PressNewGame{}); }, QKeySequence(Qt::CTRL | Qt::Key_N));
  menu_->addSeparator();
  undoItem_ = Item("menuUndo", [this] { host_.Undo(); }, QKeySequence(Qt::CTRL | Qt::Key_Z));
  redoItem_ = Item("menuRedo", [this] { host_.Redo(); }, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
  menu_->addSeparator();
  saveItem_ = Item("menuSave", [this] { kept_.SaveDialog(); }, QKeySequence(Qt::CTRL | Qt::Key_S));
  openItem_ = Item("menuOpen", [this] { kept_.OpenDialog(); }, QKeySequence(Qt::CTRL | Qt::Key_O));
  menu_->addSeparator();
  logItem_ = Item("menuGameLog", [this] { story_.ToggleLog(); }, QKeySequence(Qt::CTRL | Qt::Key_L));
  logItem_->setCheckable(true);
  helpItem_ = Item("menuHelp", [this] { host_.Act(act::PressHelp{}); }, QKeySequence(Qt::Key_F1));
  rulesItem_ = Item("menuRules", [this] { ShowRules(); });
  aboutItem_ = Item("menuAbout", [this] { ShowAbout(); });
  size_.BuildMenu(*menu_);
  menu_->addSeparator();
  quitItem_ = Item("menuQuit", [] { QApplication::exit(0); }, QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void GameMenu::BuildWindowKeys() {
  QWidget* window = &host_.Window();
  const std::pair<QKeySequence, std::function<void()>> keys[] = {
      {QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { host_.Undo(); }},
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [this] { host_.Redo(); }},
      {QKeySequence(Qt::CTRL | Qt::Key_Y), [this] { host_.Redo(); }},
      {QKeySequence(Qt::CTRL | Qt::Key_S), [this] { kept_.SaveDialog(); }},
      {QKeySequence(Qt::CTRL | Qt::Key_O), [this] { kept_.OpenDialog(); }},
      // New Game and Help by key are the buttons' own clicks: the rules refuse them while dark.
      {QKeySequence(Qt::CTRL | Qt::Key_N), [this] { host_.Act(act::PressNewGame{}); }},
      {QKeySequence(Qt::Key_F1), [this] { host_.Act(act::PressHelp{}); }},
      {QKeySequence(Qt::CTRL | Qt::Key_Q), [] { QApplication::exit(0); }},
      {QKeySequence(Qt::CTRL | Qt::Key_L), [this] { story_.ToggleLog(); }},
  };
  for (const auto& [sequence, slot] : keys) {
    QObject::connect(new QShortcut(sequence, window), &QShortcut::activated, this, slot);
  }
}

void GameMenu::BuildKeysOfPlay() {
  // Window-wide, but a text box takes the keys it types: Space and digits go into a name or
  // an amount, never to the game. Escape types nothing, so it closes the menu from the amount
  // box too. Held keys do not repeat: one press, one roll.
  const auto key = [this](int code, std::function<void()> slot) {
    auto* shortcut = new QShortcut(QKeySequence(code), &host_.Window());
    shortcut->setAutoRepeat(false);
    QObject::connect(shortcut, &QShortcut::activated, this, std::move(slot));
    return shortcut;
  };
  spaceKey_ = key(Qt::Key_Space, [this] { PressRollOrNext(); });
  for (int p = 1; p <= 4; ++p) key(Qt::Key_0 + p, [this, p] { host_.Act(act::ClickPanel{p}); });
  key(Qt::Key_Escape, [this] {
    // The rules' page is the window's own and shares its keys: there Escape closes the page.
    if (rules_ != nullptr && rules_->isActiveWindow()) {
      rules_->close();
      return;
    }
    CloseMenuOrHelp();
  });

  // The list in the game menu, under a heading that is not an entry of its own.
  menu_->addSeparator();
  keysTitle_ = new QLabel(menu_);
  keysTitle_->setObjectName("menuKeys");
  keysTitle_->setFont(view::GameFont(view::FontKind::TahomaBold));
  keysTitle_->setStyleSheet(QStringLiteral("color: %1; font-weight: bold; padding: 3px 14px 2px 12px;")
                                .arg(view::PanelInk().name()));
  auto* title = new QWidgetAction(menu_);
  title->setDefaultWidget(keysTitle_);
  title->setEnabled(false);  // nothing to choose; its colour is its own
  menu_->addAction(title);
  const auto item = [this](const char* name, std::function<void()> slot) {
    QAction* action = menu_->addAction(QString(), this, std::move(slot));
    action->setObjectName(name);
    KeyMenu::MarkKeyList(action);
    return action;
  };
  rollOrNextItem_ = item("menuKeyRollOrNext", [this] { PressRollOrNext(); });
  // One entry cannot stand for four panels; it only tells the keys.
  playerMenuItem_ = item("menuKeyPlayerMenu", [] {});
  playerMenuItem_->setEnabled(false);
  closeItem_ = item("menuKeyCloseMenu", [this] { CloseMenuOrHelp(); });
  // F1 is not listed again: the menu's Help entry above already shows it.
}

void GameMenu::Refresh() {
  Session& game = host_.Running();
  const Language language = game.State().language;
  const Screen& ui = game.Ui();
  const bool busy = host_.Busy();
  const std::pair<QAction*, Text> texts[] = {
      {newGameItem_, Text::CmdNewGame}, {undoItem_, Text::MenuUndo}, {redoItem_, Text::MenuRedo},
      {saveItem_, Text::MenuSaveCopy},  {openItem_, Text::MenuOpen}, {helpItem_, Text::CmdHelp},
      {quitItem_, Text::MenuQuit},      {logItem_, Text::MenuGameLog}, {rulesItem_, Text::MenuRules},
      {aboutItem_, Text::MenuAbout},
  };
  for (const auto& [action, text] : texts) {
    const QString shown = Q(Tr(text, language));
    if (action->text() != shown) action->setText(shown);
  }
  newGameItem_->setEnabled(!busy && ui.cmdNewGame.visible && ui.cmdNewGame.enabled);
  helpItem_->setEnabled(!busy && ui.cmdHelp.visible && ui.cmdHelp.enabled);
  undoItem_->setEnabled(!busy && game.CanUndo());
  redoItem_->setEnabled(!busy && game.CanRedo());
  saveItem_->setEnabled(!busy);
  openItem_->setEnabled(!busy);
  RefreshKeyItems(language, busy);
  size_.RefreshMenu(language);
  logItem_->setChecked(story_.LogOpen());
  view::SetAccessibleName(titleBar_.MenuButton(), Q(Tr(Text::MenuGame, language)));
  view::SetAccessibleName(menu_, Q(Tr(Text::MenuGame, language)));
}

void GameMenu::RefreshKeyItems(Language language, bool busy) {
  const Screen& ui = host_.Running().Ui();
  const QString title = Q(Tr(Text::MenuKeys, language));
  if (keysTitle_->text() != title) {
    keysTitle_->setText(title);
    view::SetAccessibleName(keysTitle_, title);
  }
  // The key stands in the entry's text after a tab, where a menu shows keys: set as the
  // entries' own shortcuts they would fire inside the open menu instead of choosing an entry.
  const std::pair<QAction*, QString> texts[] = {
      {rollOrNextItem_, Q(Tr(Text::KeyRollOrNext, language)) + '\t' + Q(Tr(Text::KeySpace, language))},
      {playerMenuItem_, Q(Tr(Text::KeyPlayerMenu, language)) + QStringLiteral("\t1–4")},
      {closeItem_, Q(Tr(Text::KeyCloseMenu, language)) + '\t' + KeyName(Qt::Key_Escape)},
  };
  for (const auto& [action, text] : texts) {
    if (action->text() != text) action->setText(text);
  }
  const auto live = [](const Button& b) { return b.visible && b.enabled; };
  rollOrNextItem_->setEnabled(!busy && (live(ui.cmdRoll) || live(ui.cmdNext)));
  closeItem_->setEnabled(!busy && (ui.Posao_podloga.visible || ui.picHelp.visible));
}

void GameMenu::PressRollOrNext() {
  // Roll and Next share one place on the board: the one shown takes the key.
  if (host_.Running().Ui().cmdNext.visible) {
    host_.Act(act::PressNext{});
  } else {
    host_.Act(act::PressRoll{});
  }
}

void GameMenu::CloseMenuOrHelp() {
  // The help stands over an open menu, which is out of sight until it closes: Escape closes
  // what the player sees, the help first.
  if (host_.Running().Ui().picHelp.visible) {
    host_.Act(act::CloseHelp{});
    return;
  }
  // One action, one step to undo: the menu closes with nothing carried out.
  if (host_.Running().Ui().Posao_podloga.visible) host_.Act(act::CloseMenu{});
}

QMenu* GameMenu::Menu() {
  Refresh();
  return menu_;
}

void GameMenu::ShowUnderKnob() {
  Refresh();
  // Hanging from the knob, its right edge on the knob's, so that it stays over the window.
  const QWidget* knob = titleBar_.MenuButton();
  const int width = menu_->sizeHint().width();
  menu_->popup(knob->mapToGlobal(QPoint(knob->width() - width, knob->height())));
}

void GameMenu::PopUp(QPoint at) { menu_->popup(at); }

bool GameMenu::eventFilter(QObject*, QEvent* event) {
  if (rules_ != nullptr && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape || key->matches(QKeySequence::Close)) {
      rules_->close();
      return true;
    }
  }
  return LeaveGameKeyToWindow(event);
}

void GameMenu::ShowRules() {
  const Language language = host_.Running().State().language;
  if (rules_ == nullptr) {
    QWidget& window = host_.Window();
    rules_ = new QWidget(&window, Qt::Window);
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
    const QRect game = window.frameGeometry();
    QRect room = window.screen() != nullptr ? window.screen()->availableGeometry() : QRect(game.topLeft(), rules_->size());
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

void GameMenu::ShowAbout() {
  const Language language = host_.Running().State().language;
  QWidget& window = host_.Window();
  // The build's own address or a page on the disk, never from outside.
  const QString address = DocumentationPage(ThisProgramsDocumentation()).toString().toHtmlEscaped();
  const QString home = address.isEmpty() ? QString() : QStringLiteral("<a href=\"%1\">%1</a>").arg(address);
  QMessageBox about(&window);
  about.setObjectName("aboutBox");
  about.setWindowTitle(Q(Tr(Text::MenuAbout, language)));
  about.setTextFormat(Qt::RichText);
  about.setText(Q(Format(Text::AboutText, language, {{"version", ZEMBARON_VERSION}, {"home", home.toStdString()}})));
  about.setTextInteractionFlags(Qt::TextBrowserInteraction);
  about.setIconPixmap(window.windowIcon().pixmap(QSize(48, 48), window.devicePixelRatioF()));
  about.setFont(view::GameFont(view::FontKind::Tahoma));
  // The desktop theme's pictures on the buttons belong to no picture of the game.
  about.setStandardButtons(QMessageBox::Ok);
  for (QAbstractButton* button : about.buttons()) button->setIcon(QIcon());
  about.exec();
}

}  // namespace zi::shell

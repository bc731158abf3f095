// The keys of play: Space for Roll or Next, 1 to 4 for the players' panels, Escape to close the
// player's menu or the help. Each goes through the rules exactly as the click it stands for,
// so a key the rules refuse does what a refused click does: nothing. The game menu lists them.
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QShortcut>
#include <QWidgetAction>

#include "shell/key_menu.h"
#include "shell/main_window.h"
#include "view/geometry.h"
#include "view/palette.h"
#include "view/screen_reader_text.h"

namespace zi::shell {
namespace {

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

// A key as the menu shows it, in the shortcut column the other entries use.
QString KeyName(int key) { return QKeySequence(key).toString(QKeySequence::NativeText); }

}  // namespace

void MainWindow::BuildKeys() {
  // Window-wide, but a text box takes the keys it types: Space and digits go into a name or
  // an amount, never to the game. Escape types nothing, so it closes the menu from the amount
  // box too. Held keys do not repeat: one press, one roll.
  const auto key = [this](int code, auto slot) {
    auto* shortcut = new QShortcut(QKeySequence(code), this);
    shortcut->setAutoRepeat(false);
    connect(shortcut, &QShortcut::activated, this, slot);
    return shortcut;
  };
  spaceKey_ = key(Qt::Key_Space, [this] { PressRollOrNext(); });
  for (int p = 1; p <= 4; ++p) key(Qt::Key_0 + p, [this, p] { Act(act::ClickPanel{p}); });
  key(Qt::Key_Escape, [this] {
    // The rules' page is the window's own and shares its keys: there Escape closes the page.
    if (rules_ != nullptr && rules_->isActiveWindow()) {
      rules_->close();
      return;
    }
    CloseMenuOrHelp();
  });
  // Without Roll or Next on the screen Space is left to the set-up panel's boxes and buttons.
  bindings_.push_back([this](const Screen& ui) { spaceKey_->setEnabled(ui.cmdRoll.visible || ui.cmdNext.visible); });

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
  const auto item = [this](const char* name, auto slot) {
    QAction* action = menu_->addAction(QString(), this, slot);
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

void MainWindow::RefreshKeyItems(Language language, bool busy) {
  const Screen& ui = session_->Ui();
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

void MainWindow::PressRollOrNext() {
  // Roll and Next share one place on the board: the one shown takes the key.
  if (session_->Ui().cmdNext.visible) {
    Act(act::PressNext{});
  } else {
    Act(act::PressRoll{});
  }
}

void MainWindow::CloseMenuOrHelp() {
  // The help stands over an open menu, which is out of sight until it closes: Escape closes
  // what the player sees, the help first.
  if (session_->Ui().picHelp.visible) {
    Act(act::CloseHelp{});
    return;
  }
  // One action, one step to undo: the menu closes with nothing carried out.
  if (session_->Ui().Posao_podloga.visible) Act(act::CloseMenu{});
}

}  // namespace zi::shell

#pragma once
// The game menu under the title bar's knob and on a right click, with the keys of the game: its
// entries' own shortcuts, and the keys of play — Space for Roll or Next, 1 to 4 for the players'
// panels, Escape to close the player's menu or the help — listed under a heading of their own.
// Each key goes through the rules exactly as the click it stands for, so a key the rules refuse
// does what a refused click does: nothing. The rules of play and the about box open from here.
#include <QKeySequence>
#include <QObject>
#include <functional>

#include "shell/window_part.h"

class QAction;
class QLabel;
class QMenu;
class QShortcut;

namespace zi::shell {

class KeptGame;
class SizeChoice;
class StoryViews;
class TitleBar;

class GameMenu final : public QObject, public WindowPart {
 public:
  GameMenu(WindowHost& host, KeptGame& kept, StoryViews& story, SizeChoice& size, TitleBar& titleBar);

  // The menu as it stands now, its entries named in the game's language and greyed as the game
  // allows.
  QMenu* Menu();
  void ShowUnderKnob();
  void PopUp(QPoint at);
  void ShowRules();
  void ShowAbout();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAction* Item(const char* name, std::function<void()> slot, QKeySequence keys = {});
  void BuildEntries();
  void BuildWindowKeys();
  void BuildKeysOfPlay();
  void Refresh();
  void RefreshKeyItems(Language language, bool busy);
  void PressRollOrNext();
  void CloseMenuOrHelp();

  WindowHost& host_;
  KeptGame& kept_;
  StoryViews& story_;
  SizeChoice& size_;
  TitleBar& titleBar_;
  QMenu* menu_ = nullptr;
  QAction *newGameItem_ = nullptr, *undoItem_ = nullptr, *redoItem_ = nullptr, *saveItem_ = nullptr;
  QAction *openItem_ = nullptr, *helpItem_ = nullptr, *quitItem_ = nullptr, *logItem_ = nullptr;
  QAction *rulesItem_ = nullptr, *aboutItem_ = nullptr;
  QShortcut* spaceKey_ = nullptr;
  QLabel* keysTitle_ = nullptr;
  QAction *rollOrNextItem_ = nullptr, *playerMenuItem_ = nullptr, *closeItem_ = nullptr;
  QWidget* rules_ = nullptr;
};

}  // namespace zi::shell

#pragma once
// The window's size in per cent, chosen from the game menu, by keys, by a double click on the
// title bar or by a resize from outside, and fitted to the screen: at the start, on a move to
// another screen and when a screen's size or scale changes, the window takes the largest size
// that fits the screen's free area, never larger than the one chosen. A new choice is stored;
// the frame draws the same window at a new size (shell/window_size.h).
#include <QMetaObject>
#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

#include "shell/window_part.h"

class QAction;
class QMenu;
class QResizeEvent;
class QScreen;

namespace zi::shell {

class SizeChoice final : public QObject {
 public:
  // `draw` draws the window at a size in per cent; `chosen` is told a new choice once it is
  // stored and drawn. Qt draws at the size that fits the window's screen from now on, the
  // window itself not yet made.
  SizeChoice(WindowHost& host, SettingsStore& settings, int outer, std::function<void(double)> draw,
             std::function<void(int)> chosen);

  // The size drawn now, in per cent: the choice, or less where the screen is too small for it.
  int Percent() const;
  // Refused with a beep during a walk.
  void Choose(int percent);
  // The largest size that fits the screen, or back to 100 % from it.
  void ToggleLargest();
  // The submenu of sizes in `menu`, and the keys that step through them.
  void BuildMenu(QMenu& menu);
  void RefreshMenu(Language language);
  // The window was resized, by the frame or from outside.
  void Resized(QResizeEvent* event);
  // Once the window is shown: its size follows its screen from now on.
  void FollowScreen();

 private:
  // The size to draw at on the window's screen as it is now, for the choice stored.
  double Fitted() const;
  // The largest step that fits the window's screen; 100 at least.
  int LargestOnScreen() const;
  // The board's square, and the room the window holds beside it.
  QSize Whole() const;
  void StepBy(int direction);
  void Draw(double percent);
  // The screen changed or the window moved to another: the size that fits it, once the
  // changes have settled and no token walks.
  void Refit();
  void WatchScreen(QScreen* screen);
  // Maximised or resized from outside: the largest size that fits the new room.
  void FitToRoom();

  WindowHost& host_;
  SettingsStore& settings_;
  const int outer_;  // the window's side at 100 %
  std::function<void(double)> draw_;
  std::function<void(int)> chosen_;
  std::optional<int> choice_;  // none until the player chooses: the largest that fits
  double percent_ = 100;       // drawn now
  bool drawing_ = false;       // the screen's changes while a new size is drawn are its own
  // A window manager resizes in many steps; the size is chosen once they end.
  QTimer settle_;
  QTimer refit_;
  std::vector<QMetaObject::Connection> screenWatch_;
  QMenu* menu_ = nullptr;
  std::vector<QAction*> items_;
};

}  // namespace zi::shell

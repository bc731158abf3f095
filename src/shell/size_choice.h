#pragma once
// The window's size in per cent, chosen from the game menu, by keys, by a double click on the
// title bar or by a resize from outside; a new size is stored, and the frame builds the game
// again at it.
#include <QObject>
#include <QTimer>
#include <functional>
#include <vector>

#include "shell/window_part.h"

class QAction;
class QMenu;
class QResizeEvent;

namespace zi::shell {

class SizeChoice final : public QObject {
 public:
  // `chosen` is told a new size once it is stored.
  SizeChoice(WindowHost& host, SettingsStore& settings, int outer, std::function<void(int)> chosen);

  int Percent() const { return percent_; }
  // Refused with a beep during a walk.
  void Choose(int percent);
  // The largest size that fits the screen, or back to 100 % from it.
  void ToggleLargest();
  // The submenu of sizes in `menu`, and the keys that step through them.
  void BuildMenu(QMenu& menu);
  void RefreshMenu(Language language);
  // The window was resized, by the frame or from outside.
  void Resized(QResizeEvent* event);

 private:
  int LargestOnScreen() const;
  QSize Whole() const;
  // Maximised or resized from outside: the largest size that fits the new room.
  void FitToRoom();

  WindowHost& host_;
  SettingsStore& settings_;
  const int outer_;  // the window's side at 100 %
  std::function<void(int)> chosen_;
  int percent_ = 100;
  // A window manager resizes in many steps; the size is chosen once they end.
  QTimer settle_;
  QMenu* menu_ = nullptr;
  std::vector<QAction*> items_;
};

}  // namespace zi::shell

#pragma once
// The game's window is a frame that holds parts: the game's controls, the set-up panel, the help,
// the player's menu, the walk's pacing, the kept game and the game menu. Each part owns its
// widgets, what it copies from the screen model onto them, and the actions its controls send;
// the frame hands every part the screen after each change, in one list it alone keeps, so no
// part can undo another's bindings whatever order they were made in.
#include <QSize>
#include <functional>
#include <memory>
#include <vector>

#include "session/session.h"

class QWidget;

namespace zi::shell {

// What a part reaches of the frame that holds it.
class WindowHost {
 public:
  // The running game; another takes its place when a game is opened or resumed.
  virtual Session& Running() = 0;
  // A player's action from one of the window's controls, then what the rules left, on screen.
  virtual void Act(const Action& action) = 0;
  // The game menu's undo and redo, also reached by keys; each beeps when refused.
  virtual void Undo() = 0;
  virtual void Redo() = 0;
  // A token walks or is about to: the game's files and the window's size wait until it rests.
  virtual bool Busy() const = 0;
  // The window itself, and the board's centre the panels lie on.
  virtual QWidget& Window() = 0;
  virtual QWidget& Centre() = 0;
  // A new game as the window starts one, to load a journal into before it takes the running
  // game's place through ReplaceGame.
  virtual std::unique_ptr<Session> FreshGame() = 0;
  virtual void ReplaceGame(std::unique_ptr<Session> game) = 0;
  // `listener` hears the running game's news, and the news of every game that takes its place.
  virtual void Listen(SessionListener& listener) = 0;
  // What the window holds beside the board's square, the open game log: the window is that
  // much larger than the board.
  virtual QSize BesideBoard() const = 0;

 protected:
  ~WindowHost() = default;
};

// One copy from the screen model onto a widget.
using Binding = std::function<void(const Screen&)>;

class WindowPart {
 public:
  virtual ~WindowPart() = default;
  // Copies the screen model onto the part's widgets, after every change the rules made.
  virtual void Mirror(const Screen& ui) {
    mirroring_ = true;
    for (const Binding& bind : bindings_) bind(ui);
    mirroring_ = false;
  }

 protected:
  // A widget's own signal while the part sets it from the screen is not the player's doing.
  bool Mirroring() const { return mirroring_; }
  std::vector<Binding> bindings_;

 private:
  bool mirroring_ = false;
};

}  // namespace zi::shell

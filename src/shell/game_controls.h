#pragma once
// The controls of play on the board's centre: New Game and Help, whose turn it is, the dice,
// Roll and Next, and the message line, with the note that says what an undo or a redo did.
#include <QObject>
#include <QTimer>

#include "shell/window_part.h"

class QLabel;

namespace zi::view {
class PictureLabel;
}

namespace zi::shell {

class SkinButton;

class GameControls final : public QObject, public WindowPart {
 public:
  explicit GameControls(WindowHost& host);
  // What a frame of a walk can change here: the message line.
  void MirrorFrame(const Screen& ui);
  // Says `said` for a moment under the message line, whose own texts stay; nothing when empty.
  void SayStep(const QString& said);

 private:
  WindowHost& host_;
  QWidget* shape_ = nullptr;
  SkinButton *newGame_ = nullptr, *help_ = nullptr, *roll_ = nullptr, *next_ = nullptr;
  SkinButton* buy_ = nullptr;  // the menu's purchase in one click
  SkinButton* buildAgain_ = nullptr;  // the house just built, once more
  view::PictureLabel *playerPicture_ = nullptr, *firstDie_ = nullptr, *secondDie_ = nullptr;
  QLabel* playerName_ = nullptr;
  QWidget* messages_ = nullptr;
  QLabel* message_ = nullptr;
  QLabel* stepNote_ = nullptr;
  QTimer stepNoteTimer_;
};

}  // namespace zi::shell

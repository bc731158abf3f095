#pragma once
// A token's walk, paced frame by frame on the walk's clock: a move set up starts a moment later,
// each frame lasts its 25 ms by the game's stopwatch, and the landing follows the last frame.
#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/walk_clock.h"
#include "shell/window_part.h"

namespace zi::shell {

class WalkPacer final : public QObject {
  Q_OBJECT

 public:
  // `showFrame` shows what a frame changed; `arrived` takes up the landing once the walk ends.
  WalkPacer(WindowHost& host, platform::WalkClock& clock, std::function<void()> showFrame, std::function<void()> arrived);

  // A move that has been set up starts after the rules' delay, unless one is walking already.
  void Schedule();
  // The game the walk belonged to is gone.
  void Stop();
  bool Walking() const { return walking_; }
  // Walking, or about to.
  bool Busy() const { return walking_ || start_->IsActive(); }

  // From now on, how long each paced frame lasted by the stopwatch, in µs, for tests and
  // benchmarks; nothing is kept unless asked for.
  void RecordFrameLengths() { recording_ = true; }
  const std::vector<double>& FrameLengths() const { return frameLengths_; }

 signals:
  void WalkStarted();
  void WalkEnded();

 private:
  void FirstFrame();
  void RunFrame();
  void FrameWait();

  WindowHost& host_;
  platform::WalkClock& clock_;
  std::function<void()> showFrame_;
  std::function<void()> arrived_;
  bool walking_ = false;
  std::unique_ptr<platform::WalkWait> start_;  // from setting a move up to its first frame
  std::unique_ptr<platform::WalkWait> frame_;  // the rest of a frame's 25 ms
  bool recording_ = false;
  std::vector<double> frameLengths_;
};

}  // namespace zi::shell

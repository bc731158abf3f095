#include "shell/walk_pacer.h"

namespace zi::shell {

WalkPacer::WalkPacer(WindowHost& host, platform::WalkClock& clock, std::function<void()> showFrame,
                     std::function<void()> arrived)
    : host_(host),
      clock_(clock),
      showFrame_(std::move(showFrame)),
      arrived_(std::move(arrived)),
      start_(clock.NewWait()),
      frame_(clock.NewWait()) {
  connect(start_.get(), &platform::WalkWait::timeout, this, &WalkPacer::FirstFrame);
  connect(frame_.get(), &platform::WalkWait::timeout, this, &WalkPacer::FrameWait);
}

void WalkPacer::Schedule() {
  if (Busy()) return;
  Session& game = host_.Running();
  if (!game.MovePending()) return;
  PerformanceCounter& counter = clock_.Counter();
  std::int64_t perSecond = 0;
  if (!counter.Frequency(perSecond)) perSecond = 0;
  start_->StartAt(counter.Read() + perSecond * game.MoveDelayMs() / 1000);
}

void WalkPacer::Stop() {
  start_->Stop();
  frame_->Stop();
  walking_ = false;
}

void WalkPacer::FirstFrame() {
  Session& game = host_.Running();
  if (!game.MovePending()) return;  // New Game called it off
  walking_ = true;
  emit WalkStarted();
  game.BeginWalk();
  RunFrame();
}

void WalkPacer::RunFrame() {
  Session& game = host_.Running();
  const bool arrived = game.WalkFrame();
  showFrame_();
  if (!arrived) {
    FrameWait();
    return;
  }
  game.FinishWalk();
  walking_ = false;
  arrived_();
  emit WalkEnded();
}

// The rest of the frame's 25 ms passes with the event loop running. The wait ends at the very
// reading where the stopwatch passes 25 ms since the frame began, an absolute moment, so that
// what the frame did before arming it costs nothing; a wait that ends early anyway is simply
// armed again.
void WalkPacer::FrameWait() {
  if (!walking_) return;
  Session& game = host_.Running();
  const double elapsed = game.StopFrameStopwatch();
  const std::optional<std::int64_t> end = game.FrameEndReading();
  // Without a stopwatch there is nothing to wait for: the frame runs at once.
  if (elapsed >= kWalkFrameMicroseconds || !end) {
    if (recording_) frameLengths_.push_back(elapsed);
    RunFrame();
    return;
  }
  frame_->StartAt(*end);
}

}  // namespace zi::shell

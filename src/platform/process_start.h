#pragma once
// What the game does around making its QApplication, so that its first frame comes sooner and a
// walk costs less; the benchmarks that measure the window start the same way. Each build does
// what its platform allows: the Linux one all of it, the portable one only what Qt does itself.
#include <memory>

class QWidget;

namespace zi::platform {

class ProcessStart {
 public:
  // Before the QApplication exists: on Linux, reads the system's font configuration on a
  // second thread while the main one connects to the display.
  ProcessStart();
  ~ProcessStart();
  ProcessStart(const ProcessStart&) = delete;
  ProcessStart& operator=(const ProcessStart&) = delete;

  // Once the QApplication exists, before anything is drawn: the game's fonts, and on Linux the
  // image plugins and the session's message bus on a second thread and the timer slack of the
  // thread that runs the event loop.
  void Ready();

  // Around building the window: where giving the controls' texts to screen readers costs the
  // first frame a wait (on Linux, for the session's message bus), they are held back until that
  // frame is on the screen (view/screen_reader_text.h); elsewhere they are given at once.
  void HoldScreenReaderTexts();
  void ReleaseScreenReaderTextsAfterFirstFrame(QWidget& window);

 private:
  struct Work;
  std::unique_ptr<Work> work_;
};

}  // namespace zi::platform

#pragma once
// What the game does around making its QApplication, so that its first frame comes sooner and a
// walk costs less; the benchmarks that measure the window start the same way.
#include <thread>

namespace zi::shell {

class ProcessStart {
 public:
  // Before the QApplication exists: reads the system's font configuration on a second thread
  // while the main one connects to the display.
  ProcessStart();
  ~ProcessStart();
  ProcessStart(const ProcessStart&) = delete;
  ProcessStart& operator=(const ProcessStart&) = delete;

  // Once the QApplication exists, before anything is drawn: the image plugins and the session's
  // message bus on a second thread, the game's fonts, and the timer slack of the thread that
  // runs the event loop.
  void Ready();

 private:
  std::thread fontConfiguration_;
  std::thread aside_;
};

}  // namespace zi::shell

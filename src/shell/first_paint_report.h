#pragma once
// For the start-up benchmark: once the watched window has painted, reports the time
// (CLOCK_MONOTONIC, ns) and, a second later, the process's memory, then ends the program.
// Header-only, so the benchmark's bare window reports exactly the same way as the game.
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <ctime>

namespace zi::shell {

class FirstPaintReport : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Paint || reported_) return false;
    reported_ = true;
    QTimer::singleShot(0, [] {
      timespec now{};
      clock_gettime(CLOCK_MONOTONIC, &now);
      std::printf("first-paint-ns %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
      std::fflush(stdout);
      QTimer::singleShot(1000, [] {
        QFile status("/proc/self/status");
        if (status.open(QIODevice::ReadOnly)) {
          for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS") || line.startsWith("VmHWM")) std::printf("%s\n", line.constData());
          }
        }
        std::fflush(stdout);
        QApplication::exit(0);
      });
    });
    return false;
  }

 private:
  bool reported_ = false;
};

}  // namespace zi::shell

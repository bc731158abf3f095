#pragma once
// For the start-up benchmark: once the watched window has painted, reports the time
// (CLOCK_MONOTONIC, ns) and, a second later, the last time any of the program's widgets painted
// in that second (when what the user sees stopped changing) and the process's memory, then ends
// the program. Header-only, so the benchmark's bare window reports exactly the same way as the
// game.
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <ctime>

namespace zi::shell {

class FirstPaintReport : public QObject {
 public:
  // Watches every widget of the program, `window` for its first paint.
  void Watch(QObject* window) {
    window_ = window;
    qApp->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    lastPaint_ = Now();
    if (reported_ || watched != window_) return false;
    reported_ = true;
    QTimer::singleShot(0, [this] {
      std::printf("first-paint-ns %lld\n", Now());
      std::fflush(stdout);
      QTimer::singleShot(1000, [this] {
        std::printf("last-paint-ns %lld\n", lastPaint_);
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
  static long long Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
  }

  QObject* window_ = nullptr;
  bool reported_ = false;
  long long lastPaint_ = 0;
};

}  // namespace zi::shell

// The floor for the start-up benchmark: a bare Qt window of the game's size, reporting its first
// painted frame and its memory the same way the game does.
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

class Bare : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    if (reported_) return;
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
  }

 private:
  bool reported_ = false;
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Bare window;
  window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  window.setFixedSize(686, 686);
  window.show();
  return QApplication::exec();
}

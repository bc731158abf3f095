// The floor for the start-up benchmark: a bare Qt window of the game's size. Like the game, it
// reports its first painted frame and its memory, and ends, only when ZEMBARON_BENCH_FIRST_PAINT
// is set; the benchmark watches both from the X server instead and ends them itself.
#include <QApplication>
#include <QWidget>
#include <cstdlib>

#include "shell/first_paint_report.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  window.setFixedSize(686, 686);
  zi::shell::FirstPaintReport report;
  if (std::getenv("ZEMBARON_BENCH_FIRST_PAINT") != nullptr) report.Watch(&window);
  window.show();
  return QApplication::exec();
}

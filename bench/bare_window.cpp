// The floor for the start-up benchmark: a bare Qt window of the game's size, reporting its first
// painted frame and its memory the same way the game does.
#include <QApplication>
#include <QWidget>

#include "shell/first_paint_report.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  window.setFixedSize(686, 686);
  zi::shell::FirstPaintReport report;
  report.Watch(&window);
  window.show();
  return QApplication::exec();
}

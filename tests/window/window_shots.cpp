// Plays a text-driver script in the real window and saves a picture of it, for looking at
// the game as a player would:  window_shots SCRIPT OUT.png [LOCALE] [menu|log|chart]
// With "menu" the game menu is open and the picture is of the whole screen, menu and all. With
// "log" or "chart" the game log is open on its events or its chart, pictured as OUT-log.png, and
// the whole screen with both as OUT-screen.png.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QTabWidget>
#include <QScreen>
#include <QTimer>
#include <fstream>
#include <iostream>

#include "cli/driver.h"
#include "shell/log_panel.h"
#include "shell/main_window.h"
#include "view/geometry.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 3) {
    std::cerr << "usage: window_shots SCRIPT OUT.png [LOCALE] [menu|log|chart]\n";
    return 2;
  }
  zi::view::LoadGameFonts();
  zi::MemorySettings settings;
  zi::FixedLocale locale(argc > 3 ? argv[3] : "English");
  zi::shell::MainWindow window(settings, locale);
  window.StartUp(7);
  zi::cli::Driver driver(std::cout, window.session(), /*takeEvents=*/false);
  std::ifstream script(argv[1]);
  std::string line;
  int number = 0;
  while (std::getline(script, line)) {
    ++number;
    std::string error;
    if (!driver.Execute(line, error)) {
      std::cerr << "error: line " << number << ": " << error << "\n";
      return 2;
    }
    window.SyncWithRules();
  }
  const QString out = QString::fromLocal8Bit(argv[2]);
  const QString mode = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString();
  const bool menu = mode == QStringLiteral("menu");
  if (menu) window.ShowGameMenuUnderKnob();
  zi::shell::LogPanel* log = nullptr;
  if (mode == QStringLiteral("log") || mode == QStringLiteral("chart")) {
    window.GameMenu()->findChild<QAction*>("menuGameLog")->trigger();
    log = window.findChild<zi::shell::LogPanel*>("logPanel");
    if (mode == QStringLiteral("chart")) log->Tabs()->setCurrentIndex(1);
  }
  QTimer::singleShot(400, [&] {
    if (menu) {
      window.screen()->grabWindow(0).save(out);
    } else {
      window.grab().save(out);
    }
    if (log != nullptr) {
      log->grab().save(QString(out).replace(QStringLiteral(".png"), QStringLiteral("-log.png")));
      window.screen()->grabWindow(0).save(QString(out).replace(QStringLiteral(".png"), QStringLiteral("-screen.png")));
    }
    QApplication::quit();
  });
  return QApplication::exec();
}

// Plays the scripted games of tools/screenshots in the real window, without a display, and saves
// a picture of the window at the end of each:
//   screenshots [--scale S] [--language en|hr] [--scripts DIR] OUT_DIR
// Each SCRIPT.zs (the text driver's language) gives OUT_DIR/SCRIPT.png. The scale is the
// screen's, 1 for 100 %, 2 for 200 %; the language is the one the game starts in. A script
// whose name begins with "game-log" is pictured with the game log open beside the board.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryFile>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "cli/driver.h"
#include "shell/main_window.h"
#include "view/geometry.h"

namespace {

struct Options {
  QByteArray scale = "1";
  std::string language = "English";
  QString scripts = QStringLiteral(ZEMBARON_SCREENSHOT_SCRIPTS);
  QString out;
};

int Usage() {
  std::fprintf(stderr, "usage: screenshots [--scale S] [--language en|hr] [--scripts DIR] OUT_DIR\n");
  return 2;
}

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--scale" && hasValue) {
      o.scale = argv[++i];
      if (o.scale.toDouble() <= 0) return false;
    } else if (arg == "--language" && hasValue) {
      const std::string language = argv[++i];
      if (language != "en" && language != "hr") return false;
      o.language = language == "hr" ? "Croatian" : "English";
    } else if (arg == "--scripts" && hasValue) {
      o.scripts = QString::fromLocal8Bit(argv[++i]);
    } else if (!arg.empty() && arg[0] != '-' && o.out.isEmpty()) {
      o.out = QString::fromLocal8Bit(argv[i]);
    } else {
      return false;
    }
  }
  return !o.out.isEmpty();
}

// One game, played line by line as the window's own clicks would, then pictured.
bool Shoot(const QFileInfo& script, const Options& o, const QString& out) {
  zi::MemorySettings settings;
  zi::FixedLocale locale(o.language);
  zi::shell::MainWindow window(settings, locale);
  window.StartUp(7);
  std::ostringstream told;
  zi::cli::Driver driver(told, window.session(), /*takeEvents=*/false);
  std::ifstream in(script.filePath().toStdString());
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::string error;
    if (!driver.Execute(line, error)) {
      std::fprintf(stderr, "screenshots: %s, line %d: %s\n", qPrintable(script.fileName()), number, error.c_str());
      return false;
    }
    window.SyncWithRules();
  }
  if (script.completeBaseName().startsWith(QStringLiteral("game-log"))) {
    window.GameMenu()->findChild<QAction*>(QStringLiteral("menuGameLog"))->trigger();
  }
  QApplication::processEvents();
  if (!window.grab().save(out)) {
    std::fprintf(stderr, "screenshots: cannot write %s\n", qPrintable(out));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!Parse(argc, argv, o)) return Usage();
  // Without a display, at the scale asked for: both must be known before the application is.
  // The screen is one that holds the board and the game log side by side at every scale, and the
  // window at 100 % and no larger, since a window takes the largest size that fits its screen.
  QTemporaryFile screen(QDir::temp().filePath(QStringLiteral("zembaron-screen-XXXXXX.json")));
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if ((platform.isEmpty() || platform == "offscreen") && screen.open()) {
    const double scale = o.scale.toDouble();
    screen.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": )" +
                 QByteArray::number(static_cast<int>(1024 * scale)) + R"(, "height": )" +
                 QByteArray::number(static_cast<int>(768 * scale)) +
                 R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    screen.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screen.fileName()));
  } else if (platform.isEmpty()) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  qputenv("QT_SCALE_FACTOR", o.scale);
  QApplication app(argc, argv);
  zi::view::LoadGameFonts();
  const QFileInfoList scripts = QDir(o.scripts).entryInfoList({QStringLiteral("*.zs")}, QDir::Files, QDir::Name);
  if (scripts.isEmpty()) {
    std::fprintf(stderr, "screenshots: no scripts in %s\n", qPrintable(o.scripts));
    return 1;
  }
  if (!QDir().mkpath(o.out)) {
    std::fprintf(stderr, "screenshots: cannot make %s\n", qPrintable(o.out));
    return 1;
  }
  int failed = 0;
  for (const QFileInfo& script : scripts) {
    const QString out = QDir(o.out).filePath(script.completeBaseName() + QStringLiteral(".png"));
    if (Shoot(script, o, out)) {
      std::printf("%s\n", qPrintable(out));
    } else {
      ++failed;
    }
  }
  return failed == 0 ? 0 : 1;
}

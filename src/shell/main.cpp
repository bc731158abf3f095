// zembaron: the game's window.
#include <QApplication>
#include <QDateTime>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "shell/main_window.h"
#include "shell/qt_ports.h"
#include "view/geometry.h"

namespace {

// Without a display Qt gives up with a fatal message and an abort; say it plainly instead and
// leave with an error status, without a crash.
void OnQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtFatalMsg) {
    std::fprintf(stderr, "%s\n", qPrintable(message));
    return;
  }
  std::fprintf(stderr,
               "zembaron: cannot open the game's window: %s\n"
               "zembaron: it needs a graphical display (is DISPLAY or WAYLAND_DISPLAY set?)\n",
               qPrintable(message));
  std::fflush(stderr);
  _exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  const bool platformChosen = std::getenv("QT_QPA_PLATFORM") != nullptr;
  const bool hasDisplay = std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
  if (!platformChosen && !hasDisplay) {
    std::fprintf(stderr, "zembaron: no graphical display: neither DISPLAY nor WAYLAND_DISPLAY is set\n");
    return 1;
  }
  qInstallMessageHandler(OnQtMessage);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Zembaron INT"));
  zi::view::LoadGameFonts();
  zi::shell::QtSettingsStore settings;
  zi::shell::QtLocale locale;
  zi::shell::MainWindow window(settings, locale);
  window.StartUp(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
  return QApplication::exec();
}

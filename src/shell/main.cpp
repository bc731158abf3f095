// zembaron: the game's window.
#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>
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

// For the start-up benchmark: reports when the window was first painted (CLOCK_MONOTONIC, ns)
// and its memory a second later, then ends the program.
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

}  // namespace

// The game takes no arguments: --help and --version answer without a display, anything else
// is refused with an error.
bool HandleCommandLine(int argc, char** argv, int& status) {
  if (argc < 2) return false;
  QCoreApplication core(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("zembaron"));
  QCoreApplication::setApplicationVersion(QStringLiteral(ZEMBARON_VERSION));
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Zembaron INT: a property-trading board game for two to four players at one computer."));
  parser.addHelpOption();
  parser.addVersionOption();
  if (!parser.parse(QCoreApplication::arguments())) {
    std::fprintf(stderr, "zembaron: %s\n", qPrintable(parser.errorText()));
    status = 2;
    return true;
  }
  if (parser.isSet(QStringLiteral("help"))) parser.showHelp(0);
  if (parser.isSet(QStringLiteral("version"))) parser.showVersion();
  if (!parser.positionalArguments().isEmpty()) {
    std::fprintf(stderr, "zembaron: takes no arguments\n");
    status = 2;
    return true;
  }
  return false;
}

int main(int argc, char** argv) {
  if (int status = 0; HandleCommandLine(argc, argv, status)) return status;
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
  FirstPaintReport report;
  if (std::getenv("ZEMBARON_BENCH_FIRST_PAINT") != nullptr) window.installEventFilter(&report);
  window.StartUp(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
  return QApplication::exec();
}

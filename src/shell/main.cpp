// zembaron: the game's window.
#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/destroyed_window_watch.h"
#include "platform/end_now.h"
#include "platform/process_start.h"
#include "platform/quit_on_signal.h"
#include "session/commands.h"
#include "shell/first_paint_report.h"
#include "shell/journal_file.h"
#include "shell/main_window.h"
#include "shell/qt_ports.h"
#include "view/geometry.h"

namespace {

// A message as standard error may take it: file names and paths come from outside, and nothing
// of them may reach the terminal as a control or turn a line around. Its own lines stay lines.
std::string Told(const QString& message) {
  std::string told;
  for (const QString& line : message.split('\n')) {
    if (!told.empty()) told += '\n';
    told += zi::EscapeForMessage(line.toStdString(), std::string::npos);
  }
  return told;
}

// Without a display Qt gives up with a fatal message and an abort; say it plainly instead and
// leave with an error status, without a crash.
void OnQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtFatalMsg) {
    std::fprintf(stderr, "%s\n", Told(message).c_str());
    return;
  }
  std::fprintf(stderr,
               "zembaron: cannot open the game's window: %s\n"
               "zembaron: it needs a graphical display (is DISPLAY or WAYLAND_DISPLAY set?)\n",
               Told(message).c_str());
  std::fflush(stderr);
  zi::platform::EndNow(1);
}

}  // namespace

// The game takes one saved game to open, or none: --help and --version answer without a
// display, anything else is refused with an error.
bool HandleCommandLine(int argc, char** argv, int& status, QString& file) {
  if (argc < 2) return false;
  QCoreApplication core(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("zembaron"));
  QCoreApplication::setApplicationVersion(QStringLiteral(ZEMBARON_VERSION));
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Zembaron INT: a property-trading board game for two to four players at one computer."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A saved game (.zembaron) to open."),
                               QStringLiteral("[FILE]"));
  if (!parser.parse(QCoreApplication::arguments())) {
    std::fprintf(stderr, "zembaron: %s\n", Told(parser.errorText()).c_str());
    status = 2;
    return true;
  }
  if (parser.isSet(QStringLiteral("help"))) parser.showHelp(0);
  if (parser.isSet(QStringLiteral("version"))) parser.showVersion();
  if (parser.positionalArguments().size() > 1) {
    std::fprintf(stderr, "zembaron: takes one saved game at most\n");
    status = 2;
    return true;
  }
  if (!parser.positionalArguments().isEmpty()) file = QFileInfo(parser.positionalArguments().constFirst()).absoluteFilePath();
  return false;
}

namespace {

int Play(int argc, char** argv, const QString& file, zi::shell::QtSettingsStore& settings) {
  zi::platform::ProcessStart start;
  QApplication app(argc, argv);
  start.Ready();
  QApplication::setApplicationName(QStringLiteral("Zembaron INT"));
  zi::platform::QuitOnSignal quitOnSignal;
  zi::shell::QtLocale locale;
  start.HoldScreenReaderTexts();
  zi::shell::MainWindow window(settings, locale);
  start.ReleaseScreenReaderTextsAfterFirstFrame(window);
  window.KeepJournal(std::make_unique<zi::shell::JournalFile>(zi::shell::UserStateFolder()));
  zi::platform::DestroyedWindowWatch watch(window);
  app.installNativeEventFilter(&watch);
  zi::shell::FirstPaintReport report;
  if (std::getenv("ZEMBARON_BENCH_FIRST_PAINT") != nullptr) report.Watch(&window);
  window.StartUp(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
  if (!file.isEmpty()) {
    if (const auto error = window.OpenGame(file)) {
      std::fprintf(stderr, "zembaron: %s\n", Told(*error).c_str());
      QTimer::singleShot(0, &window, [&window, text = *error] {
        // Plain text: a file's name is no markup.
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Zembaron INT"), text, QMessageBox::Ok, &window);
        box.setTextFormat(Qt::PlainText);
        box.exec();
      });
    }
  }
  return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  QString file;
  if (int status = 0; HandleCommandLine(argc, argv, status, file)) return status;
  const bool platformChosen = std::getenv("QT_QPA_PLATFORM") != nullptr;
  const bool hasDisplay = std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
  if (!platformChosen && !hasDisplay) {
    std::fprintf(stderr, "zembaron: no graphical display: neither DISPLAY nor WAYLAND_DISPLAY is set\n");
    return 1;
  }
  qInstallMessageHandler(OnQtMessage);
  zi::shell::QtSettingsStore settings;
  return Play(argc, argv, file, settings);
}

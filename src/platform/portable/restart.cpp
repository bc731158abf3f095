#include "platform/restart.h"

#include <QByteArray>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <cstdio>
#include <cstdlib>

namespace zi::platform {
namespace {

// The size a restart was asked for travels with it, so that it holds even where the settings
// cannot be written.
constexpr const char* kRestartSize = "ZEMBARON_RESTART_SIZE";

// Where the program lies: as it was named, or found on the search path as a shell finds it.
QString ProgramPath(const char* program) {
  const QString named = QString::fromLocal8Bit(program);
  if (named.contains(QLatin1Char('/'))) return QFileInfo(named).absoluteFilePath();
  return QStandardPaths::findExecutable(named);
}

}  // namespace

std::optional<int> TakeRestartSize() {
  if (!qEnvironmentVariableIsSet(kRestartSize)) return std::nullopt;
  const int percent = std::atoi(qgetenv(kRestartSize).constData());
  qunsetenv(kRestartSize);
  return percent;
}

// A new process, over the game kept in the journal, which comes back where it was; this one
// leaves as its own Quit would.
void StartAgainAtSize(const char* program, int percent) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QString::fromLatin1(kRestartSize), QString::number(percent));
  QProcess again;
  again.setProgram(ProgramPath(program));
  again.setProcessEnvironment(environment);
  if (again.program().isEmpty() || !again.startDetached()) {
    std::fprintf(stderr, "zembaron: cannot start again at the new size: %s\n",
                 again.program().isEmpty() ? "the program is not to be found" : qPrintable(again.errorString()));
    std::exit(1);
  }
  std::exit(0);
}

void EndNow(int status) { std::_Exit(status); }

}  // namespace zi::platform

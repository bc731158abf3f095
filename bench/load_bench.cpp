// Opening saved games from anywhere, in the real window, one process per file: the worst files
// that once froze it (a file of New Games, of turns, of undo and redo, of blank lines, of bytes
// with no line end), each as large as a saved game may be (8 MiB), and a game of 1,000 turns as
// a player's own. For each: what the window answered, the wall time of the open, and the
// process's peak memory over a bare window that opened nothing. The budget: every file opens or
// is refused within 2 s and 200 MiB.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "session/commands.h"
#include "session/session.h"
#include "shell/journal_file.h"
#include "shell/main_window.h"
#include "thousand_turns.h"

namespace {

const std::string kHeader = std::string(zi::kJournalHeader) + "\nstartlanguage en\n";
constexpr std::size_t kLimit = 8 * 1024 * 1024;

// `unit` repeated until the file is as large as `bytes` allows.
std::string Repeated(const std::string& head, const std::string& unit, std::size_t bytes) {
  std::string text = head;
  text.reserve(bytes);
  while (text.size() + unit.size() <= bytes) text += unit;
  return text;
}

struct File {
  const char* name;
  std::function<std::string()> text;
};

// In a child of its own, so that its peak memory is its own: opens `path` in a window and
// prints one line.
int Measure(const char* name, const QString& path, bool open) {
  char arg0[] = "load_bench";
  char* argv[] = {arg0, nullptr};
  int argc = 1;
  QApplication app(argc, argv);
  zi::MemorySettings settings;
  zi::FixedLocale locale("English");
  zi::shell::MainWindow window(settings, locale);
  window.StartUp(1);
  struct rusage before {};
  getrusage(RUSAGE_SELF, &before);
  QElapsedTimer clock;
  clock.start();
  std::optional<QString> error;
  if (open) error = window.OpenGame(path);
  QCoreApplication::processEvents();
  const double ms = clock.nsecsElapsed() / 1e6;
  struct rusage after {};
  getrusage(RUSAGE_SELF, &after);
  const double peakMiB = after.ru_maxrss / 1024.0;
  QString answer = error ? *error : QStringLiteral("opened");
  answer.replace('\n', ' ');
  if (answer.size() > 90) answer = answer.left(87) + QStringLiteral("...");
  std::printf("%-28s %8.1f ms  peak %7.1f MiB  %s\n", name, ms, peakMiB, qPrintable(answer));
  std::fflush(stdout);
  return 0;
}

}  // namespace

int main() {
  QTemporaryDir folder;
  const std::vector<File> files = {
      {"new games x20000 (480 KB)", [] { return Repeated(kHeader + "players 2\nstart\n", "newgame\nplayers 2\nstart\n", 20000 * 24 + 64); }},
      {"new games, 8 MiB", [] { return Repeated(kHeader + "players 2\nstart\n", "newgame\nplayers 2\nstart\n", kLimit); }},
      {"turns, 8 MiB", [] { return Repeated(kHeader + "players 2\nstart\n", "dice 1 2\nroll\nnext\n", kLimit); }},
      {"undo and redo, 8 MiB", [] { return Repeated(kHeader + "players 2\nstart\nroll\n", "undo\nredo\n", kLimit); }},
      {"blank lines, 8 MiB", [] { return Repeated(kHeader, "\n", kLimit); }},
      {"help on and off, 8 MiB", [] { return Repeated(kHeader + "players 2\nstart\n", "help\nclosehelp\n", kLimit); }},
      {"NUL bytes, no line end, 1 MiB", [] { return kHeader + std::string(1024 * 1024, '\0'); }},
      {"a game of 1,000 turns", [] { return zi::bench::ThousandTurnJournal(); }},
  };
  std::printf("opening each file in a window of its own process (bare: the window opening nothing)\n");
  std::vector<std::pair<const char*, QString>> paths;
  for (const File& f : files) {
    const QString path = folder.path() + QStringLiteral("/%1.zembaron").arg(paths.size());
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly)) return 1;
    const std::string text = f.text();
    out.write(text.data(), static_cast<qint64>(text.size()));
    paths.emplace_back(f.name, path);
  }
  paths.insert(paths.begin(), {"bare window", QString()});
  for (const auto& [name, path] : paths) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) _exit(Measure(name, path, !path.isEmpty()));
    int status = 0;
    waitpid(child, &status, 0);
  }
  return 0;
}

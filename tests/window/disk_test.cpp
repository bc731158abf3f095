// The game's files when the disk says no: a full disk (a limit on the size of any file this
// process writes, which a full disk answers as a write does), a folder that cannot be written,
// and links that lead nowhere. Nothing kept is lost, the player is told in the window, and the
// game goes on.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "shell/journal_file.h"
#include "shell/main_window.h"
#include "shell/skin_button.h"
#include "window_game.h"


namespace {

using window_test::Game;

// The window's notice that the game is not kept, when it shows one.
QMessageBox* Notice(const Game& g) {
  auto* box = g.w->findChild<QMessageBox*>(QStringLiteral("notKept"));
  return box != nullptr && box->isVisible() ? box : nullptr;
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

// While it lives, no file this process writes may grow past `bytes`: a write past it fails as
// one on a full disk does (EFBIG instead of ENOSPC), and nothing is killed for it.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before_);
    rlimit limit = before_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit before_{};
};

}  // namespace

class DiskTest : public QObject {
  Q_OBJECT
 private slots:
  void aFullDiskKeepsTheOldJournalWholeAndTheGameGoesOn();
  void saveACopyToAFullDiskLeavesTheOldFileAndSaysWhy();
  void aFolderThatCannotBeWrittenStillGivesBackTheKeptGame();
  void aKeptGameThatIsABrokenLinkIsSetAsideWithItsReason();
  void aKeptGameThatCannotBeSetAsideIsNeitherResumedNorWrittenOver_data();
  void aKeptGameThatCannotBeSetAsideIsNeitherResumedNorWrittenOver();
  void aLinkLoopIsNamedAsSuch();
  void aFileThatCannotBeReadIsRefusedInTheGamesLanguage_data();
  void aFileThatCannotBeReadIsRefusedInTheGamesLanguage();
  void aLockThatNoWindowHoldsNeverHidesTheKeptGame_data();
  void aLockThatNoWindowHoldsNeverHidesTheKeptGame();
  void aPreviousGameInTheWayKeepsTheGameBefore();
};

void DiskTest::aFullDiskKeepsTheOldJournalWholeAndTheGameGoesOn() {
  QTemporaryDir folder;
  Game g(folder.path());
  g.Click("cmdStartGame");
  g.Roll(3, 4);
  const QString current = folder.path() + QStringLiteral("/current.zembaron");
  const QByteArray kept = ReadAll(current);
  QVERIFY(kept.endsWith("roll\n"));
  {
    FullDisk full(64);
    g.Click("cmdNext");  // the append fails
    QCOMPARE(ReadAll(current), kept);
    QVERIFY(Notice(g) != nullptr);
    Notice(g)->close();
    g.w->Undo();  // the whole rewrite fails as well: the old file stays, nothing empty replaces it
    QCOMPARE(ReadAll(current), kept);
    QVERIFY2(Notice(g) == nullptr, "told twice while the disk stays full");
    QVERIFY(g.s().State().phase == zi::Phase::Playing);
    QVERIFY(!QFileInfo::exists(folder.path() + QStringLiteral("/current.zembaron.new")));
  }
  // Room again: the next action writes the whole game, which the next start would resume.
  g.Click("cmdNext");
  QCOMPARE(ReadAll(current), QByteArray::fromStdString(g.s().Script()));
  for (const QString& name : QDir(folder.path()).entryList(QDir::Files)) {
    QVERIFY2(!name.contains(QStringLiteral(".zembaron.")), qPrintable(name));  // no temporary left
  }
}

void DiskTest::saveACopyToAFullDiskLeavesTheOldFileAndSaysWhy() {
  QTemporaryDir folder;
  Game g(folder.path());
  g.Click("cmdStartGame");
  g.Roll(2, 3);
  const QString copy = folder.path() + QStringLiteral("/copy.zembaron");
  QVERIFY(!g.w->SaveCopy(copy));
  const QByteArray saved = ReadAll(copy);
  g.Click("cmdNext");
  g.Roll(1, 2);
  std::optional<QString> error;
  {
    FullDisk full(16);
    error = g.w->SaveCopy(copy);
  }
  QVERIFY2(error.has_value(), "a copy the disk did not take was reported as saved");
  QVERIFY(error->contains(QStringLiteral("copy.zembaron")));
  QCOMPARE(ReadAll(copy), saved);
}

void DiskTest::aFolderThatCannotBeWrittenStillGivesBackTheKeptGame() {
  QTemporaryDir folder;
  QByteArray script;
  {
    Game g(folder.path());
    g.Click("cmdStartGame");
    g.Roll(3, 4);
    script = QByteArray::fromStdString(g.s().Script());
  }
  QFile::remove(folder.path() + QStringLiteral("/current.lock"));
  // The folder made read-only: by its mode, or, for root whom modes do not stop, by mounting
  // it so.
  const bool root = geteuid() == 0;
  if (root) {
    if (QProcess::execute(QStringLiteral("mount"), {"--bind", "-o", "ro", folder.path(), folder.path()}) != 0) {
      QSKIP("a read-only folder cannot be made here");
    }
  } else {
    QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
  }
  {
    Game g(folder.path());
    QVERIFY(g.w->Resumed());
    QCOMPARE(QByteArray::fromStdString(g.s().Script()), script);
    QVERIFY2(Notice(g) != nullptr, "nothing said in the window about the game not being kept");
    Notice(g)->close();
    g.Click("cmdNext");  // play goes on, unkept
    QVERIFY(g.s().State().phase == zi::Phase::Playing);
  }
  if (root) {
    QProcess::execute(QStringLiteral("umount"), {folder.path()});
  } else {
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  QCOMPARE(ReadAll(folder.path() + QStringLiteral("/current.zembaron")), script);
}

void DiskTest::aKeptGameThatIsABrokenLinkIsSetAsideWithItsReason() {
  QTemporaryDir folder;
  const QString current = folder.path() + QStringLiteral("/current.zembaron");
  QVERIFY(QFile::link(folder.path() + QStringLiteral("/gone.zembaron"), current));
  Game g(folder.path());
  QVERIFY(!g.w->Resumed());
  QVERIFY(!QFileInfo(current).isSymLink());
  QVERIFY(QFileInfo(folder.path() + QStringLiteral("/current.bad.zembaron")).isSymLink());
}

void DiskTest::aKeptGameThatCannotBeSetAsideIsNeitherResumedNorWrittenOver_data() {
  QTest::addColumn<bool>("brokenLink");
  QTest::newRow("a journal the game refuses") << false;
  QTest::newRow("a file that cannot be read") << true;
}

// A folder in the way of the set-aside name fails the move whoever runs the test, root too.
void DiskTest::aKeptGameThatCannotBeSetAsideIsNeitherResumedNorWrittenOver() {
  QFETCH(bool, brokenLink);
  QTemporaryDir folder;
  const QString current = folder.path() + QStringLiteral("/current.zembaron");
  const QString bad = folder.path() + QStringLiteral("/current.bad.zembaron");
  const QByteArray refused = "no game at all\n";
  if (brokenLink) {
    QVERIFY(QFile::link(folder.path() + QStringLiteral("/gone.zembaron"), current));
  } else {
    QFile file(current);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(refused), refused.size());
  }
  const auto keptAsItWas = [&] {
    return brokenLink ? QFileInfo(current).isSymLink() : ReadAll(current) == refused;
  };
  QVERIFY(QDir(folder.path()).mkpath(bad + QStringLiteral("/in-the-way")));
  {
    Game g(folder.path());
    QVERIFY(!g.w->Resumed());
    QVERIFY(keptAsItWas());
    QVERIFY2(Notice(g) != nullptr, "nothing said in the window about the kept game");
    QVERIFY2(Notice(g)->text().contains(bad), qPrintable(Notice(g)->text()));
    Notice(g)->close();
    g.Click("cmdStartGame");
    g.Roll(3, 4);
    g.Click("cmdNext");
    QVERIFY(g.s().State().phase == zi::Phase::Playing);  // play goes on, unkept
    QVERIFY2(keptAsItWas(), "the new game was written over the kept one");
  }
  // The way clear, the next start sets it aside as it should have been, and says where it lies.
  QVERIFY(QDir(bad).removeRecursively());
  Game g(folder.path());
  QVERIFY(!g.w->Resumed());
  QTRY_VERIFY(Notice(g) != nullptr);
  QVERIFY2(Notice(g)->text().contains(QStringLiteral("It is kept as ") + bad), qPrintable(Notice(g)->text()));
  QVERIFY(brokenLink ? QFileInfo(bad).isSymLink() : ReadAll(bad) == refused);
  QVERIFY(!QFileInfo(current).exists() && !QFileInfo(current).isSymLink());
}

void DiskTest::aLinkLoopIsNamedAsSuch() {
  QTemporaryDir folder;
  const QString loop = folder.path() + QStringLiteral("/loop.zembaron");
  QVERIFY(QFile::link(loop, loop));
  const zi::shell::GameFileText read = zi::shell::ReadGameFile(loop);
  QVERIFY(read.text.empty());
  QVERIFY2(read.error.contains(QStringLiteral("symbolic links")), qPrintable(read.error));
}

void DiskTest::aFileThatCannotBeReadIsRefusedInTheGamesLanguage_data() {
  QTest::addColumn<QString>("what");
  QTest::addColumn<QString>("english");
  QTest::addColumn<QString>("croatian");
  QTest::newRow("missing") << "missing" << "no such file" << "nema takve datoteke";
  QTest::newRow("a folder") << "folder" << "not a regular file" << "nije obična datoteka";
  QTest::newRow("too large") << "large" << "larger than 8 MiB" << "veća od 8 MiB";
}

// The window refuses a file it cannot read with the reason the text driver gives, in the game's
// language.
void DiskTest::aFileThatCannotBeReadIsRefusedInTheGamesLanguage() {
  QFETCH(QString, what);
  QFETCH(QString, english);
  QFETCH(QString, croatian);
  QTemporaryDir folder;
  const QString path = folder.path() + QStringLiteral("/game.zembaron");
  if (what == QStringLiteral("folder")) QVERIFY(QDir().mkdir(path));
  if (what == QStringLiteral("large")) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(zi::shell::kMaxGameFileBytes + 1));
  }
  for (const auto& [language, reason] : {std::pair{zi::Language::English, english}, std::pair{zi::Language::Croatian, croatian}}) {
    const zi::shell::GameFileText read = zi::shell::ReadGameFile(path, language);
    QVERIFY(read.text.empty());
    QVERIFY2(read.error.startsWith(path + QStringLiteral(": ")) && read.error.contains(reason), qPrintable(read.error));
  }
}

void DiskTest::aLockThatNoWindowHoldsNeverHidesTheKeptGame_data() {
  QTest::addColumn<QString>("lock");
  QTest::addColumn<QString>("told");  // empty: the lock is stale and taken over, the game kept
  QTest::newRow("a FIFO") << "fifo" << "current.lock is a named pipe, not a lock file";
  QTest::newRow("a folder") << "folder" << "current.lock is a folder, not a lock file";
  QTest::newRow("a link loop") << "loop" << "current.lock is a symbolic link, not a lock file";
  QTest::newRow("empty") << "empty" << "";
  QTest::newRow("garbage") << "garbage" << "";
  // Qt takes a lock naming a live process by its own name for a live lock.
  QTest::newRow("another running process's id") << "process" << "";
}

// Only a lock that a live window holds is another window's. A lock nobody holds is taken over
// however fresh it is and whatever it says; what is not a file at all is no lock, and the game
// says what stands there, gives the kept game back and goes on unkept, never waiting on it.
void DiskTest::aLockThatNoWindowHoldsNeverHidesTheKeptGame() {
  QFETCH(QString, lock);
  QFETCH(QString, told);
  QTemporaryDir folder;
  std::string script;
  {
    Game g(folder.path());
    g.Click("cmdStartGame");
    g.Roll(3, 4);
    script = g.s().Script();
  }
  const QString path = folder.path() + QStringLiteral("/current.lock");
  const QString current = folder.path() + QStringLiteral("/current.zembaron");
  QProcess other;
  if (lock == "fifo") QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
  if (lock == "folder") QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
  if (lock == "loop") QVERIFY(QFile::link(path, path));
  if (lock == "empty") QVERIFY(QFile(path).open(QIODevice::WriteOnly));
  if (lock == "garbage") WriteAll(path, QByteArray("\x01\xff not a lock\n\n\n"));
  if (lock == "process") {
    other.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    QVERIFY(other.waitForStarted());
    WriteAll(path, QByteArray::number(other.processId()) + "\nsleep\n" + QSysInfo::machineHostName().toUtf8() + "\n");
  }
  Game g(folder.path());
  QVERIFY2(g.w->Resumed(), "the kept game was hidden");
  QCOMPARE(g.s().Script(), script);
  if (told.isEmpty()) {
    QVERIFY2(Notice(g) == nullptr, "told of a lock that was taken over");
    g.Click("cmdNext");
    QCOMPARE(ReadAll(current).toStdString(), g.s().Script());  // kept again
  } else {
    QTRY_VERIFY2(Notice(g) != nullptr, "nothing said in the window about the lock");
    QVERIFY2(Notice(g)->text().contains(told), qPrintable(Notice(g)->text()));
    Notice(g)->close();
    g.Click("cmdNext");
    QCOMPARE(ReadAll(current).toStdString(), script);  // unkept, the kept game left as it was
    QVERIFY(QFileInfo(path).isSymLink() || QFileInfo(path).isDir() || lock == "fifo");
  }
  if (other.state() != QProcess::NotRunning) {
    other.kill();
    other.waitForFinished();
  }
}

// The game before a New Game becomes the previous game; when something that is not a file
// stands in its place, it stays where it is, nothing is written over it, and the player hears
// why. Once the way is clear, it moves as it should have.
void DiskTest::aPreviousGameInTheWayKeepsTheGameBefore() {
  QTemporaryDir folder;
  const QString current = folder.path() + QStringLiteral("/current.zembaron");
  const QString previous = folder.path() + QStringLiteral("/previous.zembaron");
  Game g(folder.path());
  g.Click("cmdStartGame");
  g.Roll(3, 4);
  const QByteArray firstGame = ReadAll(current);
  QVERIFY(QDir().mkpath(previous + QStringLiteral("/in-the-way")));
  g.Click("cmdNewGame");
  g.WaitForRest();
  QTRY_VERIFY2(Notice(g) != nullptr, "nothing said in the window about the game before");
  QVERIFY2(Notice(g)->text().contains(previous), qPrintable(Notice(g)->text()));
  Notice(g)->close();
  g.Click("cmdStartGame");
  g.Roll(1, 2);
  QCOMPARE(ReadAll(current), firstGame);
  QVERIFY(QDir(previous).removeRecursively());
  g.Click("cmdNext");
  QCOMPARE(ReadAll(previous), firstGame);
  QCOMPARE(ReadAll(current).toStdString(), g.s().Script());
}

QTEST_MAIN(DiskTest)
#include "disk_test.moc"

// The window's journal: a game kept in the state folder and brought back, undo and redo by
// keys, saving and opening games, the lock, and the game menu.
#include "journal_test.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QRegularExpression>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "shell/journal_file.h"
#include "shell/main_window.h"
#include "shell/skin_button.h"
#include "shell/title_bar.h"
#include "window_game.h"
#include "view/geometry.h"
#include "view/player_panel.h"

using zi::shell::JournalFile;
using zi::shell::MainWindow;

namespace {

using window_test::Game;

// A file that cannot be opened reads as empty bytes, so a missing journal fails the comparisons
// below instead of stopping the run.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY returns only from this helper when the open fails; the test is marked failed but its
// caller carries on.
void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// The window's notice on the keeping of the game, when it shows one.
QMessageBox* Notice(const Game& g) {
  // Found by its object name and counted only while visible, so a notice the test has closed reads
  // as none.
  auto* box = g.w->findChild<QMessageBox*>(QStringLiteral("notKept"));
  return box != nullptr && box->isVisible() ? box : nullptr;
}

// Plays a start and two turns; the game is then at rest with Next or Roll shown.
void PlaySomeTurns(Game& g) {
  g.Click("cmdStartGame");
  g.Roll(3, 4);
  g.Click("cmdNext");
  // Ending on a throw leaves it to the board whether Next or Roll shows; callers read
  // cmdNext.visible rather than assume one.
  g.Roll(6, 2);
}

}  // namespace

void JournalTest::aGameComesBackAsItWas() {
  QTemporaryDir state;
  zi::GameState before;
  zi::Screen screen;
  QString message;
  {
    // The first window lives only in this block. While it is open, a second window on the same
    // folder would not resume, as aSecondWindowPlaysWithoutResume shows.
    Game first(state.path());
    PlaySomeTurns(first);
    // A fresh temporary folder holds no journal, so this window starts a new game.
    QVERIFY(!first.w->Resumed());
    // Kept outside the block so they outlive the first window and can be set against the second.
    before = first.s().State();
    screen = first.s().Ui();
    message = first.Message();
    // What is on the disk is the game's journal, line for line.
    QCOMPARE(ReadAll(state.path() + "/current.zembaron").toStdString(), first.s().Script());
  }
  Game second(state.path());
  QVERIFY(second.w->Resumed());
  QVERIFY(second.s().State() == before);
  QVERIFY(second.s().Ui() == screen);
  QCOMPARE(second.Message(), message);
  // Beyond the session, the widgets themselves must show the restored game: player 1's capital and
  // which of Next and Roll is shown.
  auto* panel = second.w->findChild<zi::view::PlayerPanel*>("Picture1(1)");
  QCOMPARE(panel->Kapital().toStdString(), screen.Picture1[1].kapital);
  QCOMPARE(second.w->findChild<QWidget*>("cmdNext")->isVisible(), screen.cmdNext.visible);
  QCOMPARE(second.w->findChild<QWidget*>("cmdRoll")->isVisible(), screen.cmdRoll.visible);
  // The resumed game plays on, and its journal with it.
  second.Click(screen.cmdNext.visible ? "cmdNext" : "cmdRoll");
  // Waits out any walk the click began, so the journal is read once the game is at rest.
  second.WaitForRest();
  QCOMPARE(ReadAll(state.path() + "/current.zembaron").toStdString(), second.s().Script());
}

void JournalTest::aGameKilledInTheMiddleOfAWalkComesBackWithTheWalkFinished() {
  QTemporaryDir home;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // The game keeps its state under XDG_STATE_HOME/zembaron, as the reads of home/state/zembaron
  // below show; both folders point into the temporary home so the user's own are left alone.
  env.insert("XDG_STATE_HOME", home.path() + "/state");
  env.insert("XDG_CONFIG_HOME", home.path() + "/config");
  env.insert("QT_QPA_PLATFORM", "offscreen");
  QProcess play;
  play.setProcessEnvironment(env);
  play.start(RESUME_PROBE, {"play"});
  QVERIFY(play.waitForStarted());
  while (!play.readAllStandardOutput().contains("walking")) QVERIFY(play.waitForReadyRead(30000));
  play.kill();  // SIGKILL: nothing of the window's own ending runs
  QVERIFY(play.waitForFinished());
  // A crash exit shows the kill came while the probe still ran, in the middle of its walk.
  QCOMPARE(play.exitStatus(), QProcess::CrashExit);
  QProcess check;
  check.setProcessEnvironment(env);
  check.start(RESUME_PROBE, {"check"});
  QVERIFY(check.waitForFinished(30000));
  const QByteArray said = check.readAllStandardOutput();
  // The probe, run on the same folder, must end with exit code 0 and print "same"; its output is
  // shown if not.
  QVERIFY2(check.exitCode() == 0 && said.contains("same"), said.constData());
  // The game itself takes the same journal up without a word against it, and leaves it be.
  const QByteArray journal = ReadAll(home.path() + "/state/zembaron/current.zembaron");
  // With this set, the test expects the game to end by itself with exit code 0.
  env.insert("ZEMBARON_BENCH_FIRST_PAINT", "1");
  QProcess game;
  game.setProcessEnvironment(env);
  game.start(ZEMBARON_GAME, {});
  QVERIFY(game.waitForFinished(30000));
  QCOMPARE(game.exitCode(), 0);
  // "cannot be resumed" is the warning a set-aside journal draws, as whatIsNotResumed expects.
  QVERIFY2(!game.readAllStandardError().contains("cannot be resumed"), "the game refused the journal");
  // Byte for byte: taking the journal up must not rewrite it.
  QCOMPARE(ReadAll(home.path() + "/state/zembaron/current.zembaron"), journal);
  // Saved as a file and opened from the command line into a state folder of its own, the game
  // becomes the kept game there, line for line.
  WriteAll(home.path() + "/saved.zembaron", journal);
  // A new state home, so the opened file lands in a folder that holds no game yet.
  env.insert("XDG_STATE_HOME", home.path() + "/other");
  QProcess open;
  open.setProcessEnvironment(env);
  open.start(ZEMBARON_GAME, {home.path() + "/saved.zembaron"});
  QVERIFY(open.waitForFinished(30000));
  QCOMPARE(open.exitCode(), 0);
  QCOMPARE(ReadAll(home.path() + "/other/zembaron/current.zembaron"), journal);
}

// Each row is a journal already lying in the state folder, and whether the window sets it aside as
// bad. A header with no lines is a whole game still in set-up: not resumed, yet not set aside.
void JournalTest::whatIsNotResumed_data() {
  QTest::addColumn<QByteArray>("journal");
  QTest::addColumn<bool>("setAside");
  const QByteArray header = "# Zembaron INT game, format 1\n";
  QTest::newRow("set-up only") << header << false;
  QTest::newRow("empty") << QByteArray() << true;
  QTest::newRow("not a game") << QByteArray("hello\nroll\n") << true;
  QTest::newRow("newer format") << QByteArray("# Zembaron INT game, format 2\n") << true;
  QTest::newRow("refused action") << header + "start\nnext\nnext\nnext\n" << true;
  QTest::newRow("unknown command") << header + "fly to the moon\n" << true;
}

void JournalTest::whatIsNotResumed() {
  QFETCH(QByteArray, journal);
  QFETCH(bool, setAside);
  QTemporaryDir state;
  const QString current = state.path() + "/current.zembaron";
  WriteAll(current, journal);
  // Set before the window is built, since the warning is given while the window opens the journal.
  if (setAside) QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot be resumed"));
  Game g(state.path());
  QVERIFY(!g.w->Resumed());
  // In every row, good or bad, the window begins a new game in set-up.
  QCOMPARE(g.s().State().phase, zi::Phase::Setup);
  QCOMPARE(QFile::exists(state.path() + "/current.bad.zembaron"), setAside);
  // The set-aside copy holds the journal exactly as it was found.
  if (setAside) QCOMPARE(ReadAll(state.path() + "/current.bad.zembaron"), journal);
  // The player hears of it in the window: why, and where the game lies.
  QCOMPARE(Notice(g) != nullptr, setAside);
  if (setAside) {
    // The notice gives the full path of the set-aside copy, so the player can find the game.
    QVERIFY2(Notice(g)->text().contains(state.path() + "/current.bad.zembaron"), qPrintable(Notice(g)->text()));
    Notice(g)->close();
  }
  // The new game's first action writes its journal whole.
  g.Click("cmdStartGame");
  // The first action overwrites whatever lay in current.zembaron with the new game's whole script.
  QCOMPARE(ReadAll(current).toStdString(), g.s().Script());
}

// Ctrl+Z undoes; Ctrl+Shift+Z and Ctrl+Y both redo, one step each.
void JournalTest::undoAndRedoKeys() {
  QTemporaryDir state;
  Game g(state.path());
  g.Click("cmdStartGame");
  const zi::GameState started = g.s().State();
  g.Roll(3, 4);
  const zi::GameState rolled = g.s().State();
  g.Click("cmdNext");
  const zi::GameState next = g.s().State();
  g.Key(Qt::Key_Z, Qt::ControlModifier);
  QVERIFY(g.s().State() == rolled);
  g.Key(Qt::Key_Z, Qt::ControlModifier);
  QVERIFY(g.s().State() == started);
  // An undo also moves the token widgets: player 0's token stands where the restored screen places
  // it, in pixels from Px, shifted by the window's border on both axes.
  QCOMPARE(g.w->findChild<QWidget*>("Igracx(0)")->pos(),
           QPoint(zi::view::Px(g.s().Ui().Igracx[0].left), zi::view::Px(g.s().Ui().Igracx[0].top)) +
               QPoint(MainWindow::kBorder, MainWindow::kBorder));
  g.Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QVERIFY(g.s().State() == rolled);
  g.Key(Qt::Key_Y, Qt::ControlModifier);
  QVERIFY(g.s().State() == next);
  // Nothing left to redo: refused, the game as it was.
  g.Key(Qt::Key_Y, Qt::ControlModifier);
  QVERIFY(g.s().State() == next);
  // Undo and redo rewrite the journal on the disk as well.
  QCOMPARE(ReadAll(state.path() + "/current.zembaron").toStdString(), g.s().Script());
  // Refused during a walk.
  g.s().ForceDice(5, 6);
  g.Click("cmdRoll");
  QTRY_VERIFY(g.w->Walking());
  g.Key(Qt::Key_Z, Qt::ControlModifier);
  // Either the session or the window may still hold the walk; as long as one does, the undo has
  // been refused.
  QVERIFY(g.s().State().moving || g.w->Walking());
  g.WaitForRest();
  QCOMPARE(g.s().State().position[2], 12);  // from the first square, 5 + 6 on
}

// The purchase runs through four clicks (panel, flag, option, accept), and a single Ctrl+Z must
// take back all of them together.
void JournalTest::oneUndoTakesBackAPurchaseMadeThroughTheMenu() {
  QTemporaryDir state;
  Game g(state.path());
  g.Click("cmdStartGame");
  g.Roll(2, 4);
  const zi::GameState beforeMenu = g.s().State();
  auto* panel = g.w->findChild<zi::view::PlayerPanel*>("Picture1(1)");
  QTest::mouseClick(panel->PictureButton(), Qt::LeftButton);
  QTest::mouseClick(g.w->findChild<QWidget*>("Zastava(7)"), Qt::LeftButton);
  auto* buy = g.w->findChild<QWidget*>("Posao_op(1)");
  QTest::mouseClick(buy, Qt::LeftButton, {}, QPoint(6, buy->height() / 2));
  g.Click("Prihvati_p");
  QCOMPARE(g.s().State().owner[7], 1);
  const zi::GameState bought = g.s().State();
  g.Key(Qt::Key_Z, Qt::ControlModifier);
  QVERIFY(g.s().State() == beforeMenu);
  // The undo leaves no menu open, so the player is back to where the panel click began.
  QVERIFY(!g.w->findChild<QWidget*>("Posao_podloga")->isVisible());
  // The panel's capital keeps its leading space, the width it is shown in.
  QCOMPARE(panel->Kapital(), QString(" 3500"));
  // The step note names the undone step by what the log says of it, and the redo below names it
  // the same way.
  QCOMPARE(g.w->findChild<QLabel*>("stepNote")->text(), QString("Undone: Player 1 buys Egypt from the bank for 100."));
  QCOMPARE(ReadAll(state.path() + "/current.zembaron").toStdString(), g.s().Script());
  g.Key(Qt::Key_Y, Qt::ControlModifier);
  QVERIFY(g.s().State() == bought);
  QCOMPARE(g.w->findChild<QLabel*>("stepNote")->text(), QString("Redone: Player 1 buys Egypt from the bank for 100."));
}

// The Buy button is hidden until a throw lands on a country to buy, and its caption names the
// country and price.
void JournalTest::theOneClickPurchaseIsTheMenusPathAndOneUndoStep() {
  QTemporaryDir state;
  Game g(state.path());
  g.Click("cmdStartGame");
  auto* buy = g.w->findChild<zi::shell::SkinButton*>("cmdBuy");
  QVERIFY(buy != nullptr);
  QVERIFY(!buy->isVisible());
  g.Roll(2, 4);
  QVERIFY(buy->isVisible());
  QCOMPARE(buy->Caption(), QString("Buy Egypt — 100"));
  const zi::GameState beforeClick = g.s().State();
  const std::string scriptBefore = g.s().Script();
  g.Click("cmdBuy");
  QCOMPARE(g.s().State().owner[7], 1);
  // Exactly the price shown on the button leaves the player's cash.
  QCOMPARE(g.s().State().cash[1], beforeClick.cash[1] - 100);
  QVERIFY(!buy->isVisible());
  // The player asked for the purchase alone: the menu that made it closes again.
  QVERIFY(!g.w->findChild<QWidget*>("Posao_podloga")->isVisible());
  // The journal holds the menu's own clicks, as the menu would have written them.
  const std::string journal = g.s().Script();
  // The script before the click is kept unchanged; the click only appends to it.
  QCOMPARE(journal.substr(0, scriptBefore.size()), scriptBefore);
  // Five lines for one click, the menu's own path including its closing, yet the undo below takes
  // them back as one step.
  QCOMPARE(journal.substr(scriptBefore.size()), std::string("panel 1\nflag 7\noption 1\nok\nclosemenu\n"));
  QCOMPARE(ReadAll(state.path() + "/current.zembaron").toStdString(), journal);
  g.Key(Qt::Key_Z, Qt::ControlModifier);
  QVERIFY(g.s().State() == beforeClick);
  // With the purchase undone, the button offers it again.
  QVERIFY(buy->isVisible());
  QCOMPARE(g.w->findChild<QLabel*>("stepNote")->text(), QString("Undone: Player 1 buys Egypt from the bank for 100."));
}

void JournalTest::buildingAgainTakesOneClick() {
  QTemporaryDir state;
  Game g(state.path());
  // Opens player's panel, picks the flag of square, chooses option and accepts, as a player would
  // with the mouse.
  const auto throughTheMenu = [&g](int player, int square, int option) {
    auto* panel = g.w->findChild<zi::view::PlayerPanel*>(QStringLiteral("Picture1(%1)").arg(player));
    QTest::mouseClick(panel->PictureButton(), Qt::LeftButton);
    QTest::mouseClick(g.w->findChild<QWidget*>(QStringLiteral("Zastava(%1)").arg(square)), Qt::LeftButton);
    auto* choice = g.w->findChild<QWidget*>(QStringLiteral("Posao_op(%1)").arg(option));
    QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(6, choice->height() / 2));
    g.Click("Prihvati_p");
  };
  g.Click("cmdStartGame");
  g.Roll(2, 4);
  // Player 1 buys square 7, player 2 square 9, then player 1 square 10.
  throughTheMenu(1, 7, 1);
  g.Click("cmdNext");
  g.Roll(3, 5);
  throughTheMenu(2, 9, 1);
  g.Click("cmdNext");
  g.Roll(1, 2);
  throughTheMenu(1, 10, 1);
  auto* again = g.w->findChild<zi::shell::SkinButton*>("cmdBuildAgain");
  QVERIFY(again != nullptr);
  // Before any building there is no button to build again.
  QVERIFY(!again->isVisible());
  // Option 2 on square 7 builds its first house through the menu.
  throughTheMenu(1, 7, 2);
  QCOMPARE(g.s().State().buildings[7], 1);
  QVERIFY(again->isVisible());
  QCOMPARE(again->Caption(), QString("Build another house on Egypt — 50"));
  // While building again is offered, the Buy button stays hidden.
  QVERIFY(!g.w->findChild<QWidget*>("cmdBuy")->isVisible());
  g.Click("cmdBuildAgain");
  QCOMPARE(g.s().State().buildings[7], 2);
  QCOMPARE(ReadAll(state.path() + "/current.zembaron").toStdString(), g.s().Script());
  g.Key(Qt::Key_Z, Qt::ControlModifier);
  // The one click is one undo step: a single house goes.
  QCOMPARE(g.s().State().buildings[7], 1);
}

// A New Game moves the running journal to previous.zembaron and starts a new current one; undoing
// the New Game puts the first game's journal back.
void JournalTest::theJournalOnTheDiskFollowsNewGameAndUndo() {
  QTemporaryDir state;
  const QString current = state.path() + "/current.zembaron";
  Game g(state.path());
  PlaySomeTurns(g);
  const QByteArray firstGame = ReadAll(current);
  g.Click("cmdNewGame");
  g.WaitForRest();
  QCOMPARE(ReadAll(state.path() + "/previous.zembaron"), firstGame);
  QCOMPARE(ReadAll(current).toStdString(), g.s().Script());
  g.Click("cmdStartGame");
  QCOMPARE(ReadAll(current).toStdString(), g.s().Script());
  // Undoes the start, so only the New Game step is left to undo.
  g.w->Undo();
  QCOMPARE(ReadAll(current).toStdString(), g.s().Script());
  g.w->Undo();  // the New Game itself: the first game's journal again
  QCOMPARE(ReadAll(current), firstGame);
}

// The game before a New Game can still be reached by undo after the program has ended and begun
// again.
void JournalTest::undoAfterANewStartReachesTheGameBefore() {
  QTemporaryDir state;
  zi::GameState firstGame;
  std::string firstScript;
  zi::GameState secondGame;
  {
    Game g(state.path());
    PlaySomeTurns(g);
    firstGame = g.s().State();
    firstScript = g.s().Script();
    g.Click("cmdNewGame");
    g.WaitForRest();
    g.Click("cmdStartGame");
    g.Roll(5, 1);
    secondGame = g.s().State();
  }
  Game g(state.path());
  QVERIFY(g.w->Resumed());
  QVERIFY(g.s().State() == secondGame);
  // Three undos, one per step since the New Game: the roll, the start and the New Game.
  g.w->Undo();  // the roll
  g.w->Undo();  // the start
  g.w->Undo();  // the New Game: the game before, as before the program ended
  QVERIFY2(g.s().State() == firstGame, "Undo did not reach the game before the New Game");
  QCOMPARE(g.s().Script(), firstScript);
  QCOMPARE(ReadAll(state.path() + "/current.zembaron").toStdString(), firstScript);
  // And back again.
  g.w->Redo();
  g.w->Redo();
  g.w->Redo();
  QVERIFY(g.s().State() == secondGame);
  // The New Game undone and the first game played on, nothing lies before it at the next start.
  g.w->Undo();
  g.w->Undo();
  g.w->Undo();
  g.Click(g.s().Ui().cmdNext.visible ? "cmdNext" : "cmdRoll");
  g.WaitForRest();
  // Counted before the window goes, to set against the history of the resumed game.
  const std::size_t steps = g.s().HistorySize();
  // Drops the window before the next one opens the same folder.
  g.w.reset();
  Game again(state.path());
  QVERIFY(again.w->Resumed());
  // Same count of steps: the second game, no longer reachable by redo, was not kept with the
  // journal.
  QCOMPARE(again.s().HistorySize(), steps);
}

// Each row is a file's content and a piece the error must contain.
void JournalTest::aBadFileLeavesTheGameUntouched_data() {
  QTest::addColumn<QByteArray>("content");
  QTest::addColumn<QString>("said");
  const QByteArray header = "# Zembaron INT game, format 1\n";
  QTest::newRow("empty") << QByteArray() << "empty";
  QTest::newRow("not a game") << QByteArray("<html>\n") << "line 1";
  QTest::newRow("newer format") << QByteArray("# Zembaron INT game, format 9\n") << "line 1";
  QTest::newRow("refused action") << header + "start\nnext\n" << "line 3: it asks to pass the turn, which the game";
  // Bytes that are not valid UTF-8 in a names line.
  QTest::newRow("not UTF-8") << header + "names \xff\xfe\n" << "line 2";
  // One byte over kMaxGameFileBytes; the answer states the limit as 8 MiB.
  QTest::newRow("too large") << QByteArray(zi::shell::kMaxGameFileBytes + 1, '#') << "8 MiB";
}

void JournalTest::aBadFileLeavesTheGameUntouched() {
  QFETCH(QByteArray, content);
  QFETCH(QString, said);
  QTemporaryDir folder;
  const QString path = folder.path() + "/bad.zembaron";
  WriteAll(path, content);
  // A window with no state folder given; only the opened file matters here.
  Game g;
  PlaySomeTurns(g);
  const std::string script = g.s().Script();
  const zi::GameState state = g.s().State();
  const QString message = g.Message();
  // OpenGame gives an error text on failure and nothing on success.
  const std::optional<QString> error = g.w->OpenGame(path);
  QVERIFY(error.has_value());
  QVERIFY2(error->contains(said), qPrintable(*error));
  QCOMPARE(g.s().Script(), script);
  QVERIFY(g.s().State() == state);
  QCOMPARE(g.Message(), message);
  // Pointed at a folder, OpenGame must also refuse.
  QVERIFY(g.w->OpenGame(folder.path()).has_value());  // a folder is no file
  // The answer must not name object names of the window's controls, such as the cmd buttons or
  // Posao_op.
  QVERIFY2(!error->contains(QStringLiteral("cmd")) && !error->contains(QStringLiteral("Posao_op")),
           "the answer names a control of the window");
}

void JournalTest::aRefusedLineIsToldInTheGamesLanguage() {
  QTemporaryDir folder;
  const QString path = folder.path() + "/bad.zembaron";
  WriteAll(path, "# Zembaron INT game, format 1\nstart\nnext\n");
  // The same refused line as the English row above, told in Croatian.
  Game g({}, "Croatian");
  const std::optional<QString> error = g.w->OpenGame(path);
  QVERIFY(error.has_value());
  QVERIFY2(error->contains(QStringLiteral("redak 3: traži: predati red, a to igra u tom trenutku ne dopušta")), qPrintable(*error));
}

void JournalTest::aSavedCopyOpensAgain() {
  QTemporaryDir folder;
  const QString copy = folder.path() + "/copy.zembaron";
  Game g;
  PlaySomeTurns(g);
  const zi::GameState saved = g.s().State();
  const zi::Screen screen = g.s().Ui();
  // SaveCopy gives nothing on success and an error text otherwise.
  QVERIFY(!g.w->SaveCopy(copy).has_value());
  QCOMPARE(ReadAll(copy).toStdString(), g.s().Script());
  g.Click("cmdNewGame");
  g.WaitForRest();
  // The New Game really changed the game, so opening the copy has something to bring back.
  QVERIFY(!(g.s().State() == saved));
  QVERIFY(!g.w->OpenGame(copy).has_value());
  QVERIFY(g.s().State() == saved);
  QVERIFY(g.s().Ui() == screen);
  // And plays on.
  g.Click(screen.cmdNext.visible ? "cmdNext" : "cmdRoll");
  g.WaitForRest();
  // SaveCopy does not make missing folders; it answers with an error.
  QVERIFY(g.w->SaveCopy(folder.path() + "/no/such/folder/x.zembaron").has_value());
}

void JournalTest::aSecondWindowPlaysWithoutResume() {
  QTemporaryDir state;
  Game first(state.path());
  PlaySomeTurns(first);
  const QByteArray journal = ReadAll(state.path() + "/current.zembaron");
  // However long the first window has been open: its lock file may be hours old.
  QFile lock(state.path() + "/current.lock");
  QVERIFY(lock.open(QIODevice::ReadWrite));
  // Ages the lock three hours, so the test also holds when a lock is old: age alone does not make
  // it free.
  QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3 * 3600), QFileDevice::FileModificationTime));
  lock.close();
  QTest::ignoreMessage(QtWarningMsg, QRegularExpression("another window of the game"));
  Game second(state.path());
  QVERIFY(!second.w->Resumed());
  QVERIFY2(Notice(second) != nullptr, "the second window did not say that its game is not kept");
  QVERIFY2(Notice(second)->text().contains("another window"), qPrintable(Notice(second)->text()));
  // Only the window that cannot keep its game says so.
  QVERIFY(Notice(first) == nullptr);
  Notice(second)->close();
  second.Click("cmdStartGame");
  second.Roll(1, 2);
  // The second window's play leaves the first window's journal untouched.
  QCOMPARE(ReadAll(state.path() + "/current.zembaron"), journal);
  // The first window's game goes on being kept.
  first.Click(first.s().Ui().cmdNext.visible ? "cmdNext" : "cmdRoll");
  first.WaitForRest();
  QCOMPARE(ReadAll(state.path() + "/current.zembaron").toStdString(), first.s().Script());
}

// XDG_STATE_HOME counts only when absolute; otherwise HOME/.local/state is used, a trailing slash
// on HOME dropping. A relative or missing HOME gives no folder at all, an empty string.
void JournalTest::theStateFolderFollowsTheXdgRules_data() {
  QTest::addColumn<QByteArray>("stateHome");
  QTest::addColumn<QByteArray>("home");
  QTest::addColumn<QString>("folder");
  QTest::newRow("XDG_STATE_HOME") << QByteArray("/s/t") << QByteArray("/h") << "/s/t/zembaron";
  QTest::newRow("relative XDG_STATE_HOME") << QByteArray("s/t") << QByteArray("/h") << "/h/.local/state/zembaron";
  QTest::newRow("no XDG_STATE_HOME") << QByteArray() << QByteArray("/h/") << "/h/.local/state/zembaron";
  QTest::newRow("relative HOME") << QByteArray() << QByteArray("h") << QString();
  QTest::newRow("neither") << QByteArray() << QByteArray() << QString();
}

void JournalTest::theStateFolderFollowsTheXdgRules() {
  QFETCH(QByteArray, stateHome);
  QFETCH(QByteArray, home);
  QFETCH(QString, folder);
  // The environment is put back before comparing, because a failing QCOMPARE returns at once and
  // would leave it changed for later tests.
  const QByteArray savedState = qgetenv("XDG_STATE_HOME");
  const QByteArray savedHome = qgetenv("HOME");
  qputenv("XDG_STATE_HOME", stateHome);
  qputenv("HOME", home);
  const QString found = zi::shell::UserStateFolder();
  qputenv("XDG_STATE_HOME", savedState);
  qputenv("HOME", savedHome);
  QCOMPARE(found, folder);
}

// Each row spoils the state folder one way, giving the warning's words and the notice's words. The
// system's reason stays untranslated in the Croatian notice.
void JournalTest::aStateFolderThatCannotBeUsedNeverStopsTheGame_data() {
  QTest::addColumn<QString>("spoil");
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("said");
  QTest::addColumn<QString>("told");
  QTest::newRow("none") << "none" << "English" << "no folder" << "there is no folder to keep it in";
  QTest::newRow("a file in its place") << "file" << "English" << "cannot be made" << "Not a directory";
  QTest::newRow("a file in its place, in Croatian")
      << "file" << "Croatian" << "cannot be made" << "ne može se napraviti (Not a directory)";
  QTest::newRow("a name too long") << "long" << "English" << "cannot be made" << "File name too long";
  QTest::newRow("removed while playing") << "removed" << "English" << "cannot be written" << "cannot be written";
}

void JournalTest::aStateFolderThatCannotBeUsedNeverStopsTheGame() {
  QFETCH(QString, spoil);
  QFETCH(QString, language);
  QFETCH(QString, said);
  QFETCH(QString, told);
  QTemporaryDir home;
  QString folder = home.path() + "/zembaron";
  // An empty path stands for having no folder at all.
  if (spoil == "none") folder = QStringLiteral("");
  // A plain file where the folder should go, so the folder cannot be made.
  if (spoil == "file") WriteAll(folder, "not a folder");
  // A name of 5000 letters, too long for the file system.
  if (spoil == "long") folder = home.path() + "/" + QString(5000, 'z');
  const QRegularExpression warning(said + ".*without being kept");
  QTest::ignoreMessage(QtWarningMsg, warning);
  // ignoreMessage takes one matching warning; any second one fails the test.
  QTest::failOnWarning(warning);  // said once only
  Game g(folder, language.toStdString());
  g.Click("cmdStartGame");
  // Removed after the start was kept, so the write after the throw is the one that fails.
  if (spoil == "removed") QVERIFY(QDir(folder).removeRecursively());
  g.Roll(3, 4);
  // The window says it too, in the game's language, with the reason and what to do.
  QTRY_VERIFY2(Notice(g) != nullptr, "nothing said in the window about the game not being kept");
  QVERIFY2(Notice(g)->text().contains(told), qPrintable(Notice(g)->text()));
  QVERIFY2(Notice(g)->text().contains(language == "Croatian" ? "Spremi kopiju" : "Save a copy"), qPrintable(Notice(g)->text()));
  Notice(g)->close();
  g.Click("cmdNext");
  g.Roll(2, 5);
  g.w->Undo();
  // Undo still works without a kept journal: player 2's throw is taken back to the first square.
  QCOMPARE(g.s().State().position[2], 1);
  QVERIFY(!g.w->Resumed());
}

void JournalTest::theGameMenu() {
  Game g;
  QMenu* menu = g.w->GameMenu();
  // Actions are found by object name, so checks hold in either language.
  const auto item = [menu](const char* name) { return menu->findChild<QAction*>(name); };
  QCOMPARE(item("menuUndo")->text(), QString("Undo"));
  QCOMPARE(item("menuUndo")->shortcut(), QKeySequence("Ctrl+Z"));
  QCOMPARE(item("menuSave")->text(), QString("Save a copy…"));
  // At set-up there is nothing to undo or redo.
  QVERIFY(!item("menuUndo")->isEnabled() && !item("menuRedo")->isEnabled());
  // In set-up the rules show neither New Game nor Help.
  QVERIFY(!item("menuNewGame")->isEnabled() && !item("menuHelp")->isEnabled());
  g.Click("cmdStartGame");
  // Called again after each change of the game; the checks that follow read the menu only after
  // such a call.
  g.w->GameMenu();
  QVERIFY(item("menuUndo")->isEnabled() && item("menuNewGame")->isEnabled() && item("menuHelp")->isEnabled());
  g.s().ForceDice(6, 5);
  g.Click("cmdRoll");
  QTRY_VERIFY(g.w->Walking());
  g.w->GameMenu();
  // Nothing that changes the game while a token walks; the log, the rules and the about box
  // only look on, and the sound's switch changes only what is heard.
  for (QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    const bool looks = action == item("menuQuit") || action == item("menuGameLog") || action == item("menuRules") ||
                       action == item("menuAbout") || action == item("menuSound");
    QCOMPARE(action->isEnabled(), looks);
  }
  g.WaitForRest();
  // The help from the menu goes through the rules, as the button does.
  g.w->GameMenu();
  // Triggering Help must show the same help picture the button shows.
  item("menuHelp")->trigger();
  QVERIFY(g.w->findChild<QWidget*>("picHelp")->isVisible());
  // A right click on the board and the title bar's knob both open it.
  QContextMenuEvent right(QContextMenuEvent::Mouse, QPoint(300, 300), g.w->mapToGlobal(QPoint(300, 300)));
  // A context menu event on the board at 300,300, as a right click would send.
  QApplication::sendEvent(g.w->findChild<QWidget*>("Podloga"), &right);
  QTRY_VERIFY(menu->isVisible());
  menu->hide();
  auto* knob = g.w->findChild<QLabel*>("gameMenu");
  QVERIFY(knob->isVisible());
  QTest::mouseClick(knob, Qt::LeftButton);
  QTRY_VERIFY(menu->isVisible());
  menu->hide();
  // A second window in Croatian, made while the first is still open.
  Game hr({}, "Croatian");
  QMenu* hrMenu = hr.w->GameMenu();
  QCOMPARE(hrMenu->findChild<QAction*>("menuUndo")->text(), QString("Poništi"));
  QCOMPARE(hrMenu->findChild<QAction*>("menuQuit")->text(), QString("Izlaz"));
}

// Needs update-mime-database on the PATH; it builds the globs2 and magic files from the package
// into the temporary folder.
void JournalTest::theMimeTypeValidates() {
  QTemporaryDir target;
  QDir().mkpath(target.path() + "/packages");
  QVERIFY(QFile::copy(MIME_XML, target.path() + "/packages/org.zembaron.ZembaronINT.xml"));
  QProcess update;
  update.start("update-mime-database", {"-V", target.path()});
  QVERIFY(update.waitForFinished(30000));
  QVERIFY2(update.exitCode() == 0, update.readAllStandardError().constData());
  const QByteArray globs = ReadAll(target.path() + "/globs2");
  // The glob ties files ending in .zembaron to the game's MIME type.
  QVERIFY2(globs.contains("application/x-zembaron-game:*.zembaron"), globs.constData());
  // The magic file must find the journal's header text at the head of a file.
  QVERIFY(ReadAll(target.path() + "/magic").contains("# Zembaron INT game"));
}

// The game's story in the window: the log panel following the game through actions, walks,
// undo, New Game, an opened game and the language; its chart; the standings card of a finished
// game; and the log's key, menu entry and setting.
#include "story_window_test.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QFile>
#include <QGraphicsPixmapItem>
#include <QLabel>
#include <QLayout>
#include <QLineSeries>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <span>

#include "shell/journal_file.h"
#include "shell/log_panel.h"
#include "shell/main_window.h"
#include "shell/skin_button.h"
#include "view/capital_chart.h"
#include "view/geometry.h"
#include "view/pictures.h"
#include "view/standings_card.h"
#include "view/story_log.h"
#include "instant_walk_clock.h"

Q_DECLARE_METATYPE(zi::view::CapitalHistory)
Q_DECLARE_METATYPE(std::vector<zi::view::StoryLogModel::Row>)

using zi::shell::LogPanel;
using zi::shell::MainWindow;
using zi::view::StoryLogModel;

namespace {

// Settings in memory that count the writes of the log's key.
class CountingSettings final : public zi::SettingsStore {
 public:
  std::optional<std::string> Read(std::string_view app, std::string_view section, std::string_view key) override {
    return store_.Read(app, section, key);
  }
  void Write(std::string_view app, std::string_view section, std::string_view key, std::string_view value) override {
    if (key == "LogWindow") ++logWrites;
    store_.Write(app, section, key, value);
  }
  std::optional<std::string> Log() { return Read("ZembaronINT", "Settings", "LogWindow"); }
  int logWrites = 0;

 private:
  zi::MemorySettings store_;
};

std::vector<std::string> Commands(const QString& script) {
  QFile file(QStringLiteral(GOLDEN_DIR "/") + script);
  if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(script));
  std::vector<std::string> commands;
  for (const QByteArray& line : file.readAll().split('\n')) {
    if (!line.trimmed().isEmpty() && !line.startsWith('#')) commands.push_back(line.toStdString());
  }
  return commands;
}

// The lines a golden transcript of the driver logged.
QStringList Logged(const QString& transcript) {
  QFile file(QStringLiteral(GOLDEN_DIR "/") + transcript);
  if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(transcript));
  QStringList lines;
  for (const QByteArray& line : file.readAll().split('\n')) {
    if (line.startsWith("log: ")) lines << QString::fromUtf8(line.mid(5));
  }
  return lines;
}

struct Board {
  zi::FixedLocale locale{"English"};
  std::unique_ptr<MainWindow> w;

  // With `state`, the game is kept there as the game keeps it, and resumed from there.
  explicit Board(zi::SettingsStore& settings, const QString& state = {}) {
    w = std::make_unique<MainWindow>(settings, locale, std::make_unique<window_test::InstantWalkClock>());
    if (!state.isEmpty()) w->KeepJournal(std::make_unique<zi::shell::JournalFile>(state));
    w->StartUp(7);
    if (!QTest::qWaitForWindowExposed(w.get())) qWarning("the window was not exposed");
  }
  zi::Session& s() { return w->session(); }
  LogPanel* Log() const { return w->findChild<LogPanel*>("logPanel"); }
  zi::view::StandingsCard* Card() const { return w->findChild<zi::view::StandingsCard*>("standingsCard"); }
  bool CardShown() const { return Card() != nullptr && Card()->isVisible(); }
  void CtrlL() {
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QTest::keyClick(w.get(), Qt::Key_L, Qt::ControlModifier);
  }
  void Run(const std::string& line) {
    std::string error;
    QVERIFY2(s().RunLine(line, error), (line + ": " + error).c_str());
    w->SyncWithRules();
  }
  // Runs commands [from, to) of a script, as the window would take them one by one.
  void Play(const std::vector<std::string>& commands, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    for (std::size_t i = from; i < std::min(to, commands.size()); ++i) {
      Run(commands[i]);
      if (QTest::currentTestFailed()) return;
    }
  }
};

QStringList Rows(const LogPanel* log) {
  QStringList rows;
  for (const StoryLogModel::Row& row : log->List()->Model()->Rows()) rows << row.text;
  return rows;
}

// What the game tells of itself, line for line.
QStringList Told(const zi::Session& s) {
  QStringList lines;
  for (const zi::StoryEvent& e : s.GameStory()) lines << QString::fromStdString(s.StoryLine(e));
  return lines;
}

// Counts what a session tells its listeners.
class Notices final : public zi::SessionListener {
 public:
  explicit Notices(zi::Session& session) : session_(session) { session_.AddListener(*this); }
  ~Notices() { session_.RemoveListener(*this); }
  void SessionChanged(const zi::SessionNews& news) override {
    ++all;
    if (news.storyChanged) ++story;
  }
  int all = 0;
  int story = 0;

 private:
  zi::Session& session_;
};

// What the log's list does to its rows.
struct RowChanges {
  int resets = 0, inserts = 0, removals = 0, rewrites = 0;
  void Watch(QObject* test, const QAbstractItemModel* model) {
    QObject::connect(model, &QAbstractItemModel::modelReset, test, [this] { ++resets; });
    QObject::connect(model, &QAbstractItemModel::rowsInserted, test, [this] { ++inserts; });
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, test, [this] { ++removals; });
    QObject::connect(model, &QAbstractItemModel::dataChanged, test, [this] { ++rewrites; });
    QObject::connect(model, &QAbstractItemModel::layoutChanged, test, [this] { ++rewrites; });
  }
  int Any() const { return resets + inserts + removals + rewrites; }
};

std::size_t IndexOf(const std::vector<std::string>& commands, const std::string& command, bool last = false) {
  const auto found = last ? std::find(commands.rbegin(), commands.rend(), command).base() - 1
                          : std::find(commands.begin(), commands.end(), command);
  return static_cast<std::size_t>(found - commands.begin());
}

}  // namespace

void StoryWindowTest::theLogFollowsEveryActionFrameUndoAndRedo() {
  CountingSettings settings;
  Board b(settings);
  b.CtrlL();
  LogPanel* log = b.Log();
  QVERIFY(log != nullptr && log->isVisible());
  log->resize(300, 260);  // small, so that the log scrolls
  zi::view::StoryLogList* list = log->List();
  QCOMPARE(list->accessibleName(), QString("Game log"));
  int resets = 0;
  int inserts = 0;
  connect(list->Model(), &QAbstractItemModel::modelReset, this, [&] { ++resets; });
  connect(list->Model(), &QAbstractItemModel::rowsInserted, this, [&] { ++inserts; });

  // The first roll by the button, its token walked frame by frame on the stopwatch.
  const std::vector<std::string> commands = Commands("log-story.zs");
  const std::size_t roll = IndexOf(commands, "roll");
  b.Play(commands, 0, roll);
  b.w->findChild<zi::shell::SkinButton*>("cmdRoll")->Click();
  QTRY_VERIFY_WITH_TIMEOUT(!b.s().State().moving && !b.w->Walking(), 20000);
  QVERIFY(Rows(log).contains("Ana moves from GO to Brazil."));
  QCOMPARE(Rows(log), Told(b.s()));
  b.Play(commands, roll + 1);

  // Every event of the game, as the driver's transcript logs it, after the set-up panel's line.
  const QStringList all = Rows(log);
  QCOMPARE(all, QStringList("A new game is being set up.") + Logged("log-story.log.out"));
  QCOMPARE(resets, 0);  // only new rows were added, never the log built again
  QVERIFY(inserts > 10);
  // Grouped by turn: a heading with the player's token for each.
  QStringList headings;
  QList<int> players;
  for (const StoryLogModel::Row& row : list->Model()->Rows()) {
    if (row.kind != StoryLogModel::Kind::Turn) continue;
    headings << row.text;
    players << row.player;
  }
  QCOMPARE(headings, QStringList({"Turn 1: Ana", "Turn 2: Bo", "Turn 3: Cy", "Turn 4: Ana"}));
  QCOMPARE(players, QList<int>({1, 2, 3, 1}));
  // Kept at the bottom, the newest line in view; the last action's lines said to screen readers
  // as the list's description (whose every change Qt announces).
  QVERIFY(list->verticalScrollBar()->maximum() > 0);
  QCOMPARE(list->verticalScrollBar()->value(), list->verticalScrollBar()->maximum());
  QAccessibleInterface* said = QAccessible::queryAccessibleInterface(list);
  QCOMPARE(said->text(QAccessible::Name), QString("Game log"));
  QCOMPARE(said->text(QAccessible::Description),
           QString("Bo goes bankrupt.\nCapital: Ana 5970, Bo 0, Cy 0\nAna wins the game!"));

  // Copy: the whole log without a selection, the selected rows with one, by button and by key.
  QApplication::clipboard()->clear();
  log->findChild<zi::shell::SkinButton*>("logCopy")->Click();
  QCOMPARE(QApplication::clipboard()->text(), all.join('\n') + '\n');
  list->selectionModel()->select(QItemSelection(list->Model()->index(4), list->Model()->index(5)),
                                 QItemSelectionModel::Select);
  QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QApplication::clipboard()->text(), all[4] + '\n' + all[5] + '\n');

  // Undo takes the lines of the action back, redo brings them back.
  b.w->Undo();
  QCOMPARE(Rows(log), Told(b.s()));
  QCOMPARE(Rows(log), all.mid(0, all.size() - 3));
  for (int i = 0; i < 3; ++i) b.w->Undo();  // Bo's menu, then Cy's bankruptcy
  QCOMPARE(Rows(log), Told(b.s()));
  QVERIFY(!Rows(log).contains("Cy goes bankrupt; properties back to the bank: 1."));
  for (int i = 0; i < 4; ++i) b.w->Redo();
  QCOMPARE(Rows(log), all);
  QCOMPARE(resets, 0);  // lines taken away and added again, the rest left standing
}

namespace {

// Up to the roll that draws the card sending Player 2 round the board to Denmark: a long walk
// with GO's money told in the middle of it, in one of its frames.
void PlayUpToTheLongWalk(Board& b) {
  const std::vector<std::string> commands = Commands("go-money.zs");
  const std::size_t card = static_cast<std::size_t>(
      std::find_if(commands.begin(), commands.end(), [](const std::string& c) { return c.starts_with("deck 27"); }) -
      commands.begin());
  b.Play(commands, 0, card + 2);
  QCOMPARE(commands[card + 2], std::string("roll"));
}

}  // namespace

void StoryWindowTest::aWalkIsToldWhileTheTokenWalks() {
  zi::MemorySettings settings;
  Board b(settings);
  b.CtrlL();
  PlayUpToTheLongWalk(b);
  if (QTest::currentTestFailed()) return;
  const QString go = QStringLiteral("Player 2 collects 200 at GO.");
  const int before = static_cast<int>(Rows(b.Log()).count(go));
  // Whether the token was still walking when the log first showed GO's money.
  std::optional<bool> walkingWhenTold;
  const QMetaObject::Connection told =
      QObject::connect(b.Log()->List()->Model(), &QAbstractItemModel::rowsInserted, b.w.get(), [&] {
        if (!walkingWhenTold && Rows(b.Log()).count(go) > before) walkingWhenTold = b.w->Walking();
      });
  b.w->findChild<zi::shell::SkinButton*>("cmdRoll")->Click();
  QTRY_VERIFY_WITH_TIMEOUT(!b.s().State().moving && !b.w->Walking(), 20000);
  QObject::disconnect(told);
  QVERIFY(walkingWhenTold.has_value());
  QVERIFY(*walkingWhenTold);  // told while the token still walks on to Denmark
  QCOMPARE(Rows(b.Log()), Told(b.s()));
}

void StoryWindowTest::theLogIsBuiltAnewForAResumedOrOpenedGameNewGameAndTheLanguage() {
  zi::MemorySettings settings;
  QTemporaryDir folder;
  const QString state = folder.path() + "/state";
  const QString saved = folder.path() + "/story.zembaron";
  const std::vector<std::string> commands = Commands("log-story.zs");
  QStringList played;
  {
    Board first(settings, state);
    first.CtrlL();
    first.Play(commands, 0, IndexOf(commands, "ok", /*last=*/true));  // all but Bo's bankruptcy
    played = Rows(first.Log());
    QCOMPARE(played, Told(first.s()));
    QCOMPARE(first.w->SaveCopy(saved), std::nullopt);
    // New Game begins a new story: the set-up panel's line alone.
    first.Run("newgame");
    QCOMPARE(Rows(first.Log()), QStringList("A new game is being set up."));
    // The language re-words the log and the window.
    first.Run("language hr");
    LogPanel* log = first.Log();
    QCOMPARE(Rows(log), QStringList("Priprema se nova igra."));
    QCOMPARE(log->accessibleName(), QString("Dnevnik igre"));
    QCOMPARE(log->List()->accessibleName(), QString("Dnevnik igre"));
    QCOMPARE(log->Tabs()->tabText(0), QString("Događaji"));
    QCOMPARE(log->Tabs()->tabText(1), QString("Kapital"));
    // Undone back into the game before, the log is that game's again, in its language: New
    // Game and the language chosen after it are one step.
    first.w->Undo();
    QCOMPARE(Rows(log), played);
    QCOMPARE(log->accessibleName(), QString("Game log"));
  }
  // The next start resumes the unfinished game with the log open, as it was left; its log is
  // the one written while it was played.
  Board second(settings, state);
  QVERIFY(second.w->Resumed());
  QTRY_VERIFY(second.Log() != nullptr && second.Log()->isVisible());
  QCOMPARE(Rows(second.Log()), played);
  // So is the log of the saved copy, opened over a new game.
  second.Run("newgame");
  QCOMPARE(Rows(second.Log()).size(), 1);
  QCOMPARE(second.w->OpenGame(saved), std::nullopt);
  QCOMPARE(Rows(second.Log()), played);
  // The log listens to the opened game now: it follows its undo, redo and next action.
  int undone = 0;
  while (Rows(second.Log()).size() == played.size() && undone < 5) {
    second.w->Undo();
    ++undone;
  }
  QCOMPARE(Rows(second.Log()), Told(second.s()));
  QVERIFY(Rows(second.Log()).size() < played.size());
  for (; undone > 0; --undone) second.w->Redo();
  QCOMPARE(Rows(second.Log()), played);
  second.Play(commands, IndexOf(commands, "ok", /*last=*/true));
  QCOMPARE(Rows(second.Log()), Told(second.s()));
  QCOMPARE(Rows(second.Log()).last(), QString("Ana wins the game!"));
}

void StoryWindowTest::ctrlLOpensAndClosesTheLogAndTheSettingsRememberIt() {
  CountingSettings settings;
  {
    Board b(settings);
    // Nothing of the log or its chart exists before it is asked for.
    QVERIFY(b.Log() == nullptr);
    QVERIFY(b.w->findChildren<QChartView*>().isEmpty());
    QVERIFY(b.Card() == nullptr);
    QAction* item = b.w->GameMenu()->findChild<QAction*>("menuGameLog");
    QVERIFY(item != nullptr);
    QCOMPARE(item->text(), QString("Game log"));
    QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    QVERIFY(!item->isChecked());
    b.CtrlL();
    QVERIFY(b.Log() != nullptr && b.Log()->isVisible());
    QCOMPARE(settings.Log(), std::optional<std::string>("1"));
    QCOMPARE(settings.logWrites, 1);
    b.w->GameMenu();
    QVERIFY(item->isChecked());
    QVERIFY(b.Log()->Chart() == nullptr);  // the chart waits for its tab
    QVERIFY(b.w->findChildren<QChartView*>().isEmpty());
    // Ctrl+L inside the log closes it too.
    b.Log()->List()->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(b.Log()->List(), Qt::Key_L, Qt::ControlModifier);
    QVERIFY(!b.Log()->isVisible());
    QCOMPARE(settings.Log(), std::optional<std::string>("0"));
    b.w->GameMenu();
    QVERIFY(!item->isChecked());
    item->trigger();
    QVERIFY(b.Log()->isVisible());
    QCOMPARE(settings.logWrites, 3);
  }
  {
    // Remembered open: a new window opens it, once it has painted the board, without writing
    // the settings again.
    Board b(settings);
    // The window held the log's room from its first frame, so it was placed whole: centred.
    const QRect free = b.w->screen()->availableGeometry();
    QCOMPARE(b.w->frameGeometry().center().x(), free.center().x());
    QTRY_VERIFY(b.Log() != nullptr && b.Log()->isVisible());
    QCOMPARE(b.w->frameGeometry().center().x(), free.center().x());
    QCOMPARE(settings.logWrites, 3);
    QAction* item = b.w->GameMenu()->findChild<QAction*>("menuGameLog");
    item->trigger();  // by the game menu
    QCOMPARE(settings.Log(), std::optional<std::string>("0"));
    QCOMPARE(settings.logWrites, 4);
  }
  Board b(settings);
  QTest::qWait(50);  // past the first paint, when a log remembered open would open
  QVERIFY(b.Log() == nullptr);
}

void StoryWindowTest::theLogReopensOnTheTabItWasLeftOn() {
  zi::MemorySettings settings;
  const auto tab = [&] { return settings.Read("ZembaronINT", "Settings", "LogTab"); };
  {
    Board b(settings);
    b.CtrlL();
    QCOMPARE(b.Log()->Tabs()->currentIndex(), 0);
    QCOMPARE(tab(), std::nullopt);  // nothing chosen, nothing written
    b.Log()->Tabs()->setCurrentIndex(1);
    QCOMPARE(tab(), std::optional<std::string>("1"));
    QVERIFY(b.Log()->Chart() != nullptr);
  }
  {
    // Remembered open on the chart: the chart is drawn as the log opens.
    Board b(settings);
    QTRY_VERIFY(b.Log() != nullptr && b.Log()->isVisible());
    QCOMPARE(b.Log()->Tabs()->currentIndex(), 1);
    QVERIFY(b.Log()->Chart() != nullptr);
    QTRY_VERIFY(b.Log()->Chart()->isVisible());
    b.Log()->Tabs()->setCurrentIndex(0);
    QCOMPARE(tab(), std::optional<std::string>("0"));
  }
  Board b(settings);
  QTRY_VERIFY(b.Log() != nullptr && b.Log()->isVisible());
  QCOMPARE(b.Log()->Tabs()->currentIndex(), 0);
  QVERIFY(b.Log()->Chart() == nullptr);  // the chart still waits for its tab
}

namespace {

int ShownWindows() {
  int shown = 0;
  for (const QWidget* w : QApplication::topLevelWidgets()) shown += w->isVisible() ? 1 : 0;
  return shown;
}

}  // namespace

void StoryWindowTest::theLogIsAPanelOfTheOneWindowThatGrowsToHoldIt() {
  zi::MemorySettings settings;
  Board b(settings);
  const QRect free = b.w->screen()->availableGeometry();
  // The tests' screen (see the CMake file) holds the board and the log side by side.
  QVERIFY(free.width() >= MainWindow::kOuter + 300);
  const QSize board(MainWindow::kOuter, MainWindow::kOuter);
  QCOMPARE(b.w->size(), board);
  QCOMPARE(ShownWindows(), 1);
  b.CtrlL();
  QVERIFY(b.Log() != nullptr && b.Log()->isVisible());
  QCOMPARE(ShownWindows(), 1);
  QCOMPARE(b.Log()->window(), b.w.get());
  // At the board's right, as tall as the board, inside the window's border; the board whole.
  const QRect panel = b.Log()->geometry();
  QVERIFY(b.w->width() >= board.width() + 240);
  QCOMPARE(b.w->height(), board.height());
  QCOMPARE(panel.left(), MainWindow::kOuter - MainWindow::kBorder);
  QCOMPARE(panel.right(), b.w->width() - 1 - MainWindow::kBorder);
  QCOMPARE(panel.top(), MainWindow::kBorder);
  QCOMPARE(panel.height(), MainWindow::kClient);
  QVERIFY(free.contains(b.w->frameGeometry()));
  // Choosing the size the window has keeps the log beside it, and so does the time the size
  // choice waits for a resize from outside to settle.
  b.w->ChooseSize(b.w->SizePercent());
  QTest::qWait(400);
  QCOMPARE(b.Log()->geometry(), panel);
  QCOMPARE(b.w->width(), panel.right() + 1 + MainWindow::kBorder);
  // Closed, the window is the board's square again; opened again, the same.
  b.CtrlL();
  QVERIFY(!b.Log()->isVisible());
  QCOMPARE(b.w->size(), board);
  QTest::qWait(400);
  QCOMPARE(b.w->size(), board);
  b.CtrlL();
  QVERIFY(b.Log()->isVisible());
  QCOMPARE(b.Log()->geometry(), panel);
}

void StoryWindowTest::ctrlLClosesTheLogFromInsideItAndOpensItFromTheBoard() {
  CountingSettings settings;
  Board b(settings);
  b.CtrlL();
  QWidget* list = b.Log()->List();
  list->window()->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(list->window()));
  list->setFocus(Qt::MouseFocusReason);
  QCOMPARE(QApplication::focusWidget(), list);
  // The key as the focused list gets it: through the window's shortcuts first.
  QTest::keyClick(list, Qt::Key_L, Qt::ControlModifier);
  QVERIFY(!b.Log()->isVisible());
  QCOMPARE(settings.Log(), std::optional<std::string>("0"));
  // The keys are the board's again: Ctrl+L where the focus now is opens the log.
  QWidget* focus = QApplication::focusWidget();
  QVERIFY(focus != nullptr && focus->window() == b.w.get() && focus->isVisible());
  QTest::keyClick(focus, Qt::Key_L, Qt::ControlModifier);
  QVERIFY(b.Log()->isVisible());
  QCOMPARE(settings.Log(), std::optional<std::string>("1"));
  QCOMPARE(settings.logWrites, 3);
}

void StoryWindowTest::theChartFillsItsPagesHeight() {
  zi::MemorySettings settings;
  Board b(settings);
  b.CtrlL();
  b.Log()->Tabs()->setCurrentIndex(1);
  b.Play(Commands("log-story.zs"));
  zi::view::CapitalChart* chart = b.Log()->Chart();
  QVERIFY(chart != nullptr);
  QApplication::processEvents();
  const QWidget* page = b.Log()->Tabs()->currentWidget();
  const QRect room = page->layout()->contentsRect();
  QCOMPARE(chart->geometry(), room);
  // The plot takes all of it but the key's rows below it.
  const QWidget* view = chart->findChild<QWidget*>("capitalChartView");
  const QWidget* key = chart->findChild<QLabel*>("capitalChartKeyCapital(1)")->parentWidget();
  QVERIFY(view->isVisible());
  QCOMPARE(view->y(), 0);
  QVERIFY(view->height() > room.height() / 2);
  QVERIFY(key->y() > view->geometry().bottom());
  QVERIFY(key->y() - view->geometry().bottom() <= 12);
  QCOMPARE(key->geometry().bottom(), chart->height() - 1);
}

void StoryWindowTest::theLogSetsTheAmountInBoldWhereItIsThePoint() {
  zi::MemorySettings settings;
  Board b(settings);
  b.CtrlL();
  b.Play(Commands("log-story.zs"));
  const std::pair<QString, QString> cases[] = {
      {"Ana buys Brazil from the bank for 60.", "60"},
      {"Ana mortgages Brazil for 30.", "30"},
      {"Cy buys Brazil from Ana for 3000.", "3000"},
      {"Cy cannot pay a tax of 200 (Property tax) and owes it to the bank.", "200"},
      {"Brazil is for sale for 60.", ""},  // an offer: nothing has happened yet
      {"Ana rolls 1 and 2.", ""},
      {"Turn 4: Ana", ""},
      {"Capital: Ana 5970, Bo 0, Cy 0", ""},
  };
  const std::vector<StoryLogModel::Row>& rows = b.Log()->List()->Model()->Rows();
  for (const auto& [text, bold] : cases) {
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const StoryLogModel::Row& r) { return r.text == text; });
    QVERIFY2(row != rows.end(), qPrintable(text));
    QCOMPARE(row->text.mid(row->boldStart, row->boldLength), bold);
  }
}

void StoryWindowTest::theBoldAmountIsTheOneTheEventTells_data() {
  QTest::addColumn<QString>("script");
  QTest::addColumn<bool>("lettersBefore");  // Croatian letters before some amount
  QTest::newRow("English") << "log-story.zs" << false;
  QTest::newRow("Croatian") << "log-story-hr.zs" << true;
  QTest::newRow("rent and debts") << "rent-and-debts.zs" << false;
  QTest::newRow("rent and debts, Croatian") << "rent-and-debts-hr.zs" << true;
  QTest::newRow("every card, Croatian") << "cards-every-card-hr.zs" << true;
  QTest::newRow("every card") << "cards-every-card.zs" << false;
}

// Every line of a game: the bold part is the event's amount, where the line says it as a whole
// number the last time, counted in the letters the list draws, not in the bytes of the text.
void StoryWindowTest::theBoldAmountIsTheOneTheEventTells() {
  QFETCH(QString, script);
  QFETCH(bool, lettersBefore);
  zi::MemorySettings settings;
  Board b(settings);
  b.CtrlL();
  b.Play(Commands(script));
  const std::vector<StoryLogModel::Row>& rows = b.Log()->List()->Model()->Rows();
  const std::span<const zi::StoryEvent> story = b.s().GameStory();
  QCOMPARE(rows.size(), story.size());
  int bold = 0;
  int shifted = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const StoryLogModel::Row& row = rows[i];
    const zi::StoryEvent& e = story[i];
    const zi::MarkedText line = b.s().StoryLineWithAmount(e);
    QCOMPARE(row.text, QString::fromStdString(line.text));
    QCOMPARE(row.boldLength > 0, line.marked.has_value());
    if (row.boldLength == 0) continue;
    ++bold;
    const QString amount = QString::number(e.amount);
    QCOMPARE(row.text.mid(row.boldStart, row.boldLength), amount);
    // The last whole-number place the line says it.
    const QRegularExpression whole(QStringLiteral("(?<![0-9])%1(?![0-9])").arg(amount));
    qsizetype last = -1;
    for (auto it = whole.globalMatch(row.text); it.hasNext();) last = it.next().capturedStart();
    QVERIFY2(last == row.boldStart, qPrintable(row.text));
    if (static_cast<std::size_t>(row.boldStart) != line.marked->at) ++shifted;
  }
  QVERIFY(bold >= 3);
  QCOMPARE(shifted > 0, lettersBefore);
}

void StoryWindowTest::aWalksFramesTouchTheLogOnlyWhenTheyTellSomething() {
  zi::MemorySettings settings;
  Board b(settings);
  b.CtrlL();
  PlayUpToTheLongWalk(b);
  if (QTest::currentTestFailed()) return;
  RowChanges changes;
  changes.Watch(this, b.Log()->List()->Model());
  Notices notices(b.s());
  b.w->findChild<zi::shell::SkinButton*>("cmdRoll")->Click();
  QTRY_VERIFY_WITH_TIMEOUT(!b.s().State().moving && !b.w->Walking(), 20000);
  QCOMPARE(Rows(b.Log()), Told(b.s()));
  // A notice for every frame, few of them with a story; the list changed only for those.
  QVERIFY2(notices.all > 20, qPrintable(QString::number(notices.all)));
  QVERIFY2(notices.story * 4 < notices.all, qPrintable(QString::number(notices.story)));
  QVERIFY(changes.inserts >= 2);  // GO's money in the middle of the walk, then the card's end
  QVERIFY(changes.inserts <= notices.story);
  QCOMPARE(changes.resets, 0);
  QCOMPARE(changes.removals, 0);
  QCOMPARE(changes.rewrites, 0);
}

void StoryWindowTest::aClosedLogIsRightWhenItOpensAndBuiltOnlyWhenTold() {
  zi::MemorySettings settings;
  Board b(settings);
  b.CtrlL();
  LogPanel* log = b.Log();
  RowChanges changes;
  changes.Watch(this, log->List()->Model());
  const std::vector<std::string> commands = Commands("log-story.zs");
  const std::size_t next = IndexOf(commands, "next");
  b.Play(commands, 0, next + 1);
  QCOMPARE(changes.resets, 0);
  // Closed, the log's list stands still whatever the game does: actions, undo, redo.
  b.CtrlL();
  QVERIFY(!log->isVisible());
  const int before = changes.Any();
  b.Play(commands, next + 1, IndexOf(commands, "next", /*last=*/true));
  b.w->Undo();
  b.w->Undo();
  b.w->Redo();
  QCOMPARE(changes.Any(), before);
  // Opened, it tells the game as it stands, built once.
  b.CtrlL();
  QVERIFY(log->isVisible());
  QCOMPARE(Rows(log), Told(b.s()));
  QCOMPARE(changes.resets, 1);
  // Closed and opened with nothing told meanwhile: nothing to build.
  b.CtrlL();
  b.CtrlL();
  QVERIFY(log->isVisible());
  QCOMPARE(changes.resets, 1);
  QCOMPARE(Rows(log), Told(b.s()));
  // A new game and another language while it is closed: opened, it is the new game's, reworded.
  b.CtrlL();
  b.Run("newgame");
  b.Run("language hr");
  b.CtrlL();
  QCOMPARE(Rows(log), QStringList("Priprema se nova igra."));
  QCOMPARE(log->accessibleName(), QString("Dnevnik igre"));
  QCOMPARE(log->Tabs()->tabText(0), QString("Događaji"));
  // Open, it follows again: back into the game before, in its language.
  b.w->Undo();
  b.w->Undo();
  QCOMPARE(Rows(log), Told(b.s()));
  QCOMPARE(log->accessibleName(), QString("Game log"));
}

void StoryWindowTest::theCapitalsLineKeepsEachNameWithItsAmount_data() {
  QTest::addColumn<QString>("text");
  QTest::newRow("English") << "Capital: Ana 1990, Bruno 0, Cvita 0, Dino 2130";
  QTest::newRow("Croatian, a debt") << QString::fromUtf8("Kapital: Željka 3000, Đuro -25, Šime 12345");
}

void StoryWindowTest::theCapitalsLineKeepsEachNameWithItsAmount() {
  using zi::view::StoryLogModel;
  QFETCH(QString, text);
  const StoryLogModel::Row row{text, StoryLogModel::Kind::Capitals, 0};
  const QFont font = zi::view::GameFont(zi::view::FontKind::Tahoma);
  const int full = QFontMetrics(font).horizontalAdvance(text);
  int wrapped = 0;
  // At every width the line may wrap at, after a comma only: no name ends a line, no bare
  // amount begins one, and nothing of the text is lost.
  for (int width = 40; width <= full + 4; ++width) {
    const QStringList lines = StoryLogModel::WrappedLines(row, width, font);
    QCOMPARE(lines.join(QString()), text);
    if (lines.size() > 1) ++wrapped;
    for (qsizetype i = 0; i < lines.size(); ++i) {
      const QString line = lines[i].trimmed();
      const QString why = QStringLiteral("at %1: \"%2\"").arg(width).arg(lines.join(QStringLiteral("\" / \"")));
      QVERIFY2(line.endsWith(QLatin1Char(',')) || line.endsWith(QLatin1Char(':')) || line.back().isDigit(), qPrintable(why));
      if (i > 0) QVERIFY2(line.front().isLetter(), qPrintable(why));
    }
  }
  QVERIFY(wrapped > 0);
  // The row keeps its plain spaces for copying and for screen readers.
  QVERIFY(!row.text.contains(QChar(0x00A0)));
}

namespace {

using LogRows = std::vector<StoryLogModel::Row>;
enum class Change { Rebuilt, TakenBackAndRetold };

// A line that, set in bold, no longer fits the width its plain text just fits.
StoryLogModel::Row JustFitting(bool bold) {
  const QString text = QStringLiteral("Ana buys Brazil from the bank for 60.");
  StoryLogModel::Row row{text, StoryLogModel::Kind::Line, 1};
  if (bold) row.boldLength = static_cast<int>(text.size());
  return row;
}

// The narrowest width the plain line fits on one line at.
int JustFittingWidth() {
  const QFont font = zi::view::GameFont(zi::view::FontKind::Tahoma);
  int width = QFontMetrics(font).horizontalAdvance(JustFitting(false).text) + 20;
  while (width > 40 && StoryLogModel::WrappedLines(JustFitting(false), width - 1, font).size() == 1) --width;
  return width;
}

}  // namespace

void StoryWindowTest::aLinesHeightFollowsWhateverDecidesIt_data() {
  using Kind = StoryLogModel::Kind;
  QTest::addColumn<LogRows>("before");
  QTest::addColumn<int>("widthBefore");
  QTest::addColumn<int>("change");
  QTest::addColumn<LogRows>("after");
  QTest::addColumn<int>("widthAfter");
  QTest::addColumn<bool>("biggerHeading");
  const QString roll = QStringLiteral("Ana rolls a double: 4 and 4, and moves on from GO to Brazil.");
  const QString capital = QStringLiteral("Capital: Ana 1990, Bruno 0, Cvita 0, Dino 2130");
  const LogRows game{{QStringLiteral("Turn 4: Ana"), Kind::Turn, 1}, {roll, Kind::Line, 1}, {capital, Kind::Capitals, 0}};
  const int fit = JustFittingWidth();
  QTest::newRow("narrower") << game << 400 << int(Change::Rebuilt) << game << 150 << false;
  QTest::newRow("wider") << game << 150 << int(Change::Rebuilt) << game << 400 << false;
  QTest::newRow("the heading's font") << game << 400 << int(Change::Rebuilt) << game << 400 << true;
  QTest::newRow("the same words as a heading")
      << LogRows{{roll, Kind::Line, 1}} << 400 << int(Change::Rebuilt) << LogRows{{roll, Kind::Turn, 1}} << 400 << false;
  // At some scales the bold face is set as wide as the plain one: there the case shows nothing.
  if (StoryLogModel::WrappedLines(JustFitting(true), fit, zi::view::GameFont(zi::view::FontKind::Tahoma)).size() > 1) {
    QTest::newRow("the same words, in bold")
        << LogRows{JustFitting(false)} << fit << int(Change::Rebuilt) << LogRows{JustFitting(true)} << fit << false;
  }
  QTest::newRow("another language")
      << game << 400 << int(Change::Rebuilt)
      << LogRows{{QStringLiteral("Potez 4: Ana"), Kind::Turn, 1},
                 {QString::fromUtf8("Ana baca dvostruko: 4 i 4, i kreće dalje od polja START do polja Brazil, "
                                    "gdje se zaustavlja."), Kind::Line, 1},
                 {QString::fromUtf8("Kapital: Željka 3000, Đuro -25, Šime 12345, Dino 2130, Ivana 1500, Kristijan 1500"),
                  Kind::Capitals, 0}}
      << 400 << false;
  QTest::newRow("an undo, then longer lines in the same places")
      << game << 200 << int(Change::TakenBackAndRetold)
      << LogRows{{roll + QStringLiteral(" Brazil is for sale for 60, and Ana buys it from the bank."), Kind::Line, 1},
                 {capital + QStringLiteral(", Eva 1500, Franjo 1500"), Kind::Capitals, 0}}
      << 200 << false;
}

void StoryWindowTest::aLinesHeightFollowsWhateverDecidesIt() {
  QFETCH(LogRows, before);
  QFETCH(int, widthBefore);
  QFETCH(int, change);
  QFETCH(LogRows, after);
  QFETCH(int, widthAfter);
  QFETCH(bool, biggerHeading);
  const QFont line = zi::view::GameFont(zi::view::FontKind::Tahoma);
  const QFont heading = zi::view::GameFont(zi::view::FontKind::TahomaBold);
  QFont headingAfter = heading;
  if (biggerHeading) headingAfter.setPixelSize(QFontInfo(heading).pixelSize() * 2);

  StoryLogModel log;
  log.Reset(before);
  std::vector<int> heightsBefore;
  for (int r = 0; r < log.rowCount(); ++r) heightsBefore.push_back(log.RowHeight(r, widthBefore, line, heading));
  LogRows shown;
  if (change == int(Change::Rebuilt)) {
    log.Reset(after);
    shown = after;
  } else {
    // The first line stays, the rest is taken back and told anew, longer.
    log.Truncate(1);
    log.Append(after);
    shown = {before.front()};
    shown.insert(shown.end(), after.begin(), after.end());
  }
  QCOMPARE(log.Rows().size(), shown.size());

  // As a log that never saw the lines before measures them.
  StoryLogModel fresh;
  fresh.Reset(shown);
  bool changed = false;
  for (int r = 0; r < fresh.rowCount(); ++r) {
    const int expected = fresh.RowHeight(r, widthAfter, line, headingAfter);
    QCOMPARE(log.RowHeight(r, widthAfter, line, headingAfter), expected);
    if (r < static_cast<int>(heightsBefore.size()) && heightsBefore[r] != expected) changed = true;
  }
  QVERIFY2(changed, "no line's height changed: the case shows nothing");
}

void StoryWindowTest::linesThatDifferInTheirNumbersAreMeasuredAsTheyAreSet() {
  using Kind = StoryLogModel::Kind;
  // Lines alike but for their digits, the digits beside every character a line of the game puts
  // them beside: a log that kept one height for such lines would, at some width, wrap one of
  // them where it does not fit or leave room for a line it does not need.
  const QString templates[][2] = {
      {QStringLiteral("Capital: Ana #, Bo ##, Cy ###, Dino ####, Eva -##, Franjo \u2212###"), QString()},
      {QStringLiteral("Ana pays # to Bo, ##. Then ###: (####) and #/#, #% or ##\u2019s."), QStringLiteral("###")},
      {QStringLiteral("Turn ###: Ana"), QString()},
      {QStringLiteral("Ana rolls # and #; Bo ####, Cy ##.##."), QString()},
  };
  const Kind kinds[] = {Kind::Capitals, Kind::Line, Kind::Turn, Kind::Line};
  const QFont line = zi::view::GameFont(zi::view::FontKind::Tahoma);
  const QFont heading = zi::view::GameFont(zi::view::FontKind::TahomaBold);
  LogRows rows;
  int widest = 0;
  for (std::size_t t = 0; t < std::size(templates); ++t) {
    for (char16_t d = u'0'; d <= u'9'; ++d) {
      QString text = templates[t][0];
      text.replace(QLatin1Char('#'), QChar(d));
      StoryLogModel::Row row{text, kinds[t], 1};
      if (!templates[t][1].isEmpty()) {
        QString bold = templates[t][1];
        bold.replace(QLatin1Char('#'), QChar(d));
        row.boldStart = static_cast<int>(text.indexOf(bold));
        row.boldLength = static_cast<int>(bold.size());
      }
      rows.push_back(row);
      widest = std::max(widest, QFontMetrics(heading).horizontalAdvance(text));
    }
  }
  StoryLogModel log;
  log.Reset(rows);
  for (int width = 40; width <= widest + 2; ++width) {
    for (int r = 0; r < log.rowCount(); ++r) {
      StoryLogModel alone;  // a log that has seen no other line
      alone.Reset({rows[static_cast<std::size_t>(r)]});
      QVERIFY2(log.RowHeight(r, width, line, heading) == alone.RowHeight(0, width, line, heading),
               qPrintable(QStringLiteral("at %1: %2").arg(width).arg(rows[static_cast<std::size_t>(r)].text)));
    }
  }
}

void StoryWindowTest::theLogsPlaceKeepsTheBoardWholeOnEveryScreen_data() {
  QTest::addColumn<QSize>("free");  // the screen's free area, in the window's pixels
  QTest::addColumn<int>("side");
  using Side = zi::shell::LogPlace::Side;
  QTest::newRow("1920 x 1080") << QSize(1920, 1040) << static_cast<int>(Side::Right);
  QTest::newRow("1366 x 768") << QSize(1366, 740) << static_cast<int>(Side::Right);
  QTest::newRow("1024 x 768") << QSize(1024, 740) << static_cast<int>(Side::Right);
  QTest::newRow("room for a narrower log") << QSize(686 + 250, 740) << static_cast<int>(Side::Right);
  QTest::newRow("768 x 1024, on end") << QSize(768, 1000) << static_cast<int>(Side::Below);
  QTest::newRow("a little room below") << QSize(800, 686 + 210) << static_cast<int>(Side::Below);
  QTest::newRow("800 x 800") << QSize(800, 800) << static_cast<int>(Side::Over);
  QTest::newRow("smaller than the board") << QSize(640, 480) << static_cast<int>(Side::Over);
}

void StoryWindowTest::theLogsPlaceKeepsTheBoardWholeOnEveryScreen() {
  QFETCH(QSize, free);
  QFETCH(int, side);
  using zi::shell::LogPanel;
  constexpr int outer = MainWindow::kOuter, border = MainWindow::kBorder;
  const zi::shell::LogPlace place = zi::shell::PlaceLog(free, outer, border);
  QCOMPARE(static_cast<int>(place.side), side);
  const QRect window(QPoint(0, 0), QSize(outer, outer) + place.extra);
  const QRect board(border, border, outer - 2 * border, outer - 2 * border);
  // Inside the window's border, and as long as the board's side it lies along.
  QVERIFY(window.adjusted(border, border, -border, -border).contains(place.panel));
  if (place.side == zi::shell::LogPlace::Side::Over) {
    // Only where the screen holds the board alone: then the window grows not at all.
    QVERIFY(free.width() < outer + LogPanel::kLeastWidth && free.height() < outer + LogPanel::kLeastHeight);
    QCOMPARE(place.extra, QSize(0, 0));
    QCOMPARE(place.panel.height(), board.height());
    return;
  }
  QVERIFY(!place.panel.intersects(board));
  QVERIFY(window.width() <= std::max(free.width(), outer) && window.height() <= std::max(free.height(), outer));
  if (place.side == zi::shell::LogPlace::Side::Right) {
    QCOMPARE(place.panel.height(), board.height());
    QVERIFY(place.panel.width() >= LogPanel::kLeastWidth && place.panel.width() <= LogPanel::kWidth);
    QCOMPARE(place.extra.height(), 0);
  } else {
    QCOMPARE(place.panel.width(), board.width());
    QVERIFY(place.panel.height() >= LogPanel::kLeastHeight);
    QCOMPARE(place.extra.width(), 0);
  }
}

void StoryWindowTest::theChartHasALinePerPlayerThatFollowsTheGame() {
  zi::MemorySettings settings;
  Board b(settings);
  b.CtrlL();
  LogPanel* log = b.Log();
  log->Tabs()->setCurrentIndex(1);
  zi::view::CapitalChart* chart = log->Chart();
  QVERIFY(chart != nullptr);
  const auto line = [&](int player) {
    for (QAbstractSeries* series : chart->Chart()->series()) {
      if (series->objectName() == QStringLiteral("capital(%1)").arg(player)) {
        return static_cast<QLineSeries*>(series)->points();
      }
    }
    return QList<QPointF>();
  };
  const auto tokens = [&] {
    int shown = 0;
    for (QGraphicsItem* item : chart->Chart()->childItems()) {
      if (dynamic_cast<QGraphicsPixmapItem*>(item) != nullptr && item->isVisible()) ++shown;
    }
    return shown;
  };
  const std::vector<std::string> commands = Commands("log-story.zs");
  // After Ana's first turn: the start and turn 1.
  b.Play(commands, 0, IndexOf(commands, "next") + 1);
  QCOMPARE(chart->Chart()->series().size(), 3);
  QCOMPARE(line(1), QList<QPointF>({{0, 3000}, {1, 2970}}));
  QCOMPARE(line(3), QList<QPointF>({{0, 3000}, {1, 3000}}));
  QCOMPARE(tokens(), 3);
  // To the end: Cy's line ends in turn 3 and Bo's in turn 4, where each went bankrupt.
  b.Play(commands, IndexOf(commands, "next") + 1);
  QCOMPARE(line(1), QList<QPointF>({{0, 3000}, {1, 2970}, {2, 2970}, {3, 5970}, {4, 5970}}));
  QCOMPARE(line(2), QList<QPointF>({{0, 3000}, {1, 3000}, {2, 3000}, {3, 3000}, {4, 0}}));
  QCOMPARE(line(3), QList<QPointF>({{0, 3000}, {1, 3000}, {2, 3000}, {3, 0}}));
  QCOMPARE(tokens(), 3);
  const auto axis = [&](Qt::Orientation o) { return static_cast<QValueAxis*>(chart->Chart()->axes(o).constFirst()); };
  QCOMPARE(axis(Qt::Horizontal)->titleText(), QString("Turn"));
  QCOMPARE(axis(Qt::Vertical)->titleText(), QString("Capital"));
  QVERIFY(axis(Qt::Horizontal)->max() >= 4.5);
  QVERIFY(axis(Qt::Vertical)->max() >= 5970);
  // Undoing Bo's bankruptcy takes his last point and the game's end back.
  b.w->Undo();
  QCOMPARE(line(2), QList<QPointF>({{0, 3000}, {1, 3000}, {2, 3000}, {3, 3000}}));
  QCOMPARE(line(1), QList<QPointF>({{0, 3000}, {1, 2970}, {2, 2970}, {3, 5970}}));
  // New Game: no players yet, no lines.
  b.w->Redo();
  b.Run("newgame");
  QCOMPARE(chart->Chart()->series().size(), 0);
}

namespace {

// A history of the chart's own: every player's capital, turn by turn from turn 0, and the turn
// each went bankrupt in (0 for none).
zi::view::CapitalHistory History(std::vector<std::vector<zi::Money>> lines, std::vector<int> out) {
  zi::view::CapitalHistory h;
  h.players = static_cast<int>(lines.size());
  for (std::size_t i = 0; i < lines[0].size(); ++i) h.turns.push_back(static_cast<int>(i));
  for (int p = 1; p <= h.players; ++p) {
    h.capital[p] = lines[p - 1];
    h.outInTurn[p] = out[p - 1];
    for (zi::Money m : h.capital[p]) {
      h.highest = std::max(h.highest, m);
      h.lowest = std::min(h.lowest, m);
    }
  }
  return h;
}

// 1, 2 or 5 times a power of ten.
bool Round(double step) {
  if (step <= 0) return false;
  double power = 1;
  while (power * 10 <= step) power *= 10;
  while (power > step) power /= 10;
  return step == power || step == 2 * power || step == 5 * power;
}

}  // namespace

void StoryWindowTest::theChartsTicksAreRoundAndItsEndMarksStayApartJoinedToTheirLines_data() {
  QTest::addColumn<zi::view::CapitalHistory>("history");
  // Four lines that end together at nothing, on the bottom edge and at the last turn, in the
  // corner where the tokens would leave the plot and cover each other.
  QTest::newRow("all out at the end") << History({{3000, 2500, 1200, 0}, {3000, 2400, 900, 0},
                                                  {3000, 2980, 2000, 0}, {3000, 3100, 5970, 0}},
                                                 {0, 3, 3, 3});
  QTest::newRow("ending together at the top") << History({{1500, 1730, 2613}, {1500, 1730, 2613}}, {0, 0});
  QTest::newRow("debts below nothing") << History({{3000, 2950, -1234, -1234}, {3000, 3050, 3333, 3333},
                                                    {3000, 3000, 3000, 3001}},
                                                   {3, 0, 0});
  std::vector<zi::Money> long1, long2;
  for (int t = 0; t <= 37; ++t) {
    long1.push_back(3000 + 37 * t);
    long2.push_back(3000 - 13 * t);
  }
  QTest::newRow("a long game") << History({long1, long2}, {0, 0});
  // All between 1,700 and 2,600: the axis has no business reaching down to nothing.
  QTest::newRow("between 1700 and 2600") << History({{2000, 2300, 2600}, {2000, 1900, 1700}, {2000, 2100, 2200}},
                                                   {0, 0, 0});
  // The same, but one falls to nothing: the axis shows the fall.
  QTest::newRow("one falls to nothing") << History({{2000, 2400, 2600}, {2000, 1800, 0}, {2000, 1700, 1750}},
                                                  {0, 2, 0});
  // Four lines ending level in the middle of the plot, where their marks must stack around it.
  QTest::newRow("ending level in the middle") << History({{2000, 2600, 2050}, {2000, 1500, 2040},
                                                          {2000, 2200, 2060}, {2000, 1800, 2050}},
                                                         {0, 0, 0, 0});
  // Two out in the same turn at nothing, ending on one point, beside one still in.
  QTest::newRow("two out together") << History({{3000, 2000, 0}, {3000, 2500, 0}, {3000, 3500, 4000}}, {2, 2, 0});
}

void StoryWindowTest::aShortGameAfterALongOneMakesNoStormOfTicks() {
  // From a game of 1,000 turns to a new one of a single turn, and back, as New Game and undo
  // do: at no moment may an axis stand with a range of hundreds of its intervals, for which
  // it would make an item per tick at once (a New Game that froze the window for a minute).
  std::vector<zi::Money> long1, long2;
  for (int t = 0; t <= 1000; ++t) {
    long1.push_back(3000 + 3 * t);
    long2.push_back(3000 - 2 * t);
  }
  const zi::view::CapitalHistory longGame = History({long1, long2}, {0, 0});
  const zi::view::CapitalHistory shortGame = History({{3000, 2900}, {3000, 3100}}, {0, 0});
  zi::view::CapitalChart chart;
  chart.resize(288, 420);
  chart.show();
  QVERIFY(QTest::qWaitForWindowExposed(&chart));
  const zi::view::CapitalChart::Captions captions{"Turn", "Capital", {"", "Ana", "Bo", "", ""}, "No game", {}};
  chart.Show(longGame, captions);
  QApplication::processEvents();
  double most = 0;
  for (QAbstractAxis* a : chart.Chart()->axes()) {
    auto* axis = static_cast<QValueAxis*>(a);
    const auto look = [axis, &most] {
      if (axis->tickInterval() > 0) most = std::max(most, (axis->max() - axis->min()) / axis->tickInterval());
    };
    connect(axis, &QValueAxis::rangeChanged, &chart, look);
    connect(axis, &QValueAxis::tickIntervalChanged, &chart, look);
  }
  chart.Show(shortGame, captions);
  QApplication::processEvents();
  chart.Show(longGame, captions);
  QApplication::processEvents();
  QVERIFY2(most <= 20, qPrintable(QStringLiteral("an axis stood at %1 ticks").arg(most)));
}

void StoryWindowTest::theChartsTicksAreRoundAndItsEndMarksStayApartJoinedToTheirLines() {
  QFETCH(zi::view::CapitalHistory, history);
  using zi::view::CapitalChart;
  CapitalChart chart;
  chart.resize(288, 420);
  chart.show();
  QVERIFY(QTest::qWaitForWindowExposed(&chart));
  CapitalChart::Captions captions{"Turn", "Capital", {"", "Ana", "Bo", "Cy", "Di"}, "No game", {}};
  chart.Show(history, captions);
  QApplication::processEvents();
  const auto axis = [&](Qt::Orientation o) { return static_cast<QValueAxis*>(chart.Chart()->axes(o).constFirst()); };
  // Ticks on whole turns and on round capitals, and not too many of them.
  QValueAxis* turns = axis(Qt::Horizontal);
  QValueAxis* capital = axis(Qt::Vertical);
  QVERIFY2(Round(turns->tickInterval()) && turns->tickInterval() >= 1, qPrintable(QString::number(turns->tickInterval())));
  QCOMPARE(turns->tickAnchor(), 0.0);
  QCOMPARE(turns->min(), 0.0);
  // The turn axis reaches at least half a turn past the last, so the last line keeps off the
  // frame, but not a whole tick.
  QVERIFY2(turns->max() >= history.lastTurn() + 0.5, qPrintable(QString::number(turns->max())));
  QVERIFY2(turns->max() < history.lastTurn() + turns->tickInterval(), qPrintable(QString::number(turns->max())));
  QVERIFY2(Round(capital->tickInterval()), qPrintable(QString::number(capital->tickInterval())));
  QCOMPARE(capital->tickAnchor(), 0.0);
  for (const QValueAxis* a : {turns, capital}) {
    QVERIFY2((a->max() - a->min()) / a->tickInterval() <= 10, qPrintable(a->titleText()));
  }
  // The capital axis covers the capitals the players had. Where all stayed above nothing it
  // starts not far below the least of them, so that they fill most of it; where one fell to
  // nothing or into debt it shows 0 and below.
  zi::Money least = std::numeric_limits<zi::Money>::max(), most = std::numeric_limits<zi::Money>::min();
  for (int p = 1; p <= history.players; ++p) {
    for (const zi::Money m : history.capital[p]) {
      least = std::min(least, m);
      most = std::max(most, m);
    }
  }
  const QString range = QStringLiteral("%1 to %2 for %3 to %4").arg(capital->min()).arg(capital->max()).arg(least).arg(most);
  QVERIFY2(capital->max() > static_cast<double>(most), qPrintable(range));
  QVERIFY2(capital->min() < static_cast<double>(least), qPrintable(range));
  QVERIFY2(static_cast<double>(most - least) >= 0.5 * (capital->max() - capital->min()), qPrintable(range));

  // Every player's end mark stands in the gutter right of the plot, inside the chart, clear of
  // every other mark and every line's end, and joined to his own line's end by a leader that
  // runs level with it across the plot and bends only in the gutter.
  const QRectF plot = chart.Chart()->plotArea();
  const QRectF whole(QPointF(0, 0), chart.Chart()->size());
  std::vector<QPointF> ends(static_cast<std::size_t>(history.players) + 1);
  for (QAbstractSeries* series : chart.Chart()->series()) {
    auto* line = static_cast<QLineSeries*>(series);
    for (int p = 1; p <= history.players; ++p) {
      if (series->objectName() == QStringLiteral("capital(%1)").arg(p)) ends[p] = chart.Chart()->mapToPosition(line->points().constLast(), line);
    }
  }
  std::vector<QRectF> marks;
  const qreal pitch = CapitalChart::kMark + CapitalChart::kMarkGap;
  for (int p = 1; p <= history.players; ++p) {
    const QString who = QStringLiteral("player %1").arg(p);
    const QRectF mark = chart.TokenMark(p);
    QVERIFY2(!mark.isEmpty() && whole.contains(mark), qPrintable(who));
    QVERIFY2(mark.left() >= plot.right(), qPrintable(who));
    for (const QRectF& other : marks) QVERIFY2(!other.intersects(mark), qPrintable(who));
    marks.push_back(mark);
    for (int q = 1; q <= history.players; ++q) QVERIFY2(!mark.adjusted(-1, -1, 1, 1).contains(ends[q]), qPrintable(who));
    const QPolygonF leader = chart.Leader(p);
    QVERIFY2(leader.size() >= 2, qPrintable(who));
    QVERIFY2(QLineF(leader.constFirst(), ends[p]).length() <= 1, qPrintable(who));
    QVERIFY2(std::abs(leader.constLast().x() - mark.left()) <= 1.5 && std::abs(leader.constLast().y() - mark.center().y()) <= 1,
             qPrintable(who));
    for (const QPointF& bend : leader) {
      if (bend.x() < plot.right() - 0.01) QVERIFY2(std::abs(bend.y() - ends[p].y()) <= 1, qPrintable(who));
    }
    // A mark leaves its line's height only as far as the marks in the way make it.
    QVERIFY2(std::abs(mark.center().y() - ends[p].y()) <= (history.players - 1) * pitch + 1,
             qPrintable(QStringLiteral("player %1: %2 for %3").arg(p).arg(mark.center().y()).arg(ends[p].y())));

    // The token is drawn whole, crossed out or not, so the player's number reads as on any
    // token; a bankrupt's cross stands beside it, at least 8 px each way.
    QCOMPARE(chart.TokenCrossed(p), history.outInTurn[p] != 0);
    const QGraphicsPixmapItem* drawn = nullptr;
    for (QGraphicsItem* item : chart.Chart()->childItems()) {
      if (auto* pixmap = dynamic_cast<QGraphicsPixmapItem*>(item); pixmap != nullptr && pixmap->pos() == mark.topLeft()) drawn = pixmap;
    }
    QVERIFY(drawn != nullptr);
    const qreal dpr = drawn->pixmap().devicePixelRatio();
    const QImage plain = zi::view::PicturePixmap(zi::TokenPic(p), dpr).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage shown = drawn->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(shown.height(), plain.height());
    QVERIFY2(shown.copy(0, 0, plain.width(), plain.height()) == plain, qPrintable(who));
    const QRectF cross = chart.CrossMark(p);
    if (!chart.TokenCrossed(p)) {
      QCOMPARE(shown.width(), plain.width());
      QVERIFY(cross.isEmpty());
      continue;
    }
    QVERIFY2(cross.width() >= 8 && cross.height() >= 8 && mark.contains(cross), qPrintable(who));
    QVERIFY2(!cross.intersects(QRectF(mark.topLeft(), QSizeF(CapitalChart::kMark, CapitalChart::kMark))), qPrintable(who));
    // Measured on the picture beside the token: the cross's strong red ink, within the place
    // it claims.
    QRect ink;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = plain.width(); x < shown.width(); ++x) {
        const QColor c = shown.pixelColor(x, y);
        if (c.alpha() > 200 && c.red() > 140 && c.green() < 100 && c.blue() < 100) ink |= QRect(x, y, 1, 1);
      }
    }
    QVERIFY2(ink.width() >= 8 * dpr && ink.height() >= 8 * dpr,
             qPrintable(QStringLiteral("player %1: %2 x %3 at %4").arg(p).arg(ink.width()).arg(ink.height()).arg(dpr)));
    const QRectF inkShown(mark.topLeft() + QPointF(ink.x(), ink.y()) / dpr, QSizeF(ink.width(), ink.height()) / dpr);
    QVERIFY2(cross.adjusted(-1, -1, 1, 1).contains(inkShown), qPrintable(who));
  }
}

void StoryWindowTest::theStandingsCardLaysOutEveryPlayerLegibly_data() {
  QTest::addColumn<QString>("note");
  QTest::addColumn<QStringList>("captions");
  QTest::newRow("English") << "bankrupt in turn 118" << QStringList({"Standings", "Place", "Player", "Capital"});
  QTest::newRow("Croatian") << "bankrot u potezu 118" << QStringList({"Poredak", "Mjesto", "Igrač", "Kapital"});
}

void StoryWindowTest::theStandingsCardLaysOutEveryPlayerLegibly() {
  QFETCH(QString, note);
  QFETCH(QStringList, captions);
  QWidget board;
  board.resize(800, 800);
  auto* card = new zi::view::StandingsCard(&board);
  // The longest names the game takes, and a capital of six digits.
  card->Show({{1, 1, "Wwwwwwwwwwww", 123456, {}}, {3, 2, "Šćžđčšćžđčšć", 61728, {}}, {2, 3, "Mmmmmmmmmmmm", 999, {}},
              {4, 4, "Dino", 0, note}},
             {}, {captions[0], captions[1], captions[2], captions[3]});
  const zi::view::StandingsCard::Layout layout = card->LaidOut();
  QCOMPARE(layout.rows.size(), 4u);
  const QFontMetrics plain(zi::view::GameFont(zi::view::FontKind::Tahoma));
  const QFontMetrics bold(zi::view::GameFont(zi::view::FontKind::TahomaBold));
  QVERIFY(layout.rows[0].bold);
  QVERIFY(layout.rows[0].band.height() > layout.rows[1].band.height());
  QVERIFY(bold.horizontalAdvance(captions[0]) < layout.title.width());
  for (std::size_t i = 0; i < layout.rows.size(); ++i) {
    const auto& r = layout.rows[i];
    const auto& row = card->Rows()[i];
    QVERIFY(i == 0 || !r.bold);
    QVERIFY2(card->rect().contains(r.band), qPrintable(row.name));
    QVERIFY(r.band.top() > layout.title.bottom());
    if (i > 0) QVERIFY(r.band.top() > layout.rows[i - 1].band.bottom());
    // Name, capital, bar and note inside the band, the name whole and clear of the capital.
    for (const QRect& part : {r.name, r.capital, r.bar, r.note}) {
      if (!part.isEmpty()) QVERIFY2(r.band.contains(part), qPrintable(row.name));
    }
    QVERIFY(r.name.right() + 4 < r.capital.left());
    QVERIFY2((r.bold ? bold : plain).horizontalAdvance(row.name) <= r.name.width(), qPrintable(row.name));
    QVERIFY((r.bold ? bold : plain).horizontalAdvance(QString::number(row.capital)) <= r.capital.width());
    // The bars measure the capitals against the highest; nothing has none.
    QCOMPARE(r.bar.isEmpty(), row.capital == 0);
    if (!r.bar.isEmpty()) {
      const double expected = layout.rows[0].bar.width() * static_cast<double>(row.capital) / 123456.0;
      QVERIFY2(std::abs(r.bar.width() - expected) <= 2.0, qPrintable(row.name));
      QVERIFY(!r.bar.intersects(r.name) && !r.bar.intersects(r.capital));
    }
    QCOMPARE(r.note.isEmpty(), row.note.isEmpty());
    if (!r.note.isEmpty()) QVERIFY(plain.horizontalAdvance(row.note) <= r.note.width());
  }
}

void StoryWindowTest::theStandingsCardShowsTheEndAndGoesWithNewGameAndUndo_data() {
  QTest::addColumn<QString>("script");
  QTest::addColumn<QString>("title");
  QTest::addColumn<QStringList>("notes");
  // The card's title names the winner.
  QTest::newRow("English") << "log-story.zs" << "Ana wins"
                           << QStringList({"", "bankrupt in turn 4", "bankrupt in turn 3"});
  QTest::newRow("Croatian") << "log-story-hr.zs" << QString::fromUtf8("Ana pobjeđuje")
                            << QStringList({"", "bankrot u potezu 4", "bankrot u potezu 3"});
}

void StoryWindowTest::theStandingsCardShowsTheEndAndGoesWithNewGameAndUndo() {
  QFETCH(QString, script);
  QFETCH(QString, title);
  QFETCH(QStringList, notes);
  zi::MemorySettings settings;
  Board b(settings);
  const std::vector<std::string> commands = Commands(script);
  const std::size_t last = IndexOf(commands, "ok", /*last=*/true);
  b.Play(commands, 0, last);
  QVERIFY(!b.s().Over());
  QVERIFY(!b.CardShown());
  b.Play(commands, last);
  QVERIFY(b.s().Over());
  QVERIFY(b.CardShown());
  zi::view::StandingsCard* card = b.Card();
  QCOMPARE(card->accessibleName(), title);
  QStringList names;
  QList<int> places;
  QList<zi::Money> capitals;
  QStringList said;
  for (const auto& row : card->Rows()) {
    names << row.name;
    places << row.place;
    capitals << row.capital;
    said << row.note;
  }
  QCOMPARE(names, QStringList({"Ana", "Bo", "Cy"}));
  QCOMPARE(places, QList<int>({1, 2, 3}));
  QCOMPARE(capitals, QList<zi::Money>({5970, 0, 0}));
  QCOMPARE(said, notes);
  QCOMPARE(card->History().players, 3);
  // It covers no control the window shows at the end, the open property panel included.
  QVERIFY(b.w->findChild<QWidget*>("Info_terena")->isVisible());
  const QRect place(card->mapTo(b.w.get(), QPoint(0, 0)), card->size());
  for (QWidget* w : b.w->findChildren<QWidget*>()) {
    if (!w->isVisible() || w == card || w->isAncestorOf(card) || card->isAncestorOf(w) || w->isWindow()) continue;
    const QRect at(w->mapTo(b.w.get(), QPoint(0, 0)), w->size());
    QVERIFY2(!place.intersects(at), qPrintable(w->objectName()));
  }
  // The help panel opens over its place and hides it while it shows.
  b.Run("help");
  QVERIFY(!b.CardShown());
  b.Run("closehelp");
  QVERIFY(b.CardShown());
  // Undo past the end hides it, redo brings it back, New Game hides it.
  b.w->Undo();
  QVERIFY(!b.CardShown());
  b.w->Redo();
  QVERIFY(b.CardShown());
  QCOMPARE(b.Card()->Rows().size(), 3u);
  b.Run("newgame");
  QVERIFY(!b.CardShown());
}

// A finished game opened over another finished one: the card is the opened game's.
void StoryWindowTest::anOpenedGameBringsItsOwnStandingsCard() {
  zi::MemorySettings settings;
  QTemporaryDir folder;
  const QString saved = folder.path() + "/kraj.zembaron";
  {
    Board croatian(settings);
    croatian.Play(Commands("log-story-hr.zs"));
    QVERIFY(croatian.s().Over());
    QCOMPARE(croatian.w->SaveCopy(saved), std::nullopt);
  }
  zi::MemorySettings own;
  Board b(own);
  b.Play(Commands("log-story.zs"));
  QVERIFY(b.CardShown());
  QCOMPARE(b.Card()->accessibleName(), QString("Ana wins"));
  QCOMPARE(b.w->OpenGame(saved), std::nullopt);
  QVERIFY(b.s().Over());
  QVERIFY(b.CardShown());
  QCOMPARE(b.Card()->accessibleName(), QString::fromUtf8("Ana pobjeđuje"));
  QStringList notes;
  for (const auto& row : b.Card()->Rows()) notes << row.note;
  QCOMPARE(notes, QStringList({"", "bankrot u potezu 4", "bankrot u potezu 3"}));
}

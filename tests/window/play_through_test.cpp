// A whole game played as a person plays it: nothing but input events given to the windows, as
// the display would give them — clicks where the controls are, keys to whichever window has
// them, names and amounts typed letter by letter — from the very first start to the standings
// card, with the keys, undo and redo, New Game with the log open on each tab, and a game saved
// and opened through the file dialogs. After each step it checks what a player would see.
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QMenu>
#include <QSignalSpy>
#include <QTabBar>
#include <QTextBrowser>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QValueAxis>
#include <QChart>
#include <memory>

#include "shell/journal_file.h"
#include "shell/log_panel.h"
#include "shell/main_window.h"
#include "shell/qt_ports.h"
#include "shell/skin_button.h"
#include "shell/title_bar.h"
#include "view/capital_chart.h"
#include "view/standings_card.h"
#include "view/story_log.h"
#include "activate.h"
#include "instant_walk_clock.h"

using zi::shell::MainWindow;

namespace {

constexpr int kWalkLimitMs = 20000;

// The game's own suggestion for a saved game's name, on the day it is saved.
bool IsSuggestedName(const QString& name) {
  const QDate today = QDate::currentDate();
  for (const QDate day : {today, today.addDays(-1)}) {
    if (name == QStringLiteral("Zembaron %1.zembaron").arg(day.toString(Qt::ISODate))) return true;
  }
  return false;
}

class Player {
 public:
  Player() : folder_(QDir::home().filePath(QStringLiteral("play-through"))) {
    QDir(folder_).removeRecursively();
    QDir().mkpath(folder_);
    w_ = std::make_unique<MainWindow>(settings_, locale_, std::make_unique<window_test::InstantWalkClock>());
    w_->KeepJournal(std::make_unique<zi::shell::JournalFile>(folder_));
    w_->StartUp(20261213);
    if (!QTest::qWaitForWindowExposed(w_.get())) qWarning("the window was not exposed");
    Activate(w_.get());
  }

  MainWindow& w() { return *w_; }
  const zi::GameState& State() { return w_->session().State(); }
  zi::MemorySettings& Settings() { return settings_; }

  template <typename T = QWidget>
  T* Find(const QString& name) const {
    return w_->findChild<T*>(name);
  }
  bool Shown(const QString& name) const {
    const QWidget* widget = Find(name);
    return widget != nullptr && widget->isVisible();
  }
  QString Message() const { return Find<QLabel>(QStringLiteral("Tekst_poruke"))->text(); }

  static void Activate(QWidget* window) {
    if (!window_test::Activate(window)) qWarning("a window did not become active");
  }

  // A click where a control of the game's window is, given to the window as the display does.
  void Click(QWidget* control, QPoint at = {-1, -1}) {
    QVERIFY(control != nullptr);
    QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
    if (at.x() < 0) at = control->rect().center();
    QWidget* window = control->window();
    Activate(window);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, control->mapTo(window, at));
  }
  void Click(const char* name) { Click(Find(QString::fromLatin1(name))); }
  void ClickButton(const char* name) {
    // A skinned button's caption sits in its top part; the click goes there.
    auto* button = Find<zi::shell::SkinButton>(QString::fromLatin1(name));
    QVERIFY2(button != nullptr && button->isEnabled(), name);
    Click(button, QPoint(button->width() / 2, 12));
  }
  void ClickOption(QRadioButton* option) { Click(option, QPoint(6, option->height() / 2)); }

  // A key to the game's window; whatever has the focus there gets it, shortcuts first.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Activate(w_.get());
    QTest::keyClick(w_->windowHandle(), key, modifiers);
  }
  // Letters as a keyboard types them, Croatian ones included.
  static void Type(QWindow* window, const QString& text) {
    for (const QChar c : text) {
      const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
      QTest::sendKeyEvent(QTest::Click, window, key, QString(c), Qt::NoModifier);
    }
  }
  void Type(const QString& text) { Type(w_->windowHandle(), text); }

  void WaitForRest() {
    QTRY_VERIFY_WITH_TIMEOUT(!State().moving && !w_->Walking(), kWalkLimitMs);
  }
  std::size_t History() { return w_->session().HistorySize(); }

  zi::shell::LogPanel* Log() const { return w_->findChild<zi::shell::LogPanel*>(); }
  const QString& Folder() const { return folder_; }

 private:
  zi::MemorySettings settings_;
  zi::FixedLocale locale_{"English"};
  QString folder_;
  std::unique_ptr<MainWindow> w_;
};

// Answers the next file dialog the game opens: checks where it starts and what it suggests,
// then types `name` (or keeps the suggestion) and presses Enter.
struct DialogAnswer {
  QString startFolder;
  QString suggested;
  QString listedType;  // the Type column's word for the file typed in, when it is listed
  int waits = 0;
  bool answered = false;
};

void AnswerNextFileDialog(DialogAnswer& answer, const QString& name) {
  auto* poll = new QTimer(qApp);
  poll->setInterval(20);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, &answer, name] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) return;
    if (auto* files = dialog->findChild<QFileSystemModel*>(); files != nullptr && !name.isEmpty()) {
      answer.listedType = files->data(files->index(dialog->directory().filePath(name), 2)).toString();
      if (answer.listedType.isEmpty() && ++answer.waits < 100) return;  // the folder is still being read
    }
    poll->stop();
    poll->deleteLater();
    answer.startFolder = dialog->directory().absolutePath();
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    answer.suggested = edit != nullptr ? edit->text() : QString();
    QWindow* window = dialog->windowHandle();
    if (!name.isEmpty()) {
      QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
      Player::Type(window, name);
    }
    QTest::keyClick(window, Qt::Key_Return);
    answer.answered = true;
  });
  poll->start();
}

}  // namespace

class PlayThroughTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void aWholeGameByClicksAndKeys();
  void theGameMenuHasTheRulesAboutAndSizes();
};

void PlayThroughTest::initTestCase() {
  QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  // The saved games go to the home folder this test runs in: it has no Documents folder.
  QVERIFY(!QDir::home().exists(QStringLiteral("Documents")));
  // Nothing of an earlier run: a copy saved then would make the dialog ask before overwriting.
  for (const QString& old : QDir::home().entryList({QStringLiteral("*.zembaron")}, QDir::Files)) {
    QVERIFY(QDir::home().remove(old));
  }
}

void PlayThroughTest::aWholeGameByClicksAndKeys() {
  Player p;
  // The new-game panel: three players, their names typed into the boxes, then its OK.
  QVERIFY(p.Shown("Picture3"));
  p.ClickOption(p.Find<QRadioButton>(QStringLiteral("Odabir(3)")));
  QCOMPARE(p.State().playerCount, 3);
  const QString names[] = {{}, QStringLiteral("Ana"), QStringLiteral("Šime"), QStringLiteral("Cy")};
  for (int n = 1; n <= 3; ++n) {
    p.Click(p.Find(QStringLiteral("Ime_ID(%1)").arg(n)));
    p.Key(Qt::Key_A, Qt::ControlModifier);  // the box's own text goes as the name is typed
    p.Type(names[n]);
    QCOMPARE(p.Find<QLineEdit>(QStringLiteral("Ime_ID(%1)").arg(n))->text(), names[n]);
  }
  p.ClickButton("cmdStartGame");
  QVERIFY(!p.Shown("Picture3"));
  for (int n = 1; n <= 3; ++n) QVERIFY(p.Shown(QStringLiteral("Picture1(%1)").arg(n)));
  QVERIFY(p.Shown("cmdRoll"));

  // Space rolls though the last name box had the focus; undo takes the roll back, redo puts
  // the same roll back.
  const std::size_t beforeRoll = p.History();
  p.Key(Qt::Key_Space);
  p.WaitForRest();
  QVERIFY2(p.History() > beforeRoll, "Space did not roll after the names were typed");
  const auto where = p.State().position;
  p.Key(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(p.History(), beforeRoll);
  QVERIFY(p.Shown("cmdRoll"));
  p.Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  p.WaitForRest();
  QVERIFY(p.History() > beforeRoll);
  QCOMPARE(p.State().position, where);

  // A few turns: whoever stops on a square of the bank's buys it through his menu, for an
  // amount typed in; then Escape closes the menu and Space passes the turn.
  for (int turn = 0; turn < 6; ++turn) {
    p.WaitForRest();
    if (p.Shown("cmdRoll")) {
      p.Key(Qt::Key_Space);
      p.WaitForRest();
      continue;
    }
    const int square = p.State().offerSquare;
    const int buyer = p.State().currentPlayer;
    if (square != 0 && p.State().cash[buyer] > 100) {
      p.Key(static_cast<Qt::Key>(Qt::Key_0 + buyer));
      QVERIFY(p.Shown("Posao_podloga"));
      p.Click(p.Find(QStringLiteral("Zastava(%1)").arg(square)));
      auto* buy = p.Find<QRadioButton>(QStringLiteral("Posao_op(1)"));
      QVERIFY(buy->isEnabled());
      p.ClickOption(buy);
      QVERIFY(p.Shown("Cifra"));
      p.Click(p.Find("Cifra"));
      p.Key(Qt::Key_A, Qt::ControlModifier);
      p.Type(QStringLiteral("100"));
      QCOMPARE(p.Find<QLineEdit>(QStringLiteral("Cifra"))->text().trimmed(), QStringLiteral("100"));
      p.ClickButton("Prihvati_p");
      QCOMPARE(static_cast<int>(p.State().owner[square]), buyer);
      if (p.Shown("Posao_podloga")) p.Key(Qt::Key_Escape);
      QVERIFY(!p.Shown("Posao_podloga"));
      // Space again, though the amount box had the focus.
    }
    QVERIFY(p.Shown("cmdNext") || p.Shown("cmdRoll"));
    p.Key(Qt::Key_Space);
    p.WaitForRest();
  }

  // The log, on each of its tabs, while New Game sets up another game and undo brings this one
  // back: the list and the chart follow at once, the chart whole, its tokens and key included.
  p.Key(Qt::Key_L, Qt::ControlModifier);
  zi::shell::LogPanel* log = p.Log();
  QVERIFY(log != nullptr);
  QTRY_VERIFY(log->isVisible());
  QVERIFY(log->List()->model()->rowCount() > 0);
  for (const int tab : {1, 0}) {
    QTabBar* bar = log->Tabs()->tabBar();
    p.Click(bar, bar->tabRect(tab).center());
    QCOMPARE(log->Tabs()->currentIndex(), tab);
    const int lines = log->List()->model()->rowCount();
    QElapsedTimer clock;
    clock.start();
    p.Key(Qt::Key_N, Qt::ControlModifier);
    QVERIFY(p.Shown("Picture3"));
    // No game under way: the page says what it will show, not a chart collapsed in a corner.
    if (tab == 1) {
      QVERIFY(!log->Chart()->Charting());
      QTRY_VERIFY(log->Chart()->findChild<QLabel*>(QStringLiteral("capitalChartEmpty"))->isVisible());
    }
    // Not a timing test: a New Game that made thousands of the chart's ticks took a minute.
    QVERIFY2(clock.elapsed() < 10000, "New Game froze the window");
    p.Key(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!p.Shown("Picture3"));
    QCOMPARE(log->List()->model()->rowCount(), lines);
    if (tab == 1) {
      zi::view::CapitalChart* chart = log->Chart();
      QVERIFY(chart != nullptr);
      QVERIFY(chart->Charting());
      for (int n = 1; n <= 3; ++n) {
        QVERIFY2(!chart->TokenMark(n).isEmpty(), "a line's end lost its token");
        QVERIFY2(chart->TokenShown(n), "a line's end token has no picture");
        QVERIFY2(chart->KeyShown(n), "the chart's key lost a player");
      }
      for (QAbstractAxis* axis : chart->Chart()->axes()) {
        auto* values = qobject_cast<QValueAxis*>(axis);
        QVERIFY(values->tickInterval() > 0);
        QVERIFY((values->max() - values->min()) / values->tickInterval() < 20);
      }
    }
  }
  p.Key(Qt::Key_L, Qt::ControlModifier);
  QTRY_VERIFY(!log->isVisible());

  // Save a copy: the dialog starts in the home folder (there are no Documents) and suggests a
  // name of the game's own; Enter takes it.
  DialogAnswer save;
  AnswerNextFileDialog(save, {});
  p.Key(Qt::Key_S, Qt::ControlModifier);
  QTRY_VERIFY(save.answered);
  QCOMPARE(save.startFolder, QDir::homePath());
  QVERIFY2(IsSuggestedName(save.suggested), qPrintable(save.suggested));
  const QString saved = QDir::home().filePath(save.suggested);
  QVERIFY(QFileInfo(saved).isFile());
  const std::string script = p.w().session().Script();

  // A step further, then Open takes the saved game back, from the folder last used.
  p.Key(Qt::Key_Space);
  p.WaitForRest();
  QVERIFY(p.w().session().Script() != script);
  DialogAnswer open;
  AnswerNextFileDialog(open, save.suggested);
  p.Key(Qt::Key_O, Qt::ControlModifier);
  QTRY_VERIFY(open.answered);
  QCOMPARE(open.startFolder, QDir::homePath());
  // The saved game is listed as a game of this one, though its file type is not installed here.
  QCOMPARE(open.listedType, QStringLiteral("Zembaron INT game"));
  QCOMPARE(p.w().session().Script(), script);
  QVERIFY(QApplication::activeModalWidget() == nullptr);  // no warning: the file opened

  // The end: Šime and then Cy go bankrupt from their menus; Ana has won.
  p.WaitForRest();
  for (const int out : {2, 3}) {
    if (p.Shown("Posao_podloga")) p.Key(Qt::Key_Escape);
    p.Key(static_cast<Qt::Key>(Qt::Key_0 + out));
    QVERIFY(p.Shown("Posao_podloga"));
    auto* bankrupt = p.Find<QRadioButton>(QStringLiteral("Posao_op(5)"));
    QVERIFY(bankrupt->isEnabled());
    p.ClickOption(bankrupt);
    p.ClickButton("Prihvati_p");
    QVERIFY(p.State().bankrupt[out]);
    p.WaitForRest();
  }
  QCOMPARE(p.State().phase, zi::Phase::Over);
  QVERIFY(!p.Shown("cmdRoll") && !p.Shown("cmdNext"));
  if (p.Shown("Posao_podloga")) p.Key(Qt::Key_Escape);
  auto* card = p.w().findChild<zi::view::StandingsCard*>();
  QVERIFY(card != nullptr);
  QTRY_VERIFY(card->isVisible());
}

namespace {

// Opens the game menu by a click on its knob and clicks the entry named `name`.
void ChooseFromGameMenu(Player& p, const char* name) {
  QWidget* knob = p.w().findChild<zi::shell::TitleBar*>()->MenuButton();
  p.Click(knob);
  QMenu* menu = p.w().GameMenu();
  QTRY_VERIFY(menu->isVisible());
  QAction* entry = menu->findChild<QAction*>(QString::fromLatin1(name));
  QVERIFY(entry != nullptr && entry->isEnabled());
  QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(entry).center());
}

}  // namespace

void PlayThroughTest::theGameMenuHasTheRulesAboutAndSizes() {
  Player p;
  // The rules of play in a window of their own, in the game's language.
  ChooseFromGameMenu(p, "menuRules");
  auto* rules = p.w().findChild<QWidget*>(QStringLiteral("rulesWindow"));
  QVERIFY(rules != nullptr);
  QTRY_VERIFY(rules->isVisible());
  const QString text = rules->findChild<QTextBrowser*>()->toPlainText();
  for (const char* part : {"Rules of play", "classic rules", "Jail", "Debts", "Ctrl+Z"}) {
    QVERIFY2(text.contains(QString::fromLatin1(part)), part);
  }
  rules->close();

  // The about box: the version, the licence, and it closes with Escape.
  QString about;
  auto* poll = new QTimer(qApp);
  poll->setInterval(20);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, &about] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    about = box->text();
    QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
  });
  poll->start();
  ChooseFromGameMenu(p, "menuAbout");
  QTRY_VERIFY(!about.isEmpty());
  QVERIFY(about.contains(QStringLiteral(ZEMBARON_VERSION)));
  QVERIFY(about.contains(QStringLiteral("General Public License, version 3 or later")));
  // Its link leads to documentation that is there: a page on the disk, or the home page.
  const QUrl link(QRegularExpression(QStringLiteral("href=\"([^\"]+)\"")).match(about).captured(1));
  QVERIFY2(link.isLocalFile() ? QFileInfo(link.toLocalFile()).isFile() : link.scheme() == QLatin1String("https"),
           qPrintable(link.toString()));

  // The size: a new one is stored and drawn.
  QMenu* sizes = p.w().GameMenu()->findChild<QMenu*>(QStringLiteral("menuSize"));
  QVERIFY(sizes != nullptr);
  // The size drawn now is checked: one that fits the screen, or 100 % where even that is drawn
  // smaller to fit.
  const int drawn = p.w().SizePercent();
  const QString checked = QStringLiteral("menuSize%1").arg(drawn < 100 ? 100 : drawn);
  QVERIFY2(sizes->findChild<QAction*>(checked) != nullptr && sizes->findChild<QAction*>(checked)->isChecked(),
           qPrintable(checked));
  QSignalSpy chosen(&p.w(), &MainWindow::SizeChosen);
  p.w().ChooseSize(150);
  QCOMPARE(chosen.count(), 1);
  QCOMPARE(chosen.at(0).at(0).toInt(), 150);
  QCOMPARE(p.Settings().Read("ZembaronINT", "Settings", "Size"), std::optional<std::string>("150"));
  p.w().ChooseSize(130);  // no such size
  QCOMPARE(chosen.count(), 1);
}

QTEST_MAIN(PlayThroughTest)
#include "play_through_test.moc"

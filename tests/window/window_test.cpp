// The game's window: its layouts, its controls' places, a walk paced on the stopwatch, a menu
// operation by clicks, the language and its setting, the title bar and the placement.
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>
#include <sys/stat.h>

#include "shell/main_window.h"
#include "shell/qt_ports.h"
#include "shell/skin_button.h"
#include "shell/title_bar.h"
#include "board_test.h"
#include "journal_test.h"
#include "panel_test.h"
#include "ring_test.h"
#include "skin_button_test.h"
#include "story_window_test.h"
#include "view/geometry.h"
#include "view/info_panels.h"
#include "view/player_panel.h"
#include "instant_walk_clock.h"

using zi::shell::MainWindow;
using zi::shell::SkinButton;
using zi::view::FromTwips;

namespace {

// A started window with English or Croatian words and settings kept in memory, plus the steps the
// tests take on it. The window is declared last, so it is built after the settings and the locale
// it is given and destroyed before them.
struct Window {
  zi::MemorySettings settings;
  // The constructor's initializer list always sets the locale, so this default initializer is
  // never used.
  zi::FixedLocale locale{"English"};
  std::unique_ptr<MainWindow> w;

  // Walks take no real time unless the test watches their pacing in `realTime`.
  explicit Window(std::string language = "English", bool realTime = false) : locale(std::move(language)) {
    // With realTime the window is handed a null clock. Otherwise it gets an InstantWalkClock and
    // owns it through the unique_ptr.
    w = std::make_unique<MainWindow>(settings, locale,
                                     realTime ? nullptr : std::make_unique<window_test::InstantWalkClock>());
    w->StartUp(7);
    // A window that is never exposed only warns here, so the test still runs and its own checks
    // decide whether it passes.
    if (!QTest::qWaitForWindowExposed(w.get())) qWarning("the window was not exposed");
  }

  // Finds any widget of type T anywhere below the window by its object name.
  template <typename T = QWidget>
  T* Find(const QString& name) const {
    T* found = w->findChild<T*>(name);
    // On no match it warns with the name and returns null, so callers that may miss must check for
    // null themselves.
    if (found == nullptr) qWarning("no control named %s", qPrintable(name));
    return found;
  }

  // Clicks a skinned button the way a player would, with a real mouse click inside it.
  void Click(const QString& button) {
    auto* b = Find<SkinButton>(button);
    // A failed QVERIFY2 here records the failure but only returns from Click, so the calling test
    // goes on to its next line.
    QVERIFY2(b != nullptr && b->isVisible() && b->isEnabled(), qPrintable(button));
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, 12));
  }

  // Both conditions must hold: the session's state can stop moving while the window's own walk
  // still runs, and the other way round. The macro spins the event loop while it polls, which is
  // what lets the walk's timers fire at all.
  void WaitForRest(int timeoutMs = 20000) {
    QTRY_VERIFY_WITH_TIMEOUT(!w->session().State().moving && !w->Walking(), timeoutMs);
  }
};

// Where a control stands inside its container, in twips, and its size.
struct Place {
  const char* name;
  // Given in twips. A width of 0 means only the top-left corner is checked, as the Posao_op rows
  // are.
  QRect twips;
};

}  // namespace

// Takes the addresses the window asks the desktop to open, instead of a browser.
class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  // Every address asked for, in the order the requests came.
  QList<QUrl> urls;

 public slots:
  // QDesktopServices finds this slot by the name "Open" given to setUrlHandler, so it must stay a
  // slot with this name and this one QUrl argument.
  void Open(const QUrl& url) { urls << url; }
};

// Each private slot is a test case, and a slot ending in _data gives the rows for the slot of the
// same name without that ending.
class WindowTest : public QObject {
  Q_OBJECT

 private slots:
  void setupLayout();
  void playLayout();
  void controlsStandWhereTheBoardPutsThem_data();
  void controlsStandWhereTheBoardPutsThem();
  void aRollWalksFrameByFramePacedOnTheStopwatch();
  void aStepIsRepaintedOnceAndAsksForNoMore();
  void aWalkIsPacedOnTheClockItIsGiven();
  void aMenuOperationByClicks();
  void goMoneyShowsOnThePanelInTheFrameTheTokenPassesGo();
  void languageSwitchAndItsSetting();
  void settingsThatCannotBeUsedNeverStopTheGame_data();
  void settingsThatCannotBeUsedNeverStopTheGame();
  void settingsThatCannotBeSavedAreKeptAndSaidOnce_data();
  void settingsThatCannotBeSavedAreKeptAndSaidOnce();
  void titleBar();
  void titleBarDragFollowsTheMouseWithoutAWindowManager();
  void placement_data();
  void placement();
  void croatianLettersHaveGlyphs();
  void accessibleNamesFollowTheLanguage();
  void controlsLookAsTheirTablesSay_data();
  void controlsLookAsTheirTablesSay();
  void theHelpComesToTheFront();
  void theHomePageLinkTurnsPurpleWhenClicked();
  void closingDuringAWalkEndsCleanly();
};

void WindowTest::setupLayout() {
  Window t;
  // Right after start-up only the new-game panel and the help show; no game control does.
  QVERIFY(t.Find("Picture3")->isVisible());
  QVERIFY(t.Find("picHelp")->isVisible());
  QVERIFY(!t.Find("zatvok")->isVisible());
  QVERIFY(t.Find("cmdStartGame")->isVisible());
  // None of these is visible before the game starts.
  for (const char* hidden : {"cmdRoll", "cmdNext", "cmdNewGame", "cmdHelp", "Shape3", "Tekst_poruke",
                             "Poruke", "Posao_podloga", "Info_terena", "Picture1(1)", "Igracx(0)"}) {
    QVERIFY2(!t.Find(hidden)->isVisible(), hidden);
  }
  // Only as many name boxes show as there are players chosen: the second box shows, the third does
  // not until Odabir(3) is picked (see playLayout).
  QVERIFY(t.Find("Ime_ID(2)")->isVisible());
  QVERIFY(!t.Find("Ime_ID(3)")->isVisible());
  QCOMPARE(t.Find<QLineEdit>("Ime_ID(1)")->text(), QString("Player 1"));
  QCOMPARE(t.w->windowTitle(), QString("Zembaron INT"));
}

void WindowTest::playLayout() {
  Window t;
  // Choosing three players shows the third name box before the game begins.
  QTest::mouseClick(t.Find<QRadioButton>("Odabir(3)"), Qt::LeftButton);
  QVERIFY(t.Find("Ime_ID(3)")->isVisible());
  t.Click("cmdStartGame");
  QVERIFY(!t.Find("Picture3")->isVisible());
  QVERIFY(!t.Find("picHelp")->isVisible());
  QVERIFY(t.Find("cmdRoll")->isVisible());
  QVERIFY(!t.Find("cmdNext")->isVisible());
  // Roll and next share one place, and only one of them shows at a time.
  QCOMPARE(t.Find("cmdRoll")->geometry(), t.Find("cmdNext")->geometry());
  // Panels are numbered from 1 and tokens from 0, so with three players p = 1..3 checks
  // Picture1(1..3) and Igracx(0..2) as shown, and p = 4 checks that Picture1(4) and Igracx(3) are
  // hidden.
  for (int p = 1; p <= 4; ++p) {
    QCOMPARE(t.Find(QStringLiteral("Picture1(%1)").arg(p))->isVisible(), p <= 3);
    QCOMPARE(t.Find(QStringLiteral("Igracx(%1)").arg(p - 1))->isVisible(), p <= 3);
  }
  auto* panel = t.Find<zi::view::PlayerPanel>("Picture1(2)");
  // The panel's texts carry a leading space, and the comparison includes it.
  QCOMPARE(panel->Kapital(), QString(" 3000"));
  QCOMPARE(panel->Imee(), QString(" Player 2"));
  // The help opens over the board and closes again, leaving the game as it was.
  t.Click("cmdHelp");
  QVERIFY(t.Find("picHelp")->isVisible());
  t.Click("zatvok");
  QVERIFY(!t.Find("picHelp")->isVisible());
  QVERIFY(t.Find("cmdRoll")->isVisible());
}

void WindowTest::controlsStandWhereTheBoardPutsThem_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("twips");
  // Each row gives a control's top-left corner and size in twips, relative to the widget that
  // contains it.
  const Place places[] = {
      {"Podloga", {1021, 1006, 8205, 8205}},     {"Picture1(1)", {4450, 1700, 1680, 1005}},
      {"Picture1(2)", {6420, 1700, 1680, 1005}}, {"Picture1(3)", {4450, 2815, 1680, 1005}},
      {"Picture1(4)", {6420, 2815, 1680, 1005}}, {"Zastava(2)", {1305, 570, 615, 420}},
      {"Zastava(13)", {9255, 2205, 583, 605}},   {"Zastava(26)", {4665, 9225, 615, 583}},
      {"Zastava(36)", {420, 4650, 583, 605}},    {"Zastava(40)", {585, 1005, 420, 615}},
      {"picSkin", {0, 0, 8205, 375}},            {"Shape3", {90, 690, 2475, 2115}},
      {"cmdNewGame", {240, 840, 1095, 360}},     {"cmdHelp", {1440, 840, 975, 360}},
      {"Slika_tekuceg", {465, 1395, 300, 300}},  {"Ime_tekuceg", {855, 1410, 1335, 255}},
      {"Prva_kocka", {825, 1815, 495, 495}},     {"Druga_kocka", {1425, 1815, 495, 495}},
      {"cmdRoll", {360, 2295, 1935, 360}},       {"cmdNext", {360, 2295, 1935, 360}},
      {"Poruke", {90, 3360, 7995, 600}},         {"Tekst_poruke", {240, 3540, 7695, 255}},
      {"Picture3", {710, 690, 3560, 2115}},      {"picHelp", {90, 4675, 7995, 3400}},
      {"Posao_podloga", {4575, 4410, 3525, 3690}}, {"Info_terena", {90, 5680, 4215, 2415}},
      {"Info_sredstva", {90, 5680, 3495, 2415}}, {"Info_VS", {90, 6529, 2535, 1575}},
      {"Frame1", {75, -15, 1455, 1095}},         {"Odabir(2)", {120, 240, 1215, 285}},
      {"Odabir(3)", {120, 480, 1215, 255}},      {"Odabir(4)", {120, 695, 1215, 285}},
      {"Combo1", {75, 1170, 1455, 315}},         {"pravila", {75, 1545, 1695, 255}},
      {"lblvisitHomePage", {120, 1800, 2655, 255}}, {"Slicica(1)", {1755, 75, 300, 300}},
      {"Slicica(4)", {1755, 1170, 300, 300}},    {"Ime_ID(1)", {2115, 60, 1335, 315}},
      {"Ime_ID(4)", {2115, 1155, 1335, 315}},    {"cmdStartGame", {2610, 1680, 855, 360}},
      {"lblHelp", {240, 295, 7510, 2935}},       {"zatvok", {7230, 2955, 675, 360}},
      {"Vlasnik_p", {45, 45, 300, 300}},         {"Ime_l", {405, 45, 1335, 255}},
      {"Label10", {45, 480, 990, 255}},          {"Gotovina_l", {1035, 480, 990, 255}},
      {"Label12", {45, 795, 990, 255}},          {"Dug_l", {1035, 795, 990, 255}},
      {"Odabir_terena", {2120, 135, 1215, 285}}, {"Frame5", {60, 1110, 3343, 2445}},
      {"Cifra", {2190, 480, 975, 285}},          {"Prihvati_p", {2400, 2010, 855, 360}},
      {"Shape1", {105, 285, 3145, 1335}},        {"Shape2", {105, 1695, 1935, 615}},
  };
  // The row is named after the control, so a failure names the control that stands wrong.
  for (const Place& p : places) QTest::newRow(p.name) << QString(p.name) << p.twips;
  // These Posao_op rows give a zero size, so only their top-left corners are compared.
  QTest::newRow("Posao_op(1)") << QString("Posao_op(1)") << QRect(165, 555, 0, 0);
  QTest::newRow("Posao_op(4)") << QString("Posao_op(4)") << QRect(165, 1365, 0, 0);
  QTest::newRow("Posao_op(6)") << QString("Posao_op(6)") << QRect(165, 1785, 0, 0);
  QTest::newRow("Posao_op(5)") << QString("Posao_op(5)") << QRect(165, 2010, 0, 0);
}

void WindowTest::controlsStandWhereTheBoardPutsThem() {
  QFETCH(QString, name);
  QFETCH(QRect, twips);
  Window t;
  QWidget* control = t.Find(name);
  QVERIFY(control != nullptr);
  QRect geometry = control->geometry();
  // Controls directly on the window sit inside its border.
  if (control->parentWidget() == t.w.get()) geometry.translate(-MainWindow::kBorder, -MainWindow::kBorder);
  // FromTwips converts the table's twips to pixels in the same way the window lays them out, so
  // the two can be compared exactly.
  const QRect expected = FromTwips(twips);
  QCOMPARE(geometry.topLeft(), expected.topLeft());
  // The size is checked only for rows that give one.
  if (twips.width() > 0) QCOMPARE(geometry.size(), expected.size());
}

void WindowTest::aRollWalksFrameByFramePacedOnTheStopwatch() {
  // realTime: the walk runs on the real clock, so the stopwatch below measures it.
  Window t("English", /*realTime=*/true);
  t.Click("cmdStartGame");
  t.w->session().ForceDice(2, 4);
  // Asked for before the roll, so every frame of this walk is recorded.
  t.w->RecordFrameLengths();
  QElapsedTimer clock;
  clock.start();
  t.Click("cmdRoll");
  QVERIFY(t.w->session().State().moving);
  auto* panel = t.Find<zi::view::PlayerPanel>("Picture1(1)");
  auto* roll = t.Find<SkinButton>("cmdRoll");
  auto* next = t.Find<SkinButton>("cmdNext");
  auto* token = t.Find("Igracx(0)");
  const QPoint start = token->pos();
  int checks = 0;
  const zi::Screen& model = t.w->session().Ui();
  // The model disables the roll, next and the player's panel as soon as the click is handled,
  // before the event loop has turned even once.
  QVERIFY(!model.cmdRoll.enabled && !model.cmdNext.enabled && !model.Picture1[1].enabled);
  // Lets the walk take its first frame before the loop starts watching it.
  QTest::qWait(5);
  // Polls every 5 ms while the session moves or the window walks. The controls must stay disabled
  // the whole time.
  while (t.w->session().State().moving || t.w->Walking()) {
    QVERIFY(!panel->PanelEnabled());
    QVERIFY(!next->isEnabled());
    QVERIFY(!roll->isEnabled());
    QVERIFY(!t.Find<SkinButton>("cmdNewGame")->isEnabled());
    QTest::qWait(5);
    ++checks;
    // Gives up after 20 s, in case the walk never ends.
    QVERIFY(clock.elapsed() < 20000);
  }
  QVERIFY(checks > 0);  // the walk was watched while it ran
  // 50 + 31 * 25 = 825 ms at least: the move's 50 ms delay and then 31 frames of 25 ms each.
  QVERIFY(clock.elapsed() >= 50 + 31 * 25);
  const std::vector<double>& frames = t.w->FrameLengths();
  QCOMPARE(static_cast<int>(frames.size()), 31);
  // The lengths are in microseconds, so no frame may be shorter than 25 ms.
  for (double us : frames) QVERIFY2(us >= 25000.0, qPrintable(QString::number(us)));
  QVERIFY(panel->PanelEnabled());
  QVERIFY(next->isEnabled() && next->isVisible());
  QVERIFY(token->pos() != start);
  const zi::Token& placed = t.w->session().Ui().Igracx[0];
  // The token's widget stands where the model places it, converted with Px and moved in by the
  // window's border, just as the controls placed directly on the window are.
  QCOMPARE(token->pos(), QPoint(zi::view::Px(placed.left), zi::view::Px(placed.top)) +
                             QPoint(MainWindow::kBorder, MainWindow::kBorder));
  QCOMPARE(t.w->session().State().position[1], 7);
}

// Counts the repaint requests the window receives, sent or posted.
class RepaintRequests : public QObject {
 public:
  // How many UpdateRequest events the filter has seen since it was last reset.
  int count = 0;
  // Returns false, so every event still reaches the window. UpdateRequest is the event Qt posts to
  // a top-level window when a repaint is pending.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::UpdateRequest) ++count;
    return false;
  }
};

// A step repaints the places the token leaves and takes at once; moving the token asks for
// no second repaint, which would wake the event loop once more every frame.
void WindowTest::aStepIsRepaintedOnceAndAsksForNoMore() {
  Window t("English", /*realTime=*/true);
  t.Click("cmdStartGame");
  t.w->session().ForceDice(2, 4);
  RepaintRequests requests;
  int walking = -1;
  // The filter is installed only for the span of the walk, and the count is reset there, so
  // requests from the clicks before the walk are not counted.
  connect(t.w.get(), &MainWindow::WalkStarted, &requests, [&] {
    t.w->installEventFilter(&requests);
    requests.count = 0;
  });
  // Holds the count as it was at the end of the walk. If WalkEnded never comes it stays -1, and
  // the check below fails.
  connect(t.w.get(), &MainWindow::WalkEnded, &requests, [&] {
    walking = requests.count;
    t.w->removeEventFilter(&requests);
  });
  t.w->RecordFrameLengths();
  // Frames already recorded before the roll are subtracted, so only this walk's frames are
  // counted.
  const std::size_t before = t.w->FrameLengths().size();
  t.Click("cmdRoll");
  t.WaitForRest();
  const auto frames = static_cast<int>(t.w->FrameLengths().size() - before);
  QCOMPARE(frames, 31);
  // One for each frame in which the token moves on, at most one a frame; a second request per
  // move would make twice as many.
  QVERIFY2(walking > 0 && walking <= frames, qPrintable(QString::number(walking)));
}

// On a clock that needs no real time a walk still waits the move's delay and every frame's
// 25 ms by the stopwatch, all of it on that clock; and its frames are counted only when asked.
void WindowTest::aWalkIsPacedOnTheClockItIsGiven() {
  // The window is built by hand, so the test can keep the instant clock's counter before the
  // clock's ownership passes to the window.
  zi::MemorySettings settings;
  zi::FixedLocale locale("English");
  auto owned = std::make_unique<window_test::InstantWalkClock>();
  // The reference is taken before the move and stays valid: moving the unique_ptr moves the
  // pointer, not the clock it points to.
  zi::PerformanceCounter& counter = owned->Counter();
  MainWindow w(settings, locale, std::move(owned));
  w.StartUp(7);
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  // The same wait as Window::WaitForRest, written for this window that is not a Window.
  const auto rest = [&w] { QTRY_VERIFY_WITH_TIMEOUT(!w.session().State().moving && !w.Walking(), 20000); };
  // SkinButton::Click is called directly, with no mouse event.
  w.findChild<SkinButton*>("cmdStartGame")->Click();
  w.session().ForceDice(2, 4);
  w.findChild<SkinButton*>("cmdRoll")->Click();
  rest();
  QVERIFY(w.FrameLengths().empty());  // nobody asked
  QCOMPARE(w.session().State().position[1], 7);
  // Hands the turn on. Frame recording starts only now, so the first walk's frames were never
  // recorded.
  w.findChild<SkinButton*>("cmdNext")->Click();
  w.RecordFrameLengths();
  w.session().ForceDice(1, 2);
  const std::int64_t before = counter.Read();
  w.findChild<SkinButton*>("cmdRoll")->Click();
  rest();
  const std::int64_t nanoseconds = counter.Read() - before;
  const std::vector<double>& frames = w.FrameLengths();
  QCOMPARE(static_cast<int>(frames.size()), 16);
  // The instant clock jumps exactly to each reading it is asked for, so every frame lasts 25 ms to
  // within a microsecond.
  for (double us : frames) QVERIFY2(us >= 25000.0 && us < 25001.0, qPrintable(QString::number(us)));
  // The move's 50 ms, then each frame's 25 ms but the last, which ends on the landing.
  QVERIFY2(nanoseconds >= (50 + 16 * 25) * 1'000'000LL && nanoseconds < (50 + 17 * 25) * 1'000'000LL,
           qPrintable(QString::number(nanoseconds)));
}

void WindowTest::aMenuOperationByClicks() {
  Window t;
  t.Click("cmdStartGame");
  t.w->session().ForceDice(2, 4);
  t.Click("cmdRoll");
  t.WaitForRest();
  auto* panel = t.Find<zi::view::PlayerPanel>("Picture1(1)");
  // Opening the player's panel by its picture shows Posao_podloga.
  QTest::mouseClick(panel->PictureButton(), Qt::LeftButton);
  QVERIFY(t.Find("Posao_podloga")->isVisible());
  QTest::mouseClick(t.Find("Zastava(7)"), Qt::LeftButton);
  // The square's name comes padded with spaces, as it is stored.
  QCOMPARE(t.Find<QLabel>("Odabir_terena")->text(), QString(" Egypt       "));
  QVERIFY(t.Find("Info_terena")->isVisible());
  auto* buy = t.Find<QRadioButton>("Posao_op(1)");
  QVERIFY(buy->isEnabled());
  QTest::mouseClick(buy, Qt::LeftButton, {}, QPoint(6, buy->height() / 2));
  auto* amount = t.Find<QLineEdit>("Cifra");
  QVERIFY(amount->isVisible());
  // The amount box opens with a default of " 100", with its leading space.
  QCOMPARE(amount->text(), QString(" 100"));
  // Letters never reach the box; digits replace the selection.
  amount->selectAll();
  // After selectAll, 8 replaces " 100", the x is refused, and 0 is appended, which leaves "80".
  QTest::keyClicks(amount, "8x0");
  QCOMPARE(amount->text(), QString("80"));
  t.Click("Prihvati_p");
  // Square 7 now belongs to player 1.
  QCOMPARE(t.w->session().State().owner[7], 1);
  QCOMPARE(t.w->session().State().cash[1], 3420);
  QCOMPARE(t.Find<QLabel>("Gotovina_l")->text(), QString(" 3420"));
  // The panel's figure follows the purchase at once, and it differs from the cash shown in
  // Gotovina_l.
  QCOMPARE(panel->Kapital(), QString(" 3470"));
}

// The panel follows the walk: GO's 200 shows in the frame the token passes GO, not only once
// the token stops beyond it.
void WindowTest::goMoneyShowsOnThePanelInTheFrameTheTokenPassesGo() {
  Window t;
  std::string error;
  // Player 1 to square 34, player 2 to 10, without a walk of the window's own.
  for (const char* line : {"players 2", "start", "dice 5 6", "roll", "next", "dice 1 2", "roll", "next", "dice 5 6",
                           "roll", "next", "dice 1 2", "roll", "next", "dice 5 6", "roll", "next", "dice 1 2", "roll",
                           "next"}) {
    QVERIFY2(t.w->session().RunLine(line, error), line);
  }
  // Brings the window up to the rules' state, which the script changed behind its back.
  t.w->SyncWithRules();
  QCOMPARE(t.w->session().State().position[1], 34);
  auto* panel = t.Find<zi::view::PlayerPanel>("Picture1(1)");
  const zi::Money capital = t.w->session().State().capital[1];
  QCOMPARE(panel->Kapital(), QString(" %1").arg(capital));
  t.w->session().ForceDice(5, 6);  // past GO to square 5
  t.Click("cmdRoll");
  int framesAfterGo = 0;
  // Spins the events by hand and looks at each frame. The 100000-turn bound ends the loop if the
  // walk never does.
  for (int turns = 0; (t.w->session().State().moving || t.w->Walking()) && turns < 100000; ++turns) {
    QCoreApplication::processEvents();
    // Frames in which the walk has ended, or in which cash still equals the capital read before
    // the roll, are skipped; only frames where the salary is paid and the token still walks are
    // checked.
    if (!t.w->Walking() || t.w->session().State().cash[1] == capital) continue;
    // GO paid, the token still on its way: the panel shows the money now.
    QCOMPARE(panel->Kapital(), QString(" %1").arg(capital + zi::kGoSalary));
    ++framesAfterGo;
  }
  // At least one frame must have shown the salary before the token stopped.
  QVERIFY(framesAfterGo > 0);
  QCOMPARE(t.w->session().State().position[1], 5);
}

void WindowTest::languageSwitchAndItsSetting() {
  // A folder of its own: the suite runs at two scales at once.
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const QString config = folder.path();
  // Both the environment and the QSettings path point into the temporary folder, so the settings
  // file lands there whichever of the two is used.
  qputenv("XDG_CONFIG_HOME", config.toUtf8());
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);
  {
    zi::shell::QtSettingsStore settings;
    zi::FixedLocale locale("Croatian");
    MainWindow w(settings, locale);
    w.StartUp(1);
    // With nothing stored yet, the Croatian locale decides the language.
    QCOMPARE(w.findChild<QComboBox*>("Combo1")->currentText(), QString("Hrvatski"));
    QCOMPARE(w.findChild<SkinButton*>("cmdStartGame")->Caption(), QString("OK"));
    QCOMPARE(w.findChild<QRadioButton*>("Odabir(2)")->text(), QString("2 igrača"));
    QCOMPARE(w.findChild<QLineEdit*>("Ime_ID(1)")->text(), QString("Igrač 1"));
    // Emitting activated(0) plays the user choosing the first entry, and the texts switch to
    // English.
    emit w.findChild<QComboBox*>("Combo1")->activated(0);
    QCOMPARE(w.findChild<QRadioButton*>("Odabir(2)")->text(), QString("2 players"));
    // The name box keeps the text it already held; only the captions are translated again.
    QCOMPARE(w.findChild<QLineEdit*>("Ime_ID(1)")->text(), QString("Igrač 1"));
  }
  QSettings stored(QSettings::NativeFormat, QSettings::UserScope, "ZembaronINT");
  // The choice is written when the window goes away, as index 0.
  QCOMPARE(stored.value("Settings/LangM").toString(), QString("0"));
  QVERIFY(QFile::exists(config + "/ZembaronINT.conf"));
  // The next window has an English locale, but the stored 1 wins over it, so its texts are
  // Croatian.
  stored.setValue("Settings/LangM", "1");
  stored.sync();
  {
    zi::shell::QtSettingsStore settings;
    zi::FixedLocale locale("English");
    MainWindow w(settings, locale);
    w.StartUp(1);
    QCOMPARE(w.findChild<SkinButton*>("cmdNewGame")->Caption(), QString("Nova igra"));
    QCOMPARE(w.findChild<QLabel*>("Label10")->text(), QString(" Gotovina"));
  }
}

void WindowTest::settingsThatCannotBeUsedNeverStopTheGame_data() {
  QTest::addColumn<QByteArray>("contents");
  QTest::addColumn<bool>("readOnly");
  // The language index expected in the session's state: 0 for English, 1 for Croatian.
  QTest::addColumn<int>("language");
  // The system (Croatian here) decides while nothing usable is stored; a stored value that is
  // no language falls back to English.
  QTest::newRow("empty file") << QByteArray() << false << 1;
  QTest::newRow("not a number") << QByteArray("[Settings]\nLangM=Hrvatski\n") << false << 0;
  QTest::newRow("out of range") << QByteArray("[Settings]\nLangM=7\n") << false << 0;
  // Junk that cannot be read whole is left as it is (tests/window/settings_test.cpp).
  QTest::newRow("binary junk") << QByteArray("\x00\xff\xfe[[[=\n\x01", 10) << false << 1;
  // Here the folder, not the file, cannot be written, and LangM holds a value that is no language.
  QTest::newRow("read-only folder") << QByteArray("[Settings]\nLangM=x\n") << true << 0;
}

void WindowTest::settingsThatCannotBeUsedNeverStopTheGame() {
  QFETCH(QByteArray, contents);
  QFETCH(bool, readOnly);
  QFETCH(int, language);
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const QString config = folder.path();
  qputenv("XDG_CONFIG_HOME", config.toUtf8());
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);
  // The settings file is written by hand, with the row's contents, before any window starts.
  QFile file(config + "/ZembaronINT.conf");
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(contents);
  file.close();
  // Owner read and execute only: the file can still be read, but nothing in the folder can be
  // written.
  if (readOnly) QFile::setPermissions(config, QFile::ReadOwner | QFile::ExeOwner);
  {
    zi::shell::QtSettingsStore settings;
    zi::FixedLocale locale("Croatian");
    MainWindow w(settings, locale);
    w.StartUp(1);
    QCOMPARE(static_cast<int>(w.session().State().language), language);
    QCOMPARE(w.findChild<SkinButton*>("cmdStartGame")->isVisible(), true);
  }
  // Write permission is given back, so the file can be read below and QTemporaryDir can remove the
  // folder.
  QFile::setPermissions(config, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  // Contents with a zero byte must come back byte for byte as written.
  if (!readOnly && contents.contains('\0')) {
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), contents);
  } else if (!readOnly) {
    QSettings stored(QSettings::NativeFormat, QSettings::UserScope, "ZembaronINT");
    QCOMPARE(stored.value("Settings/LangM").toString(), QString::number(language));
  }
}

namespace {

// A file-scope list, because a Qt message handler is a plain function pointer and cannot capture
// anything.
QStringList capturedWarnings;

// Keeps warnings only; every other kind of message is dropped while this handler is installed.
void CaptureWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtWarningMsg) capturedWarnings << message;
}

}  // namespace

void WindowTest::settingsThatCannotBeSavedAreKeptAndSaidOnce_data() {
  QTest::addColumn<QString>("shape");
  QTest::newRow("FIFO in place") << "fifo";
  QTest::newRow("folder in place") << "folder";
  QTest::newRow("no usable home") << "no home";
}

void WindowTest::settingsThatCannotBeSavedAreKeptAndSaidOnce() {
  QFETCH(QString, shape);
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const QString conf = folder.path() + "/ZembaronINT.conf";
  // The environment is saved here and restored after the window is gone, so the tests that follow
  // see it as it was.
  const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
  const QByteArray savedHome = qgetenv("HOME");
  qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
  // A FIFO in place of the settings file.
  if (shape == "fifo") QCOMPARE(mkfifo(QFile::encodeName(conf).constData(), 0600), 0);
  // A folder in place of the settings file.
  if (shape == "folder") QVERIFY(QDir().mkdir(conf));
  if (shape == "no home") {
    // A relative XDG_CONFIG_HOME with no HOME, so no usable folder can be found for the settings.
    qputenv("XDG_CONFIG_HOME", "relative/config");
    qunsetenv("HOME");
  }
  capturedWarnings.clear();
  // The handler returned here is put back after the window is destroyed.
  const QtMessageHandler previous = qInstallMessageHandler(CaptureWarning);
  {
    zi::shell::QtSettingsStore settings;
    zi::FixedLocale locale("Croatian");
    MainWindow w(settings, locale);
    w.StartUp(1);
    QCOMPARE(static_cast<int>(w.session().State().language), 1);
    auto* combo = w.findChild<QComboBox*>("Combo1");
    // Three choices mean three tries at saving, yet only one warning may be written.
    for (int language : {0, 1, 0}) emit combo->activated(language);
    // The choice holds for the run even though it could not be saved.
    QCOMPARE(settings.Read("ZembaronINT", "Settings", "LangM"), std::optional<std::string>("0"));
  }
  qInstallMessageHandler(previous);
  qputenv("XDG_CONFIG_HOME", savedConfig);
  if (!savedHome.isNull()) qputenv("HOME", savedHome);
  const QStringList said = capturedWarnings.filter("kept for this run only");
  QCOMPARE(said.size(), 1);
  if (shape == "fifo") {
    // The FIFO must still be there as a FIFO, untouched by the failed saves.
    struct stat info {};
    QCOMPARE(stat(QFile::encodeName(conf).constData(), &info), 0);
    QVERIFY(S_ISFIFO(info.st_mode));
  }
  if (shape == "folder") QVERIFY(QFileInfo(conf).isDir());
  // No folder "relative" may have been made in the working directory.
  if (shape == "no home") QVERIFY(!QFileInfo::exists("relative"));
}

void WindowTest::titleBar() {
  Window t;
  auto* bar = t.Find<zi::shell::TitleBar>("picSkin");
  // In pixels, relative to the title bar.
  QCOMPARE(bar->CloseButton()->geometry(), QRect(457, 2, 19, 19));
  QCOMPARE(bar->MinimiseButton()->geometry(), QRect(436, 2, 20, 19));
  // A click without moving starts no move and leaves nothing dragging.
  const QPoint before = t.w->pos();
  // Press and release at one point, with no move in between.
  QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(200, 10));
  QVERIFY(!bar->Dragging());
  QCOMPARE(t.w->pos(), before);
  // A right-button press followed by a move moves nothing.
  QTest::mousePress(bar, Qt::RightButton, {}, QPoint(200, 10));
  QTest::mouseMove(bar, QPoint(260, 40));
  QCOMPARE(t.w->pos(), before);
  QTest::mouseRelease(bar, Qt::RightButton, {}, QPoint(260, 40));
}

void WindowTest::titleBarDragFollowsTheMouseWithoutAWindowManager() {
  Window t;
  auto* bar = t.Find<zi::shell::TitleBar>("picSkin");
  const QPoint before = t.w->pos();
  QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(200, 10));
  QVERIFY(bar->Dragging());
  // A move built by hand whose buttons hold the left button, sent straight to the bar.
  QMouseEvent move(QEvent::MouseMove, QPointF(230, 25), bar->mapToGlobal(QPointF(230, 25)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(bar, &move);
  // The window moves by as much as the mouse did: from (200, 10) to (230, 25) is (30, 15). QTRY
  // polls, since the move may be applied later.
  QTRY_COMPARE(t.w->pos(), before + QPoint(30, 15));
  QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(230, 25));
  QVERIFY(!bar->Dragging());
}

void WindowTest::placement_data() {
  QTest::addColumn<QRect>("screen");
  QTest::addColumn<QPoint>("expected");
  // 1024 x 768 pixels: left 2535 and top 225 twips for a window of 10290 twips.
  QTest::newRow("1024 x 768") << QRect(0, 0, 1024, 768) << QPoint(169, 15);
  // Horizontally the window is centred on the screen's area: (1024 - 686) / 2 = 169 and (1920 -
  // 686) / 2 = 617.
  QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080) << QPoint(617, 171);
  QTest::newRow("panel on top") << QRect(0, 30, 1024, 738) << QPoint(169, 30);
  // A screen smaller than 686 pixels each way puts the window at the screen's top-left corner.
  QTest::newRow("too small") << QRect(0, 0, 640, 480) << QPoint(0, 0);
  // Centred on the second screen as well: 1920 + (1280 - 686) / 2 = 1920 + 297.
  QTest::newRow("second screen") << QRect(1920, 0, 1280, 1024) << QPoint(1920 + 297, 143);
}

void WindowTest::placement() {
  QFETCH(QRect, screen);
  QFETCH(QPoint, expected);
  QCOMPARE(MainWindow::Placement(screen, QSize(686, 686)), expected);
  // 686 pixels at 15 twips each give the 10290 twips of the comment above.
  QCOMPARE(686 * 15, 10290);
}

void WindowTest::croatianLettersHaveGlyphs() {
  for (auto kind : {zi::view::FontKind::Tahoma, zi::view::FontKind::TahomaBold, zi::view::FontKind::TitleBold,
                    zi::view::FontKind::ComicBold}) {
    const QFontMetrics metrics(zi::view::GameFont(kind));
    // Each of the four game fonts must hold all ten letters, small and capital.
    for (QChar c : QString("čćšžđČĆŠŽĐ")) QVERIFY2(metrics.inFont(c), qPrintable(QString(c)));
  }
}

void WindowTest::accessibleNamesFollowTheLanguage() {
  Window t;
  t.Click("cmdStartGame");
  QCOMPARE(t.Find("cmdRoll")->accessibleName(), QString("Roll the dices"));
  QCOMPARE(t.Find("Zastava(13)")->accessibleName(), QString("Current"));
  // Tooltips keep the padding of the square's stored name.
  QCOMPARE(t.Find("Zastava(36)")->toolTip(), QString("Airport     "));
  auto* panel = t.Find<zi::view::PlayerPanel>("Picture1(1)");
  QCOMPARE(panel->PictureButton()->accessibleName(), QString("Player's menu"));
  Window hr("Croatian");
  QCOMPARE(hr.Find("Zastava(36)")->accessibleName(), QString("Zračna luka"));
  QCOMPARE(hr.Find("cmdStartGame")->accessibleName(), QString("OK"));
}

// How a control of the window's tables looks: its font, its colours, its border, its fixed
// caption and its alignment. Colours the tables do not give are not checked.
struct Look {
  const char* name;
  bool bold;
  bool underline;
  int pixels;  // 8.25 pt is 11 pixels, 9.75 pt 13
  QColor ink;
  QColor ground;      // invalid: see-through or not given
  int border;         // 1 single line, 0 none, -1 not given
  // nullptr leaves the caption unchecked, while "" requires an empty one, as for Frame1.
  const char* caption;
  // An empty alignment leaves the alignment unchecked.
  Qt::Alignment alignment;
};

void WindowTest::controlsLookAsTheirTablesSay_data() {
  QTest::addColumn<int>("row");
  const Look* rows = nullptr;
  Q_UNUSED(rows);
  // The rows are only indexes into the table in the test, and their number must match the
  // static_assert there.
  for (int i = 0; i < 44; ++i) QTest::newRow(QByteArray::number(i).constData()) << i;
}

void WindowTest::controlsLookAsTheirTablesSay() {
  QFETCH(int, row);
  const QColor none;
  const QColor blue(0, 0, 255), black(Qt::black), white(Qt::white), grey(0xE0, 0xE0, 0xE0), yellow(0xFF, 0xFF, 0xC0),
      darkRed(0xC0, 0, 0), panel(0xC0, 0xC0, 0xC0);
  const Look looks[] = {
      // The new-game panel.
      {"lblvisitHomePage", true, true, 11, blue, none, 0, "Zembaron INT HomePage", {}},
      {"Ime_ID(1)", true, false, 11, black, none, 1, "Player 1", {}},
      {"Ime_ID(4)", true, false, 11, black, none, 1, "Player 4", {}},
      {"Frame1", true, false, 11, none, panel, -1, "", {}},
      {"Odabir(2)", false, false, 11, black, none, -1, nullptr, {}},
      {"Odabir(4)", false, false, 11, black, none, -1, nullptr, {}},
      {"Combo1", false, false, 11, none, none, -1, nullptr, {}},
      {"pravila", false, false, 11, black, none, -1, nullptr, {}},
      {"Slicica(1)", false, false, 11, none, none, 1, nullptr, {}},
      {"Picture3", true, false, 19, none, panel, -1, nullptr, {}},
      // The help panel.
      {"picHelp", true, false, 19, none, yellow, -1, nullptr, {}},
      {"lblHelp", false, false, 11, blue, none, 0, nullptr, Qt::AlignLeft | Qt::AlignTop},
      // The game controls and the message line.
      {"Slika_tekuceg", false, false, 11, none, none, 1, nullptr, {}},
      {"Ime_tekuceg", false, false, 11, black, none, 0, nullptr, {}},
      {"Prva_kocka", false, false, 11, none, none, 0, nullptr, {}},
      {"Druga_kocka", false, false, 11, none, none, 0, nullptr, {}},
      {"Tekst_poruke", false, false, 11, black, grey, 1, nullptr, {}},
      // The player's menu.
      {"Posao_podloga", true, false, 19, none, panel, -1, nullptr, {}},
      {"Vlasnik_p", false, false, 11, none, none, 1, nullptr, {}},
      {"Ime_l", false, false, 11, black, grey, 1, nullptr, {}},
      {"Label10", false, false, 11, black, none, 1, nullptr, {}},
      {"Gotovina_l", false, false, 11, black, yellow, 1, nullptr, {}},
      {"Label12", false, false, 11, black, none, 1, nullptr, {}},
      {"Dug_l", false, false, 11, black, yellow, 1, nullptr, {}},
      {"Odabir_terena", true, false, 11, black, white, 1, nullptr, {}},
      {"Frame5", false, false, 11, none, none, -1, nullptr, {}},
      {"Label13", false, false, 11, black, none, 0, nullptr, {}},
      {"Posao_op(1)", false, false, 11, black, none, -1, nullptr, {}},
      {"Posao_op(5)", false, false, 11, black, none, -1, nullptr, {}},
      {"Cifra", false, false, 11, black, none, 1, nullptr, {}},
      // The information panels.
      {"Info_terena", true, false, 19, none, panel, -1, nullptr, {}},
      {"Grad_ID", false, false, 11, black, none, -1, nullptr, {}},
      {"Frame2", false, false, 11, black, none, -1, nullptr, {}},
      {"Teren_v", false, false, 11, black, none, -1, nullptr, {}},
      {"Sredstvo_SR", false, false, 11, black, none, -1, nullptr, {}},
      {"Naziv_VS", false, false, 11, black, none, -1, nullptr, {}},
      {"Label11", false, false, 11, black, none, -1, nullptr, Qt::AlignLeft | Qt::AlignTop},
      // The title bar and the skinned buttons' captions: centred, black, regular.
      {"picSkin", true, false, 13, none, none, -1, nullptr, {}},
      {"cmdStartGame", false, false, 11, black, none, -1, "OK", Qt::AlignHCenter},
      {"zatvok", false, false, 11, black, none, -1, "OK", Qt::AlignHCenter},
      {"Prihvati_p", false, false, 11, black, none, -1, "OK", Qt::AlignHCenter},
      {"cmdRoll", false, false, 11, black, none, -1, nullptr, Qt::AlignHCenter},
      // A player's panel: its labels in Tahoma 8.25, the jail counter dark red.
      {"Ime", false, false, 11, black, none, 0, nullptr, {}},
      {"jail", false, false, 11, darkRed, none, 0, nullptr, {}},
  };
  // Ties the table to the 44 rows made in controlsLookAsTheirTablesSay_data.
  static_assert(sizeof(looks) / sizeof(looks[0]) == 44);
  const Look& look = looks[row];
  Window t;
  QWidget* w = t.Find(look.name);
  QVERIFY2(w != nullptr, look.name);
  // A skinned button's looks are those of its caption.
  QWidget* text = w;
  // Font, ink, caption and alignment are read from the caption label, while ground and border are
  // still read from the button itself.
  if (auto* button = qobject_cast<SkinButton*>(w)) text = button->CaptionLabel();
  const QFont font = text->font();
  // Tahoma (or its stand-in) everywhere but on the panels, which keep the window's own font,
  // Comic Sans MS 14.25 bold, that shows nowhere.
  const auto kind = look.pixels == 19 ? zi::view::FontKind::ComicBold : zi::view::FontKind::Tahoma;
  QCOMPARE(font.family(), zi::view::GameFont(kind).family());
  QCOMPARE(font.pixelSize(), look.pixels);
  QCOMPARE(font.bold(), look.bold);
  QCOMPARE(font.underline(), look.underline);
  if (look.ink.isValid()) {
    // A line edit's typed text is painted with the Text role, and every other widget's with
    // WindowText.
    const QPalette::ColorRole role = qobject_cast<QLineEdit*>(text) != nullptr ? QPalette::Text : QPalette::WindowText;
    QCOMPARE(text->palette().color(QPalette::Active, role), look.ink);
  }
  if (look.ground.isValid()) {
    // Without autoFillBackground the palette's Window colour is never painted, so both are
    // checked.
    QVERIFY2(w->autoFillBackground(), look.name);
    QCOMPARE(w->palette().color(QPalette::Window), look.ground);
  }
  if (look.border >= 0) {
    bool single = false;
    // Only a QFrame Box with a line width of 1, or a framed QLineEdit, counts as a single line.
    // Any other widget counts as having no border.
    if (auto* frame = qobject_cast<QFrame*>(w)) single = frame->frameShape() == QFrame::Box && frame->lineWidth() == 1;
    if (auto* edit = qobject_cast<QLineEdit*>(w)) single = edit->hasFrame();
    QCOMPARE(single, look.border == 1);
  }
  if (look.caption != nullptr) {
    QString caption;
    if (auto* label = qobject_cast<QLabel*>(text)) caption = label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(text)) caption = edit->text();
    if (auto* box = qobject_cast<QGroupBox*>(text)) caption = box->title();
    QCOMPARE(caption, QString::fromUtf8(look.caption));
  }
  if (look.alignment != Qt::Alignment()) {
    auto* label = qobject_cast<QLabel*>(text);
    QVERIFY(label != nullptr);
    // The alignment given must be contained in the label's alignment, which may hold more bits.
    QVERIFY2((label->alignment() & look.alignment) == look.alignment, look.name);
  }
}

void WindowTest::theHelpComesToTheFront() {
  Window t;
  t.Click("cmdStartGame");
  t.Click("cmdRoll");
  t.WaitForRest();
  // The menu and an information panel open, then the help over both.
  QTest::mouseClick(t.Find<zi::view::PlayerPanel>("Picture1(1)")->PictureButton(), Qt::LeftButton);
  // Opens an information panel through the rules, and SyncWithRules then shows it in the window.
  t.w->session().Apply(zi::act::ClickFlag{2});
  t.w->SyncWithRules();
  QVERIFY(t.Find("Posao_podloga")->isVisible());
  QVERIFY(t.Find("Info_terena")->isVisible());
  t.Click("cmdHelp");
  QWidget* help = t.Find("picHelp");
  QVERIFY(help->isVisible());
  QWidget* board = t.Find("Podloga");
  // Whatever lies under the help is the help.
  for (const char* name : {"Posao_podloga", "Info_terena"}) {
    const QRect overlap = t.Find(name)->geometry().intersected(help->geometry());
    QVERIFY(!overlap.isEmpty());
    // The widget on top at the middle of the overlap must be the help or one of its children.
    QWidget* top = board->childAt(overlap.center());
    QVERIFY2(top == help || help->isAncestorOf(top), name);
  }
  // Closed, it leaves the menu on top again.
  t.Click("zatvok");
  const QRect menu = t.Find("Posao_podloga")->geometry();
  QWidget* top = board->childAt(menu.center());
  QVERIFY(top == t.Find("Posao_podloga") || t.Find("Posao_podloga")->isAncestorOf(top));
}

void WindowTest::theHomePageLinkTurnsPurpleWhenClicked() {
  UrlCatcher catcher;
  // Every address the window asks the desktop to open goes to the catcher, so no browser starts.
  for (const char* scheme : {"file", "http", "https"}) QDesktopServices::setUrlHandler(scheme, &catcher, "Open");
  Window t;
  auto* link = t.Find<QLabel>("lblvisitHomePage");
  QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  QTest::mouseClick(link, Qt::LeftButton);
  QTest::mouseClick(link, Qt::LeftButton);
  // Each click asks for the page, and the link stays purple.
  QCOMPARE(catcher.urls.size(), 2);
  // 0x800080 after being clicked, where it started as pure blue.
  QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0x80, 0x00, 0x80));
  // The handlers are removed, so later tests open addresses in the normal way again.
  for (const char* scheme : {"file", "http", "https"}) QDesktopServices::unsetUrlHandler(scheme);
}

void WindowTest::closingDuringAWalkEndsCleanly() {
  // Held in a unique_ptr so the window can be destroyed in the middle of the walk.
  auto t = std::make_unique<Window>();
  t->Click("cmdStartGame");
  t->w->session().ForceDice(6, 5);
  t->Click("cmdRoll");
  QTRY_VERIFY(t->w->Walking());
  t->w->close();
  // Destroys the window while the walk is still under way.
  t.reset();
  QTest::qWait(100);  // no timer of the walk fires into a window that is gone
}

// Every class, or with `--class NAME` only that one, so that each has a test of its own that
// names it when it fails; the rest of the arguments are Qt Test's.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Loaded once, before any window of any test class is made.
  zi::view::LoadGameFonts();
  std::vector<char*> args(argv, argv + argc);
  QString only;
  // --class is read only as the first argument, followed by its name.
  if (args.size() >= 3 && std::strcmp(args[1], "--class") == 0) {
    only = QString::fromLocal8Bit(args[2]);
    // Both arguments are removed, so Qt Test never sees them.
    args.erase(args.begin() + 1, args.begin() + 3);
  }
  const auto count = static_cast<int>(args.size());
  int status = 0;
  bool found = false;
  // Each class runs in its own qExec with the same arguments. The results are OR-ed together, so
  // any failure leaves the status nonzero.
  const auto run = [&](auto&& test) {
    // The class name given must match the metaObject's class name exactly.
    if (!only.isEmpty() && only != QString::fromLatin1(test.metaObject()->className())) return;
    found = true;
    status |= QTest::qExec(&test, count, args.data());
  };
  run(SkinButtonTest());
  run(WindowTest());
  run(BoardTest());
  run(RingTest());
  run(PanelTest());
  run(JournalTest());
  run(StoryWindowTest());
  // A name that matches no class exits with 2 and runs nothing.
  if (!found) {
    std::fprintf(stderr, "no test class named %s\n", qPrintable(only));
    return 2;
  }
  return status;
}

#include "window_test.moc"

// The window's size in the running game, on a screen of 1920 x 1080 (size_screen.json): a new
// size draws the same window at it, with the game, its undo and redo, an undone roll's dice and
// a player's menu with what is typed in it untouched, whether the game could be kept on disk
// or not; and the size fits the screen.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <memory>

#include "instant_walk_clock.h"
#include "shell/journal_file.h"
#include "shell/main_window.h"
#include "shell/skin_button.h"
#include "shell/window_size.h"
#include "view/board_surface.h"

using zi::shell::MainWindow;

namespace {

// The scale the test runs at: QT_SCALE_FACTOR, or 1.
double DesktopScale() {
  const double scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
  return scale > 0 ? scale : 1;
}

struct Game {
  zi::MemorySettings settings;
  zi::FixedLocale locale{"English"};
  std::unique_ptr<MainWindow> w;

  // `stored`: the size stored before the start; `folder`: where the game is kept, none for a
  // game not kept at all.
  explicit Game(const char* stored = nullptr, const QString& folder = {}) {
    if (stored != nullptr) settings.Write("ZembaronINT", "Settings", "Size", stored);
    w = std::make_unique<MainWindow>(settings, locale, std::make_unique<window_test::InstantWalkClock>());
    if (!folder.isNull()) w->KeepJournal(std::make_unique<zi::shell::JournalFile>(folder));
    w->StartUp(7);
    if (!QTest::qWaitForWindowExposed(w.get())) qWarning("the window was not exposed");
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.get())) qWarning("the window did not become active");
  }
  zi::Session& s() { return w->session(); }
  template <typename T = QWidget>
  T* Find(const char* name) const {
    T* found = w->findChild<T*>(name);
    if (found == nullptr) qWarning("no control named %s", name);
    return found;
  }
  void Click(const char* name) {
    auto* b = Find<zi::shell::SkinButton>(name);
    QVERIFY2(b != nullptr && b->isVisible() && b->isEnabled(), name);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, 12));
  }
  void WaitForRest() { QTRY_VERIFY_WITH_TIMEOUT(!s().State().moving && !w->Walking(), 20000); }
  // As the keyboard gives it: to the widget with the focus.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* focus = w->focusWidget();
    QTest::keyClick(focus != nullptr && focus->isVisible() ? focus : w.get(), key, modifiers);
  }
  // The window drawn at `percent` of the test's own scale, in its own pixels as large as ever.
  void ExpectDrawnAt(double percent) {
    QCOMPARE(w->devicePixelRatioF(), DesktopScale() * percent / 100);
    QCOMPARE(w->board().Surface().devicePixelRatio(), w->devicePixelRatioF());
    QTRY_COMPARE(w->windowHandle()->geometry().size(), QSize(MainWindow::kOuter, MainWindow::kOuter));
    QCOMPARE(w->size(), QSize(MainWindow::kOuter, MainWindow::kOuter));
  }
};

}  // namespace

class SizeTest : public QObject {
  Q_OBJECT

 private slots:
  void fittedSizes_data();
  void fittedSizes();
  void startsAtTheLargestSizeThatFits_data();
  void startsAtTheLargestSizeThatFits();
  void aNewSizeKeepsTheGameNotKeptOnDisk_data();
  void aNewSizeKeepsTheGameNotKeptOnDisk();
  void anOpenMenuAndWhatIsTypedInItStay();
  void theBoardDrawnAgainIsTheBoardDrawnAtThatSize();
};

void SizeTest::fittedSizes_data() {
  QTest::addColumn<int>("chosen");
  QTest::addColumn<int>("room");     // the free area's smaller side, in pixels as drawn now
  QTest::addColumn<double>("now");   // the size drawn now
  QTest::addColumn<double>("ratio"); // device pixels a pixel now
  QTest::addColumn<double>("fitted");
  // 686 pixels at 100 %: 858 at 125, 1029 at 150, 1201 at 175, 1372 at 200.
  QTest::newRow("150 on 1280 x 800") << 150 << 800 << 100.0 << 1.0 << 100.0;
  QTest::newRow("150 on 1366 x 768") << 150 << 768 << 100.0 << 1.0 << 100.0;
  QTest::newRow("150 on 1280 x 800, drawn at 150") << 150 << 533 << 150.0 << 1.5 << 100.0;
  QTest::newRow("none chosen on 1920 x 1080") << 200 << 1040 << 100.0 << 1.0 << 150.0;
  QTest::newRow("125 on 1920 x 1080") << 125 << 1040 << 100.0 << 1.0 << 125.0;
  QTest::newRow("none chosen on 2560 x 1440") << 200 << 1400 << 100.0 << 1.0 << 200.0;
  QTest::newRow("exactly 1029 free") << 200 << 1029 << 100.0 << 1.0 << 150.0;
  QTest::newRow("a desktop at 2 on 1080") << 100 << 540 << 100.0 << 2.0 << 75.0;
  QTest::newRow("a desktop at 2 on 1080, drawn at 75") << 200 << 720 << 75.0 << 1.5 << 75.0;
  QTest::newRow("a desktop at 1.25 on 768") << 150 << 614 << 100.0 << 1.25 << 80.0;
  QTest::newRow("a desktop at 2 on 720: one device pixel a pixel") << 100 << 360 << 100.0 << 2.0 << 50.0;
  QTest::newRow("too small a screen at 1") << 100 << 600 << 100.0 << 1.0 << 100.0;
}

void SizeTest::fittedSizes() {
  QFETCH(int, chosen);
  QFETCH(int, room);
  QFETCH(double, now);
  QFETCH(double, ratio);
  QFETCH(double, fitted);
  QCOMPARE(zi::shell::FittedSize(chosen, room, MainWindow::kOuter, now, ratio), fitted);
}

void SizeTest::startsAtTheLargestSizeThatFits_data() {
  QTest::addColumn<QString>("stored");
  QTest::addColumn<double>("drawn");  // at the desktop's scale 1; below 100 at 2, where 686 is too tall
  QTest::newRow("none stored") << QString() << 150.0;
  QTest::newRow("200 stored") << QStringLiteral("200") << 150.0;
  QTest::newRow("125 stored") << QStringLiteral("125") << 125.0;
}

void SizeTest::startsAtTheLargestSizeThatFits() {
  QFETCH(QString, stored);
  QFETCH(double, drawn);
  const QByteArray text = stored.toLatin1();
  Game g(stored.isNull() ? nullptr : text.constData());
  g.ExpectDrawnAt(DesktopScale() == 1 ? drawn : 75.0);
  // In the screen's own pixels, the window fits it.
  const QScreen* screen = g.w->screen();
  QVERIFY(g.w->height() * g.w->devicePixelRatioF() <= screen->availableGeometry().height() * screen->devicePixelRatio());
  QVERIFY(screen->availableGeometry().contains(g.w->geometry()));
  // The choice is kept for larger screens.
  QCOMPARE(g.settings.Read("ZembaronINT", "Settings", "Size"),
           stored.isNull() ? std::nullopt : std::optional<std::string>(stored.toStdString()));
}

void SizeTest::aNewSizeKeepsTheGameNotKeptOnDisk_data() {
  QTest::addColumn<bool>("redo");  // else roll again
  QTest::newRow("undo, new size, redo") << true;
  QTest::newRow("undo, new size, roll") << false;
}

// The state folder cannot be made: the game lives in the window alone.
void SizeTest::aNewSizeKeepsTheGameNotKeptOnDisk() {
  if (DesktopScale() != 1) QSKIP("a size of its own is drawn at the desktop's scale 1");
  QFETCH(bool, redo);
  QTemporaryDir dir;
  QFile blocker(dir.filePath("blocked"));
  QVERIFY(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  Game g("100", dir.filePath("blocked/zembaron"));
  g.Click("cmdStartGame");
  g.s().ForceDice(2, 3);
  g.Click("cmdRoll");
  g.WaitForRest();
  g.Click("cmdNext");
  g.s().ForceDice(4, 6);
  g.Click("cmdRoll");
  g.WaitForRest();
  const std::string played = g.s().Script();
  QVERIFY(played.find("4 6") != std::string::npos);
  g.w->Undo();
  QVERIFY(g.s().CanRedo());
  const std::string undone = g.s().Script();

  g.w->ChooseSize(125);
  g.ExpectDrawnAt(125);
  QCOMPARE(g.s().Script(), undone);
  QVERIFY(g.s().CanRedo());
  QVERIFY(QDir(dir.filePath("blocked")).exists() == false);
  if (redo) {
    g.w->Redo();
  } else {
    g.Click("cmdRoll");  // the undone roll's dice, not new ones
  }
  g.WaitForRest();
  QCOMPARE(g.s().Script(), played);
  g.Key(Qt::Key_0, Qt::ControlModifier);
  g.ExpectDrawnAt(100);
  QCOMPARE(g.s().Script(), played);
}

void SizeTest::anOpenMenuAndWhatIsTypedInItStay() {
  if (DesktopScale() != 1) QSKIP("a size of its own is drawn at the desktop's scale 1");
  Game g("100");
  g.Click("cmdStartGame");
  g.s().ForceDice(2, 4);
  g.Click("cmdRoll");
  g.WaitForRest();
  g.Key(Qt::Key_1);
  QVERIFY(g.Find("Posao_podloga")->isVisible());
  QTest::mouseClick(g.Find("Zastava(7)"), Qt::LeftButton);
  auto* buy = g.Find<QRadioButton>("Posao_op(1)");
  QTest::mouseClick(buy, Qt::LeftButton, {}, QPoint(6, buy->height() / 2));
  auto* amount = g.Find<QLineEdit>("Cifra");
  amount->setFocus();
  amount->selectAll();
  g.Key(Qt::Key_2);
  g.Key(Qt::Key_4);
  QCOMPARE(amount->text(), QStringLiteral("24"));
  const std::string before = g.s().Script();

  g.Key(Qt::Key_Plus, Qt::ControlModifier);
  g.ExpectDrawnAt(125);
  g.Key(Qt::Key_Plus, Qt::ControlModifier);
  g.ExpectDrawnAt(150);
  QVERIFY(g.Find("Posao_podloga")->isVisible());
  QCOMPARE(g.s().State().menuPlayer, 1);
  QVERIFY(buy->isChecked());
  QCOMPARE(amount->text(), QStringLiteral("24"));
  QCOMPARE(QApplication::focusWidget(), amount);
  QCOMPARE(g.s().Script(), before);
  g.Key(Qt::Key_5);
  QCOMPARE(amount->text(), QStringLiteral("245"));
  // No larger size fits 1080 pixels: refused, and nothing changes.
  g.Key(Qt::Key_Plus, Qt::ControlModifier);
  g.ExpectDrawnAt(150);
  QCOMPARE(g.settings.Read("ZembaronINT", "Settings", "Size"), std::optional<std::string>("150"));
}

// Painted at one ratio and drawn again at another, the board is the board painted at the other.
void SizeTest::theBoardDrawnAgainIsTheBoardDrawnAtThatSize() {
  std::vector<zi::SquareMarks> marks(zi::kSquareCount + 1);
  marks[7] = {true, 1, false};
  marks[9] = {true, 2, true};
  const auto paint = [&marks](zi::view::BoardSurface& board) {
    board.PaintBuildings(7, 3);  // before the ring, which paints over it
    board.PaintBoardStrips(zi::Language::English);
    board.PaintOwnershipMarkers(marks);
    board.PaintBuildings(9, 5);
    board.PaintBuildings(12, 2);
    board.PaintBoardStrips(zi::Language::Croatian);
    board.PaintBuildings(12, 1);
  };
  for (const qreal ratio : {1.5, 2.0, 1.0}) {
    zi::view::BoardSurface drawnAgain(QSize(682, 682), ratio == 1.0 ? 2.0 : 1.0);
    paint(drawnAgain);
    drawnAgain.Redraw(ratio);
    zi::view::BoardSurface fresh(QSize(682, 682), ratio);
    paint(fresh);
    QCOMPARE(drawnAgain.Surface().devicePixelRatio(), ratio);
    QVERIFY2(drawnAgain.Surface() == fresh.Surface(), qPrintable(QStringLiteral("at %1").arg(ratio)));
  }
}

QTEST_MAIN(SizeTest)
#include "size_test.moc"

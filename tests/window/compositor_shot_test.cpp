// The window as the compositor shows it, not as the program believes it drew it: a screenshot
// taken through Weston holds the whole board, uncovered, pixel for pixel as the window drew
// it, at the size it should have; minimised, the board leaves the screen. Run under
// under_weston.sh, which starts a Weston that lets its clients take screenshots.
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "shell/title_bar.h"
#include "window_game.h"

using window_test::Game;

namespace {

// The whole screen as the compositor composes it.
QImage CompositorShot() {
  QTemporaryDir folder(QDir::current().filePath(QStringLiteral("shot-XXXXXX")));
  QProcess shooter;
  shooter.setWorkingDirectory(folder.path());
  shooter.start(QStringLiteral("weston-screenshooter"), {});
  if (!shooter.waitForFinished(10000) || shooter.exitCode() != 0) {
    qWarning("weston-screenshooter: %s", shooter.readAllStandardError().constData());
    return {};
  }
  const QStringList shots = QDir(folder.path()).entryList({QStringLiteral("*.png")}, QDir::Files);
  if (shots.size() != 1) return {};
  return QImage(QDir(folder.path()).filePath(shots.constFirst())).convertToFormat(QImage::Format_RGB32);
}

// Where `window`, as the program drew it, shows whole on `screen`: the top-left corner of the
// place where every pixel matches. A window's own row of pixels finds the candidates.
std::optional<QPoint> WhereShownWhole(const QImage& screen, const QImage& window) {
  const int row = window.height() / 2;
  const auto* wanted = reinterpret_cast<const QRgb*>(window.constScanLine(row));
  for (int y = 0; y + window.height() <= screen.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(screen.constScanLine(y + row));
    for (int x = 0; x + window.width() <= screen.width(); ++x) {
      if (std::equal(wanted, wanted + window.width(), line + x) &&
          screen.copy(x, y, window.width(), window.height()) == window) {
        return QPoint(x, y);
      }
    }
  }
  return std::nullopt;
}

// Screenshots until one shows `drawn` whole, or none in 10 s: a new window fades in.
std::optional<QPoint> ShownWholeSoon(const QImage& drawn, QImage* last = nullptr) {
  QImage screen;
  for (int attempt = 0; attempt < 20; ++attempt) {
    screen = CompositorShot();
    if (const auto at = WhereShownWhole(screen, drawn)) return at;
    QTest::qWait(500);
  }
  if (last != nullptr) *last = screen;
  return std::nullopt;
}

}  // namespace

class CompositorShotTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void theBoardShowsWholeAndUncovered();
  void minimisedTheBoardLeavesTheScreen();
};

void CompositorShotTest::initTestCase() {
  if (QGuiApplication::platformName() != QLatin1String("wayland")) QSKIP("not a Wayland client");
  QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("weston-screenshooter")).isEmpty(),
           "weston-screenshooter is missing (the weston package)");
  // A blinking caret would make two pictures of the same moment differ.
  QApplication::setCursorFlashTime(0);
}

void CompositorShotTest::theBoardShowsWholeAndUncovered() {
  Game g;
  const QImage drawn = g.w->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const qreal scale = g.w->devicePixelRatioF();
  // 100 %: the board and its title bar, 686 pixels square, times the output's scale.
  QCOMPARE(g.w->size(), QSize(686, 686));
  QCOMPARE(drawn.size(), QSize(qRound(686 * scale), qRound(686 * scale)));
  QImage screen;
  const auto at = ShownWholeSoon(drawn, &screen);
  QVERIFY2(!screen.isNull() || at, "the compositor took no screenshot");
  if (!at) {
    screen.save(QStringLiteral("screen.png"));
    drawn.save(QStringLiteral("drawn.png"));
  }
  QVERIFY2(at.has_value(), "the window does not show whole and uncovered: see screen.png and drawn.png");
}

void CompositorShotTest::minimisedTheBoardLeavesTheScreen() {
  Game g;
  const QImage drawn = g.w->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QVERIFY(ShownWholeSoon(drawn).has_value());
  // The title bar's minimise knob, clicked.
  QWidget* knob = g.w->findChild<zi::shell::TitleBar*>()->MinimiseButton();
  QTest::mouseClick(g.w->windowHandle(), Qt::LeftButton, {}, knob->mapTo(g.w.get(), knob->rect().center()));
  QTest::qWait(500);
  const QImage screen = CompositorShot();
  QVERIFY(!screen.isNull());
  QVERIFY2(!WhereShownWhole(screen, drawn).has_value(), "the window still shows after its minimise knob");
}

QTEST_MAIN(CompositorShotTest)
#include "compositor_shot_test.moc"

// The window's small pieces looked at closely: the game menu's keycaps read and breathe, the
// players' name boxes hold their names in the middle, accents and all, and the help panel hides
// the panels it opens over up to their last pixel.
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "shell/key_menu.h"
#include "shell/main_window.h"
#include "view/geometry.h"
#include "view/player_panel.h"
#include "window_game.h"

using window_test::Game;
using zi::shell::KeyMenu;

namespace {

// The device rows and columns that hold letters' ink inside `area` (device pixels) of `shot`:
// pixels darker than `darker`, which the frames' and the caps' grey outlines never are.
QRect InkIn(const QImage& shot, const QRect& area, int darker = 0x60) {
  QRect ink;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (qGray(shot.pixel(x, y)) < darker) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

QRect Device(const QRect& logical, qreal dpr) {
  return QRect(QPoint(qRound(logical.left() * dpr), qRound(logical.top() * dpr)),
               QPoint(qRound((logical.right() + 1) * dpr) - 1, qRound((logical.bottom() + 1) * dpr) - 1));
}

}  // namespace

class ChromeTest : public QObject {
  Q_OBJECT
 private slots:
  void keycapsReadAndKeepTheirRoom_data();
  void keycapsReadAndKeepTheirRoom();
  void nameBoxesHoldTheirNamesInTheMiddle_data();
  void nameBoxesHoldTheirNamesInTheMiddle();
  void nothingShowsUnderTheHelpsEdges();
};

void ChromeTest::keycapsReadAndKeepTheirRoom_data() {
  QTest::addColumn<QString>("locale");
  QTest::newRow("English") << "English";
  QTest::newRow("Croatian") << "Croatian";
}

void ChromeTest::keycapsReadAndKeepTheirRoom() {
  QFETCH(QString, locale);
  Game g({}, locale.toStdString());
  g.Click("cmdStartGame");
  auto* menu = static_cast<KeyMenu*>(g.w->GameMenu());
  // The caps' words as large as the entries' own, their capitals and digits eight pixels high.
  const QFont font = KeyMenu::CapFont();
  QVERIFY(font.pixelSize() >= menu->font().pixelSize());
  QVERIFY(font.pixelSize() >= 11);
  QVERIFY(QFontMetrics(font).tightBoundingRect(QStringLiteral("Z")).height() >= 8);
  menu->popup(QPoint(0, 0));
  QVERIFY(QTest::qWaitForWindowExposed(menu));
  const QImage shot = menu->grab().toImage();
  const qreal dpr = shot.devicePixelRatio();
  int caps = 0;
  for (QAction* action : menu->actions()) {
    const QStringList keys = KeyMenu::Caps(action);
    const QList<QRect> rects = menu->CapRects(action);
    QCOMPARE(rects.size(), keys.size());
    const QRect row = menu->actionGeometry(action);
    const QString words = action->text().section('\t', 0, 0);
    const int wordsEnd = row.left() + 12 + menu->fontMetrics().horizontalAdvance(words);
    for (qsizetype i = 0; i < rects.size(); ++i) {
      ++caps;
      const QRect& cap = rects[i];
      const QString what = QStringLiteral("%1 on %2").arg(keys[i], words);
      // The cap and its foot a pixel below stay inside the row, clear of the entry's words.
      QVERIFY2(row.contains(cap.adjusted(0, 0, 0, 1)), qPrintable(what));
      QVERIFY2(cap.left() > wordsEnd + 6, qPrintable(what));
      const QRect ink = KeyMenu::CapInk(cap, keys[i]);
      if (keys[i].front().isUpper() || keys[i].front().isDigit()) {
        QVERIFY2(KeyMenu::CapInk(cap, keys[i].left(1)).height() >= 8, qPrintable(what));
      }
      // Inside the one-pixel outline: three clear pixels above and below the words, four beside.
      QVERIFY2(ink.top() - cap.top() - 1 >= 3, qPrintable(what));
      QVERIFY2(cap.bottom() - 1 - ink.bottom() >= 3, qPrintable(what));
      QVERIFY2(ink.left() - cap.left() - 1 >= 4, qPrintable(what));
      QVERIFY2(cap.right() - 1 - ink.right() >= 4, qPrintable(what));
      // And so it is painted: the words' ink, greyed or not, keeps to its place on the cap.
      const QRect painted = InkIn(shot, Device(cap.adjusted(1, 1, -1, -1), dpr), 0x78);
      QVERIFY2(!painted.isEmpty(), qPrintable(what));
      QVERIFY2(Device(ink.adjusted(-1, -1, 1, 1), dpr).contains(painted), qPrintable(what));
    }
  }
  QVERIFY(caps >= 10);
  menu->hide();
}

void ChromeTest::nameBoxesHoldTheirNamesInTheMiddle_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("centred");  // the accented capitals are what the box centres
  QTest::newRow("carons") << QStringLiteral("ŠČ") << true;
  QTest::newRow("every accent") << QStringLiteral("ŽĆĐŠČ") << true;
  QTest::newRow("a name") << QStringLiteral("Šimić") << true;
  QTest::newRow("descenders") << QStringLiteral("Jagoda") << false;
  QTest::newRow("plain") << QStringLiteral("Player 1") << false;
}

void ChromeTest::nameBoxesHoldTheirNamesInTheMiddle() {
  QFETCH(QString, name);
  QFETCH(bool, centred);
  Game g({}, "Croatian");
  auto* box = g.w->findChild<QLineEdit*>("Ime_ID(1)");
  QVERIFY(box != nullptr && box->isVisible());
  box->setFocus();
  box->selectAll();
  // Typed as a player types it, letters beyond Latin-1 and all.
  for (const QChar letter : name) QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(letter), {});
  QCOMPARE(box->text(), name);
  QCOMPARE(QString::fromStdString(g.s().Ui().Ime_ID[1].text), name);
  box->clearFocus();  // no cursor among the letters
  const QImage shot = box->grab().toImage();
  const qreal dpr = shot.devicePixelRatio();
  // The frame's grey never counts as ink.
  const QRect ink = InkIn(shot, QRect(0, 0, shot.width() / 2, shot.height()));
  QVERIFY(!ink.isEmpty());
  const int above = ink.top();
  const int below = shot.height() - 1 - ink.bottom();
  const QString where = QStringLiteral("%1 rows above, %2 below").arg(above).arg(below);
  // Whole accents and descenders, a clear pixel between them and the frame: two rows of frame
  // above, one below.
  QVERIFY2(above >= qRound(3 * dpr) && below >= qRound(2 * dpr), qPrintable(where));
  // Centred within a pixel.
  if (centred) QVERIFY2(std::abs(above - below) <= qRound(2 * dpr), qPrintable(where));
}

void ChromeTest::nothingShowsUnderTheHelpsEdges() {
  Game g;
  g.Click("cmdStartGame");
  g.Roll(2, 4);
  // The player's menu and a country's information open, then the help over both.
  QTest::mouseClick(g.w->findChild<zi::view::PlayerPanel*>("Picture1(1)")->PictureButton(), Qt::LeftButton);
  g.s().Apply(zi::act::ClickFlag{7});
  g.w->SyncWithRules();
  QWidget* board = g.w->findChild<QWidget*>("Podloga");
  QWidget* help = g.w->findChild<QWidget*>("picHelp");
  QWidget* menu = g.w->findChild<QWidget*>("Posao_podloga");
  QWidget* info = g.w->findChild<QWidget*>("Info_terena");
  QVERIFY(menu->isVisible() && info->isVisible());
  g.Click("cmdHelp");
  QVERIFY(help->isVisible());
  const QImage shot = g.w->grab().toImage();
  const qreal dpr = shot.devicePixelRatio();
  const QColor fill = help->palette().color(QPalette::Window);
  const QPoint origin = board->mapTo(g.w.get(), QPoint(0, 0));
  const QRect helpRect = help->geometry();
  // Along the help's last row and column and a little beyond them, wherever a panel under the
  // help lies: the help's colour only.
  const QRect edges[] = {QRect(helpRect.left(), helpRect.bottom(), helpRect.width() + 2, 3),
                         QRect(helpRect.right(), helpRect.top(), 3, helpRect.height() + 2)};
  int looked = 0;
  for (const QWidget* panel : {info, menu}) {
    for (const QRect& edge : edges) {
      const QRect area = Device(edge.intersected(panel->geometry()).translated(origin), dpr);
      for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
          ++looked;
          QVERIFY2(shot.pixelColor(x, y) == fill, qPrintable(QStringLiteral("%1 at %2,%3 over %4")
                                                                 .arg(shot.pixelColor(x, y).name())
                                                                 .arg(x)
                                                                 .arg(y)
                                                                 .arg(panel->objectName())));
        }
      }
    }
  }
  QVERIFY(looked > 400 * dpr);
  // The help still takes its own place, and closing it leaves nothing of it behind.
  QCOMPARE(help->geometry(), zi::view::FromTwips(QRect(90, 4675, 7995, 3400)));
  g.Click("zatvok");
  const QImage closed = g.w->grab().toImage();
  const QRect infoEdge = Device(QRect(info->geometry().bottomLeft(), QSize(info->width(), 1)).translated(origin), dpr);
  QVERIFY(closed.pixelColor(infoEdge.center()) != fill);
}

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  zi::view::LoadGameFonts();
  ChromeTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "chrome_test.moc"

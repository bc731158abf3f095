// A player's panel: its defaults, its texts, its rounded box and its clicks.
#include <QLabel>
#include <QPainterPath>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <vector>

#include "contrast.h"
#include "panel_test.h"
#include "view/player_panel.h"

using zi::view::PlayerPanel;

namespace {

// A panel of the board's size with a name and a capital, shown on a parent of its own.
struct ShownPanel {
  QWidget parent;
  PlayerPanel panel{&parent};
  ShownPanel(const char* name, const char* capital) {
    parent.resize(300, 200);
    panel.setGeometry(10, 10, 112, 67);
    panel.SetImee(name);
    panel.SetKapital(capital);
    parent.show();
  }
};

}  // namespace

void PanelTest::freshDefaults() {
  QWidget parent;
  PlayerPanel fresh(&parent);
  QCOMPARE(fresh.Imee(), QString("Label1"));
  QCOMPARE(fresh.Kapital(), QString("Label2"));
  QCOMPARE(fresh.Jaile(), QString("# 3"));
  QVERIFY(!fresh.PanelEnabled());
  QCOMPARE(fresh.PanelFont(), parent.font());
}

void PanelTest::textsLandOnTheirParts() {
  QWidget parent;
  PlayerPanel panel(&parent);
  panel.SetImee(" Ana");
  panel.SetKapital(" 3000");
  panel.SetJaile("# 2");
  panel.SetT1("Player's menu");
  panel.SetT2("Total capital");
  panel.SetT3("In jail");
  auto* name = panel.findChild<QLabel*>("Ime");
  auto* capital = panel.findChild<QLabel*>("kapital_l");
  auto* jail = panel.findChild<QLabel*>("jail");
  QVERIFY(name && capital && jail);
  QCOMPARE(name->text(), QString(" Ana"));
  QCOMPARE(capital->text(), QString(" 3000"));
  QCOMPARE(jail->text(), QString("# 2"));
  // The picture's tip is also its name for screen readers.
  QCOMPARE(panel.PictureButton()->toolTip(), QString("Player's menu"));
  QCOMPARE(panel.PictureButton()->accessibleName(), QString("Player's menu"));
  QCOMPARE(capital->toolTip(), QString("Total capital"));
  QCOMPARE(jail->toolTip(), QString("In jail"));
  QCOMPARE(panel.T1(), QString("Player's menu"));
  QCOMPARE(panel.T2(), QString("Total capital"));
  QCOMPARE(panel.T3(), QString("In jail"));
}

void PanelTest::backColourShowsAtOnceAndTheBoxFillsThePanel() {
  QWidget parent;
  parent.resize(300, 200);
  PlayerPanel panel(&parent);
  panel.setGeometry(10, 10, 112, 67);
  parent.show();
  QVERIFY(QTest::qWaitForWindowExposed(&parent));
  panel.SetBackColor(QColor(255, 255, 192));
  QImage shot = panel.grab().toImage();
  const qreal dpr = shot.devicePixelRatio();
  QCOMPARE(shot.pixelColor(qRound(60 * dpr), qRound(62 * dpr)), QColor(255, 255, 192));
  // The font changes nothing that shows.
  panel.SetPanelFont(QFont("Serif", 30));
  QCOMPARE(panel.grab().toImage(), shot);
  // After a resize the box covers the whole panel again.
  panel.resize(200, 120);
  shot = panel.grab().toImage();
  QCOMPARE(shot.pixelColor(qRound(190 * dpr), qRound(110 * dpr)), QColor(255, 255, 192));
}

void PanelTest::aDisabledPanelIgnoresClicks() {
  QWidget parent;
  PlayerPanel panel(&parent);
  panel.setGeometry(0, 0, 112, 67);
  parent.show();
  QSignalSpy clicks(&panel, &PlayerPanel::Click);
  QTest::mouseClick(panel.PictureButton(), Qt::LeftButton);
  QCOMPARE(clicks.size(), 0);
  panel.SetPanelEnabled(true);
  QTest::mouseClick(panel.PictureButton(), Qt::LeftButton);
  QCOMPARE(clicks.size(), 1);
  // A click beside the picture raises nothing.
  QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(80, 50));
  QCOMPARE(clicks.size(), 1);
}

using window_test::Contrast;

void PanelTest::theDebtTagKeepsClearOfTheTurnsRing_data() {
  QTest::addColumn<QString>("badge");
  QTest::addColumn<std::vector<int>>("creditors");
  QTest::newRow("to a player") << QString::fromUtf8("\u22128") << std::vector<int>{1};
  QTest::newRow("to the bank and two players") << QString::fromUtf8("\u22122130") << std::vector<int>{0, 1, 3};
}

void PanelTest::theDebtTagKeepsClearOfTheTurnsRing() {
  QFETCH(QString, badge);
  QFETCH(std::vector<int>, creditors);
  ShownPanel shown(" Bo", " 30");
  PlayerPanel& panel = shown.panel;
  QVERIFY(QTest::qWaitForWindowExposed(&shown.parent));
  zi::view::PanelMarks marks;
  marks.onTurn = true;
  marks.badge = badge;
  marks.creditors = creditors;
  panel.SetMarks(marks);
  const QRect tag = panel.TagRect();
  QVERIFY(!tag.isEmpty());
  // The ring is 3 px wide along the panel's rounded edge; inside it, 4 px free all round the tag.
  QPainterPath inside;
  inside.addRoundedRect(QRectF(panel.rect()).adjusted(3, 3, -3, -3), 6.5, 6.5);
  // Both are convex, so a disc of 4 px round each of the tag's corners inside the ring will do.
  const QRectF box(tag);
  for (const QPointF& corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
    for (int step = 0; step < 32; ++step) {
      const double angle = step * M_PI / 16;
      const QPointF reach = corner + 4 * QPointF(std::cos(angle), std::sin(angle));
      QVERIFY2(inside.contains(reach), qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6, at %7,%8")
                                                      .arg(tag.x()).arg(tag.y()).arg(tag.width()).arg(tag.height())
                                                      .arg(panel.width()).arg(panel.height()).arg(reach.x()).arg(reach.y())));
    }
  }
}

void PanelTest::aBankruptsFadedWordsStillRead() {
  ShownPanel shown(" Cy", " 0");
  PlayerPanel& panel = shown.panel;
  QVERIFY(QTest::qWaitForWindowExposed(&shown.parent));
  const QColor ink = panel.findChild<QLabel*>("Ime")->palette().color(QPalette::WindowText);
  zi::view::PanelMarks marks;
  marks.bankrupt = true;
  marks.badge = "Bankrupt";
  panel.SetMarks(marks);
  // The ground is read off the panel itself, between the hatching's lines.
  const QImage shot = panel.grab().toImage();
  const qreal dpr = shot.devicePixelRatio();
  QColor ground;
  for (int x = 40; x < 90 && !ground.isValid(); ++x) {
    const QColor c = shot.pixelColor(QPoint(x, panel.height() - 5) * dpr);
    if (c.lightness() > 0xC8) ground = c;
  }
  QVERIFY(ground.isValid());
  for (const char* label : {"Ime", "kapital_l"}) {
    const QColor faded = panel.findChild<QLabel*>(label)->palette().color(QPalette::WindowText);
    QVERIFY2(Contrast(faded, ground) >= 4.5, qPrintable(QStringLiteral("%1: %2 on %3, %4 : 1").arg(label, faded.name(), ground.name()).arg(Contrast(faded, ground))));
    QVERIFY2(faded.lightness() > ink.lightness() + 20, label);  // still plainly faded
  }
}

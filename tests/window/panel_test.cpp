// A player's panel: its defaults, its texts, its rounded box and its clicks.
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "panel_test.h"
#include "view/player_panel.h"

using zi::view::PlayerPanel;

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

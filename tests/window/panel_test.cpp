// A player's panel: its defaults, its stored layout and its rounded box.
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "panel_test.h"
#include "view/player_panel.h"

using zi::view::PlayerPanel;

void PanelTest::freshAndLoadedDefaults() {
  QWidget parent;
  PlayerPanel fresh(&parent);
  QCOMPARE(fresh.Imee(), QString("Label1"));
  QCOMPARE(fresh.Kapital(), QString("Label2"));
  QCOMPARE(fresh.Jaile(), QString("# 3"));
  QVERIFY(!fresh.PanelEnabled());
  QCOMPARE(fresh.BackStyle(), 0);
  // Loaded from a stored layout that lacks the texts, the jail counter reads "#".
  PlayerPanel loaded(&parent);
  loaded.ReadProperties({}, parent.font());
  QCOMPARE(loaded.Imee(), QString("Label1"));
  QCOMPARE(loaded.Kapital(), QString("Label2"));
  QCOMPARE(loaded.Jaile(), QString("#"));
  QCOMPARE(loaded.PanelFont(), parent.font());
  QCOMPARE(loaded.ForeColor(), QColor(Qt::black));
}

void PanelTest::propertiesRoundTripThroughTheStoredLayout() {
  QWidget parent;
  PlayerPanel panel(&parent);
  panel.SetBackColor(QColor(0xC0, 0xFF, 0xC0));
  panel.SetImee(" Ana");
  panel.SetKapital(" 3000");
  panel.SetJaile("# 2");
  panel.SetT1("Player's menu");
  panel.SetT2("Total capital");
  panel.SetT3("In jail");
  panel.SetBorderStyle(1);
  QVariantMap stored;
  panel.WriteProperties(stored);
  QCOMPARE(stored.keys().size(), 13);
  PlayerPanel copy(&parent);
  copy.ReadProperties(stored, parent.font());
  QCOMPARE(copy.BackColor(), QColor(0xC0, 0xFF, 0xC0));
  QCOMPARE(copy.Imee(), QString(" Ana"));
  QCOMPARE(copy.Kapital(), QString(" 3000"));
  QCOMPARE(copy.Jaile(), QString("# 2"));
  QCOMPARE(copy.T1(), QString("Player's menu"));
  QCOMPARE(copy.PictureButton()->toolTip(), QString("Player's menu"));
  QCOMPARE(copy.T3(), QString("In jail"));
  QCOMPARE(copy.BorderStyle(), 1);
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
  // Font and fore colour change nothing that shows.
  panel.SetForeColor(Qt::red);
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

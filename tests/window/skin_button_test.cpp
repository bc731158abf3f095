// The skinned push button: its tiles, its pressed face, its click and its see-through corners.
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "shell/skin_button.h"
#include "skin_button_test.h"

using zi::shell::SkinButton;

namespace {

// The button on a plain green parent, so that anything of the skin's key colour would show.
struct OnGreen {
  QWidget parent;
  // Owned by the parent through Qt's parent-child tie, so it is deleted with the struct.
  SkinButton* button;
  // The height of 30 asked for below is not what the button keeps: the tiles check expects 24. The
  // parent is shown and waited on so that grabs and mouse events reach an exposed window.
  explicit OnGreen(int width) {
    parent.resize(200, 40);
    parent.setAutoFillBackground(true);
    QPalette green = parent.palette();
    green.setColor(QPalette::Window, QColor(0, 160, 0));
    parent.setPalette(green);
    button = new SkinButton(&parent);
    button->setGeometry(10, 8, width, 30);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
  }
};

}  // namespace

// In these rows the middle-tile count is the width divided by 15, rounded to the nearest whole
// (112 gives 7.47, so 7; 113 gives 7.53, so 8). The right end always sits at the width less 16,
// its own width: 129 puts it at 113.
void SkinButtonTest::tiles_data() {
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("tiles");
  QTest::addColumn<int>("rightEnd");
  QTest::newRow("129 px") << 129 << 9 << 113;
  QTest::newRow("45 px") << 45 << 3 << 29;
  QTest::newRow("112 px") << 112 << 7 << 96;
  QTest::newRow("113 px") << 113 << 8 << 97;
}

void SkinButtonTest::tiles() {
  QFETCH(int, width);
  QFETCH(int, tiles);
  QFETCH(int, rightEnd);
  OnGreen g(width);
  // One copy for the left end, one for each middle tile, one for the right end, hence tiles + 2.
  const auto& copies = g.button->LastCopies();
  QCOMPARE(copies.size(), tiles + 2);
  QCOMPARE(copies.front().x, 0);
  QCOMPARE(copies.front().column, 0);
  // Middle tiles start at x 15 and step by 15, all taken from column 15; with 129 px the ninth
  // lands at 135, past the right end at 113.
  for (int i = 1; i <= tiles; ++i) {
    QCOMPARE(copies[i].x, 15 * i);
    QCOMPARE(copies[i].column, 15);
  }
  QCOMPARE(copies.back().x, rightEnd);
  QCOMPARE(copies.back().column, 55);
  QCOMPARE(copies.back().width, 16);
  // The fixed height of 24 overrides the 30 that OnGreen set.
  QCOMPARE(g.button->height(), 24);  // whatever height it was given
}

void SkinButtonTest::pressedFaceAndClickReleasedAnywhere() {
  OnGreen g(129);
  QSignalSpy clicks(g.button, &SkinButton::Click);
  QTest::mousePress(g.button, Qt::LeftButton, {}, QPoint(60, 12));
  QVERIFY(g.button->ShowsPressedFace());
  // Pressed, the face is taken from other source columns (72, 83, 128 against 0, 15, 55), and the
  // caption drops by one pixel, from 4 to 5.
  QCOMPARE(g.button->LastCopies().front().column, 72);
  QCOMPARE(g.button->LastCopies()[1].column, 83);
  QCOMPARE(g.button->LastCopies().back().column, 128);
  QCOMPARE(g.button->CaptionLabel()->y(), 5);
  // Released far off the button: the click still counts.
  QTest::mouseRelease(g.button, Qt::LeftButton, {}, QPoint(400, 300));
  QCOMPARE(clicks.size(), 1);
  QVERIFY(!g.button->ShowsPressedFace());
  QCOMPARE(g.button->CaptionLabel()->y(), 4);
}

void SkinButtonTest::rightButtonDoesNothing() {
  OnGreen g(129);
  QSignalSpy clicks(g.button, &SkinButton::Click);
  QTest::mousePress(g.button, Qt::RightButton, {}, QPoint(60, 12));
  QVERIFY(!g.button->ShowsPressedFace());
  QTest::mouseRelease(g.button, Qt::RightButton, {}, QPoint(60, 12));
  QCOMPARE(clicks.size(), 0);
}

void SkinButtonTest::pressOnTheCaptionIsAPressOnTheFace() {
  OnGreen g(129);
  g.button->SetCaption("Roll the dices");
  QSignalSpy clicks(g.button, &SkinButton::Click);
  // The caption label's centre in the button's coordinates, so the press lands where the label
  // covers the face.
  const QPoint onCaption = g.button->CaptionLabel()->geometry().center();
  QTest::mouseClick(g.button, Qt::LeftButton, {}, onCaption);
  QCOMPARE(clicks.size(), 1);
}

void SkinButtonTest::disabledDuringItsOwnClick() {
  OnGreen g(129);
  bool disabledInside = false;
  bool greyedInside = false;
  QObject::connect(g.button, &SkinButton::Click, [&] {
    // Inside its own Click handler the button is disabled both as a widget and as a skin, and its
    // caption is greyed; the checks after the click show that both come back once the handler
    // returns.
    disabledInside = !g.button->isEnabled() && !g.button->SkinEnabled();
    greyedInside = !g.button->CaptionLabel()->isEnabled();
  });
  QTest::mouseClick(g.button, Qt::LeftButton, {}, QPoint(60, 12));
  QVERIFY(disabledInside);
  QVERIFY(greyedInside);
  QVERIFY(g.button->isEnabled());
  QVERIFY(g.button->CaptionLabel()->isEnabled());
  QVERIFY(!g.button->ShowsPressedFace());
}

void SkinButtonTest::aDisabledButtonTakesNoClick() {
  OnGreen g(129);
  // Only the skin's own enable flag is turned off here, and that alone is enough to refuse the
  // click.
  g.button->SetSkinEnabled(false);
  QSignalSpy clicks(g.button, &SkinButton::Click);
  QTest::mouseClick(g.button, Qt::LeftButton, {}, QPoint(60, 12));
  QCOMPARE(clicks.size(), 0);
}

void SkinButtonTest::captionShowsAtOnceWithoutRedrawingTheFace() {
  OnGreen g(129);
  const QImage before = g.button->Face();
  g.button->SetCaption("Next");
  QCOMPARE(g.button->CaptionLabel()->text(), QString("Next"));
  // A value comparison: the new caption leaves the face image unchanged.
  QCOMPARE(g.button->Face(), before);
}

// Enabled again by every sync with the rules, the button keeps the face it has; pressed,
// released or resized it gets the face of its new state.
void SkinButtonTest::theFaceIsDrawnAgainOnlyWhenItChanges() {
  OnGreen g(129);
  const QImage normal = g.button->Face();
  g.button->SetSkinEnabled(true);
  g.button->SetSkinEnabled(true);
  // An equal cache key means the very same image, not a copy redrawn to match.
  QCOMPARE(g.button->Face().cacheKey(), normal.cacheKey());
  QTest::mousePress(g.button, Qt::LeftButton);
  QVERIFY(g.button->ShowsPressedFace());
  QVERIFY(g.button->Face() != normal);
  QTest::mouseRelease(g.button, Qt::LeftButton);
  QVERIFY(!g.button->ShowsPressedFace());
  // Compared by value only: after release the face matches the normal one again, whether or not it
  // was redrawn.
  QCOMPARE(g.button->Face(), normal);
  g.button->resize(159, g.button->height());
  // The face is sized in device pixels, so at a ratio of 1.25 a width of 159 gives 199.
  QCOMPARE(g.button->Face().width(), qRound(159 * g.button->devicePixelRatioF()));
  g.button->resize(129, g.button->height());
  QCOMPARE(g.button->Face(), normal);
}

void SkinButtonTest::whatItsClickHandlerDecidesStands_data() {
  // The SetSkinEnabled calls the handler makes, in order; an empty list leaves the button to
  // enable itself again.
  QTest::addColumn<QList<bool>>("setsInHandler");
  QTest::addColumn<bool>("enabledAfter");
  QTest::newRow("left alone: enabled again") << QList<bool>{} << true;
  QTest::newRow("disabled by its handler") << QList<bool>{false} << false;
  QTest::newRow("enabled by its handler") << QList<bool>{true} << true;
  QTest::newRow("the handler's last word counts") << QList<bool>{true, false} << false;
}

void SkinButtonTest::whatItsClickHandlerDecidesStands() {
  QFETCH(QList<bool>, setsInHandler);
  QFETCH(bool, enabledAfter);
  OnGreen g(129);
  int clicks = 0;
  QObject::connect(g.button, &SkinButton::Click, [&] {
    ++clicks;
    for (bool enabled : setsInHandler) g.button->SetSkinEnabled(enabled);
  });
  QTest::mouseClick(g.button, Qt::LeftButton, {}, QPoint(60, 12));
  QCOMPARE(clicks, 1);
  QCOMPARE(g.button->SkinEnabled(), enabledAfter);
  QCOMPARE(g.button->isEnabled(), enabledAfter);
  QCOMPARE(g.button->CaptionLabel()->isEnabled(), enabledAfter);
  QVERIFY(!g.button->ShowsPressedFace());
  // A button its handler disabled takes no further click.
  QTest::mouseClick(g.button, Qt::LeftButton, {}, QPoint(60, 12));
  // The second click reaches the handler only when the button ended up enabled.
  QCOMPARE(clicks, enabledAfter ? 2 : 1);
}

void SkinButtonTest::noKeyColourReachesTheScreen() {
  for (int width : {129, 45, 57, 73}) {
    OnGreen g(width);
    for (bool pressed : {false, true}) {
      if (pressed) QTest::mousePress(g.button, Qt::LeftButton, {}, QPoint(20, 12));
      // Converted to RGB32 so that pixelColor compares exact opaque colours against the parent's
      // green.
      const QImage shot = g.parent.grab().toImage().convertToFormat(QImage::Format_RGB32);
      QCOMPARE(shot.devicePixelRatio(), g.parent.devicePixelRatioF());
      int magenta = 0;
      int green = 0;
      for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
          const QColor c = shot.pixelColor(x, y);
          // Any strongly red-and-blue, low-green pixel counts as the skin's key colour showing
          // through; each bool adds 0 or 1.
          magenta += c.red() > 200 && c.blue() > 200 && c.green() < 60;
          green += c == QColor(0, 160, 0);
        }
      }
      QCOMPARE(magenta, 0);
      // The rounded ends let the parent show through right beside the pill.
      const qreal dpr = shot.devicePixelRatio();
      // The button's top-left corner, at (10, 8) in the parent, scaled to device pixels.
      QCOMPARE(shot.pixelColor(qRound(10 * dpr), qRound(8 * dpr)), QColor(0, 160, 0));
      QVERIFY(green > 0);
      // Released at the same point, so the next width starts unpressed.
      if (pressed) QTest::mouseRelease(g.button, Qt::LeftButton, {}, QPoint(20, 12));
    }
  }
}

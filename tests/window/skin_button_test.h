/*
 * Declares a Qt Test class; Qt Test runs each private slot below as one test, first calling a
 * same-named _data slot, where there is one, to supply its rows.
 */
#pragma once
#include <QObject>

class SkinButtonTest : public QObject {
  Q_OBJECT
 private slots:
  void tiles_data();
  void tiles();
  void pressedFaceAndClickReleasedAnywhere();
  void rightButtonDoesNothing();
  void pressOnTheCaptionIsAPressOnTheFace();
  void disabledDuringItsOwnClick();
  void aDisabledButtonTakesNoClick();
  void captionShowsAtOnceWithoutRedrawingTheFace();
  void theFaceIsDrawnAgainOnlyWhenItChanges();
  void whatItsClickHandlerDecidesStands_data();
  void whatItsClickHandlerDecidesStands();
  void noKeyColourReachesTheScreen();
};

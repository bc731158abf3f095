/*
 * Declares the private slots that Qt Test runs in declaration order, each a check of the board
 * ring's drawing: names, pictures, emblems and flags clear of token places and frames, stripes,
 * colours and the layout of names. Each slot ending in _data supplies rows to the slot of the same
 * name.
 */
#pragma once
#include <QObject>

class RingTest : public QObject {
  Q_OBJECT
 private slots:
  void namesStayClearOfEveryTokenPlace_data();
  void namesStayClearOfEveryTokenPlace();
  void picturesStayClearOfEveryTokenPlace();
  void theCardEmblemsStayClearToo();
  void noFlagPixelOutsideItsFrame();
  void flagsStandClearOfTheInnerLine();
  void flagsInTheirOwnProportions();
  void stripesOnWholePixels_data();
  void stripesOnWholePixels();
  void groupColoursApartInEveryVisionAndReadable();
  void croatianNamesLeaveNoTrace_data();
  void croatianNamesLeaveNoTrace();
  void namesOfARowShareOneBaseline();
  void lettersOfAWordStayTogether_data();
  void lettersOfAWordStayTogether();
  void namesOfTwoWordsBreakBeforeTheySqueeze();
  void framedPicturesStayInsideTheirFrames_data();
  void framedPicturesStayInsideTheirFrames();
};

/*
 * Declares the Qt Test slots for the board window's checks. Qt Test runs each `_data` slot first
 * and feeds its rows to the slot of the same name without the suffix.
 */
#pragma once
#include <QObject>

class BoardTest : public QObject {
  Q_OBJECT
 private slots:
  void cellAndStripPlaces();
  void countryBandsWithoutTheNames();
  void ownerAndMortgageCellsFollowTheBoard();
  void theSquareOnOfferShowsTheBanksCell();
  void aHotelSoldDownToNothing();
  void croatianOverlaysCoverOnlyTheNamesThatDiffer();
  void noKeyColourInTheWholeWindow_data();
  void noKeyColourInTheWholeWindow();
  void infoPanels();
};

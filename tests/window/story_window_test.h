/*
 * Declares the story window tests as private slots of a QObject, which Qt Test runs one after
 * another in the order they are declared here. A slot ending in _data fills the table of rows for
 * the slot of the same name without that ending, and the test then runs once for each row. The
 * suite's main in window_test.cpp runs this class with the others.
 */
#pragma once
#include <QObject>

class StoryWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void theLogFollowsEveryActionFrameUndoAndRedo();
  void aWalkIsToldWhileTheTokenWalks();
  void theLogIsBuiltAnewForAResumedOrOpenedGameNewGameAndTheLanguage();
  void ctrlLOpensAndClosesTheLogAndTheSettingsRememberIt();
  void theLogReopensOnTheTabItWasLeftOn();
  void theLogIsAPanelOfTheOneWindowThatGrowsToHoldIt();
  void ctrlLClosesTheLogFromInsideItAndOpensItFromTheBoard();
  void theChartFillsItsPagesHeight();
  void theLogSetsTheAmountInBoldWhereItIsThePoint();
  void theBoldAmountIsTheOneTheEventTells_data();
  void theBoldAmountIsTheOneTheEventTells();
  void aWalksFramesTouchTheLogOnlyWhenTheyTellSomething();
  void aClosedLogIsRightWhenItOpensAndBuiltOnlyWhenTold();
  void theCapitalsLineKeepsEachNameWithItsAmount_data();
  void theCapitalsLineKeepsEachNameWithItsAmount();
  void aLinesHeightFollowsWhateverDecidesIt_data();
  void aLinesHeightFollowsWhateverDecidesIt();
  void linesThatDifferInTheirNumbersAreMeasuredAsTheyAreSet();
  void theLogsPlaceKeepsTheBoardWholeOnEveryScreen_data();
  void theLogsPlaceKeepsTheBoardWholeOnEveryScreen();
  void theChartHasALinePerPlayerThatFollowsTheGame();
  void theChartsTicksAreRoundAndItsEndMarksStayApartJoinedToTheirLines_data();
  /* Qt Test matches a _data slot to its test by name, not by place, so this test runs once,
     without rows, even though it stands between that table and the test it feeds. */
  void aShortGameAfterALongOneMakesNoStormOfTicks();
  void theChartsTicksAreRoundAndItsEndMarksStayApartJoinedToTheirLines();
  void theStandingsCardLaysOutEveryPlayerLegibly_data();
  void theStandingsCardLaysOutEveryPlayerLegibly();
  void theStandingsCardShowsTheEndAndGoesWithNewGameAndUndo_data();
  void theStandingsCardShowsTheEndAndGoesWithNewGameAndUndo();
  void anOpenedGameBringsItsOwnStandingsCard();
};

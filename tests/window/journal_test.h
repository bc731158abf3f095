/*
 * Declares the journal tests as private slots of a QObject, which QTest runs one after another in
 * the order they are declared here, each in a fresh window it builds for itself.
 */
#pragma once
#include <QObject>

class JournalTest : public QObject {
  Q_OBJECT
 private slots:
  void aGameComesBackAsItWas();
  void aGameKilledInTheMiddleOfAWalkComesBackWithTheWalkFinished();
  /* QTest calls each slot ending in _data first and runs its test once for every row the slot
     adds. */
  void whatIsNotResumed_data();
  void whatIsNotResumed();
  void undoAndRedoKeys();
  void oneUndoTakesBackAPurchaseMadeThroughTheMenu();
  void theOneClickPurchaseIsTheMenusPathAndOneUndoStep();
  void buildingAgainTakesOneClick();
  void theJournalOnTheDiskFollowsNewGameAndUndo();
  void undoAfterANewStartReachesTheGameBefore();
  void aBadFileLeavesTheGameUntouched_data();
  void aBadFileLeavesTheGameUntouched();
  void aRefusedLineIsToldInTheGamesLanguage();
  void aSavedCopyOpensAgain();
  void aSecondWindowPlaysWithoutResume();
  void theStateFolderFollowsTheXdgRules_data();
  void theStateFolderFollowsTheXdgRules();
  void aStateFolderThatCannotBeUsedNeverStopsTheGame_data();
  void aStateFolderThatCannotBeUsedNeverStopsTheGame();
  void theGameMenu();
  void theMimeTypeValidates();
};

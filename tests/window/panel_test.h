/*
 * Qt Test runs these private slots as the panel's tests, each debt-tag row coming from its _data
 * slot.
 */
#pragma once
#include <QObject>

class PanelTest : public QObject {
  Q_OBJECT
 private slots:
  void freshDefaults();
  void textsLandOnTheirParts();
  void backColourShowsAtOnceAndTheBoxFillsThePanel();
  void aDisabledPanelIgnoresClicks();
  void theDebtTagKeepsClearOfTheTurnsRing_data();
  void theDebtTagKeepsClearOfTheTurnsRing();
  void aBankruptsFadedWordsStillRead();
};

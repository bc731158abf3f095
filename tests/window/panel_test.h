#pragma once
#include <QObject>

class PanelTest : public QObject {
  Q_OBJECT
 private slots:
  void freshAndLoadedDefaults();
  void propertiesRoundTripThroughTheStoredLayout();
  void backColourShowsAtOnceAndTheBoxFillsThePanel();
  void aDisabledPanelIgnoresClicks();
};

#pragma once
// The names and descriptions screen readers read out. The first one given to a widget makes Qt
// connect to the session's message bus for the screen readers' bridge, and wait for the bus:
// where there is none that wait is a tenth of the start-up. The game holds its controls' texts
// back until its first frame is on the screen, then gives them all at once.
#include <QString>

class QWidget;

namespace zi::view {

void SetAccessibleName(QWidget* widget, const QString& name);
void SetAccessibleDescription(QWidget* widget, const QString& description);

// From now on, texts given are kept until ReleaseScreenReaderTexts().
void HoldScreenReaderTexts();
// Gives every kept text to its widget, if it still exists, and gives later texts at once.
void ReleaseScreenReaderTexts();
// Whether texts are being held.
bool ScreenReaderTextsHeld();
// Releases them once `window` has painted its first frame, or a second from now should it not.
void ReleaseScreenReaderTextsAfterFirstFrame(QWidget& window);

}  // namespace zi::view

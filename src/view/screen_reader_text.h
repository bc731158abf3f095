#pragma once
// The names and descriptions screen readers read out. The first one given to a widget makes Qt
// connect to the session's message bus for the screen readers' bridge, and wait for the bus:
// where there is none that wait is a tenth of the start-up. Where the platform's start-up says
// so (platform/process_start.h), the game holds its controls' texts back until its first frame
// is on the screen, then gives them all at once.
#include <QPointer>
#include <QString>
#include <vector>

class QWidget;

namespace zi::view {

void SetAccessibleName(QWidget* widget, const QString& name);
void SetAccessibleDescription(QWidget* widget, const QString& description);

// While one is in force, the texts given are kept, each widget's last, instead of given. One at
// a time, and only on the window's own thread, so no lock.
class ScreenReaderTextHold {
 public:
  ScreenReaderTextHold();
  // Gives what is still kept.
  ~ScreenReaderTextHold();
  ScreenReaderTextHold(const ScreenReaderTextHold&) = delete;
  ScreenReaderTextHold& operator=(const ScreenReaderTextHold&) = delete;

  // Gives every kept text to its widget, if it still exists, and later texts at once.
  void Release();
  // Releases once `window` has painted its first frame, or a second from now should it not.
  void ReleaseAfterFirstFrame(QWidget& window);

 private:
  friend void SetAccessibleName(QWidget* widget, const QString& name);
  friend void SetAccessibleDescription(QWidget* widget, const QString& description);

  struct Kept {
    QPointer<QWidget> widget;
    bool name;  // else the description
    QString text;
  };
  void Keep(QWidget* widget, bool name, const QString& text);

  std::vector<Kept> kept_;
};

// Whether a hold is in force.
bool ScreenReaderTextsHeld();

}  // namespace zi::view

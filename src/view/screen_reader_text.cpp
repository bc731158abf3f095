#include "view/screen_reader_text.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace zi::view {
namespace {

struct Kept {
  QPointer<QWidget> widget;
  bool name;  // else the description
  QString text;
};

// Only the window's own thread touches widgets, so no lock.
bool held = false;
std::vector<Kept>& KeptTexts() {
  static std::vector<Kept> kept;
  return kept;
}

void Give(QWidget* widget, bool name, const QString& text) {
  if (widget == nullptr) return;
  if (name) {
    widget->setAccessibleName(text);
  } else {
    widget->setAccessibleDescription(text);
  }
}

void Set(QWidget* widget, bool name, const QString& text) {
  if (!held) {
    Give(widget, name, text);
    return;
  }
  // The last text given to a widget is the one it keeps.
  for (Kept& k : KeptTexts()) {
    if (k.widget == widget && k.name == name) {
      k.text = text;
      return;
    }
  }
  KeptTexts().push_back({widget, name, text});
}

// Owned by the window it watches, so that it goes with it.
class FirstFrameWatch : public QObject {
 public:
  explicit FirstFrameWatch(QWidget& window) : QObject(&window), window_(window) {
    window_.installEventFilter(this);
    QTimer::singleShot(1000, this, &FirstFrameWatch::Release);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    // After the paint, not within it, so that the frame reaches the screen first.
    if (watched == &window_ && event->type() == QEvent::Paint) {
      window_.removeEventFilter(this);
      QTimer::singleShot(0, this, &FirstFrameWatch::Release);
    }
    return false;
  }

 private:
  void Release() {
    window_.removeEventFilter(this);
    ReleaseScreenReaderTexts();
    deleteLater();
  }
  QWidget& window_;
};

}  // namespace

void SetAccessibleName(QWidget* widget, const QString& name) { Set(widget, true, name); }
void SetAccessibleDescription(QWidget* widget, const QString& description) { Set(widget, false, description); }

void HoldScreenReaderTexts() { held = true; }

void ReleaseScreenReaderTexts() {
  held = false;
  std::vector<Kept> kept;
  kept.swap(KeptTexts());
  for (const Kept& k : kept) Give(k.widget, k.name, k.text);
}

bool ScreenReaderTextsHeld() { return held; }

void ReleaseScreenReaderTextsAfterFirstFrame(QWidget& window) { new FirstFrameWatch(window); }

}  // namespace zi::view

#include "view/screen_reader_text.h"

#include <QPointer>
#include <QWidget>

#include <vector>

#include "view/first_frame.h"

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

void ReleaseScreenReaderTextsAfterFirstFrame(QWidget& window) { AfterFirstFrame(window, ReleaseScreenReaderTexts); }

}  // namespace zi::view

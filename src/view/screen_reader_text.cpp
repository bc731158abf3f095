#include "view/screen_reader_text.h"

#include <QWidget>

#include "view/first_frame.h"

namespace zi::view {
namespace {

// The hold in force, if any: the setters are called from every part of the window, which
// cannot each be handed the hold.
ScreenReaderTextHold* inForce = nullptr;

void Give(QWidget* widget, bool name, const QString& text) {
  if (widget == nullptr) return;
  if (name) {
    widget->setAccessibleName(text);
  } else {
    widget->setAccessibleDescription(text);
  }
}

}  // namespace

void SetAccessibleName(QWidget* widget, const QString& name) {
  if (inForce != nullptr) {
    inForce->Keep(widget, true, name);
  } else {
    Give(widget, true, name);
  }
}

void SetAccessibleDescription(QWidget* widget, const QString& description) {
  if (inForce != nullptr) {
    inForce->Keep(widget, false, description);
  } else {
    Give(widget, false, description);
  }
}

ScreenReaderTextHold::ScreenReaderTextHold() {
  Q_ASSERT(inForce == nullptr);
  inForce = this;
}

ScreenReaderTextHold::~ScreenReaderTextHold() { Release(); }

void ScreenReaderTextHold::Keep(QWidget* widget, bool name, const QString& text) {
  // The last text given to a widget is the one it keeps.
  for (Kept& k : kept_) {
    if (k.widget == widget && k.name == name) {
      k.text = text;
      return;
    }
  }
  kept_.push_back({widget, name, text});
}

void ScreenReaderTextHold::Release() {
  if (inForce == this) inForce = nullptr;
  std::vector<Kept> kept;
  kept.swap(kept_);
  for (const Kept& k : kept) Give(k.widget, k.name, k.text);
}

void ScreenReaderTextHold::ReleaseAfterFirstFrame(QWidget& window) {
  // Only while this hold is the one in force: one released and gone meanwhile is not touched.
  AfterFirstFrame(window, [hold = this] {
    if (inForce == hold) hold->Release();
  });
}

bool ScreenReaderTextsHeld() { return inForce != nullptr; }

}  // namespace zi::view

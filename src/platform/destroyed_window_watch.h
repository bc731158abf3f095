#pragma once
// Ends the program as a close would when another client of the X server destroys the game's
// window: Qt does not notice that, and the program would run on, invisible, for ever. Only the
// Linux build, on X11, watches; elsewhere the filter lets every event pass untouched.
#include <QAbstractNativeEventFilter>
#include <QWidget>

namespace zi::platform {

class DestroyedWindowWatch final : public QAbstractNativeEventFilter {
 public:
  explicit DestroyedWindowWatch(QWidget& window) : window_(window) {}
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  QWidget& window_;
};

}  // namespace zi::platform

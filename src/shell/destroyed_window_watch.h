#pragma once
// Ends the program as a close would when another client of the X server destroys the game's
// window: Qt does not notice that, and the program would run on, invisible, for ever.
#include <QAbstractNativeEventFilter>
#include <QWidget>

namespace zi::shell {

class DestroyedWindowWatch final : public QAbstractNativeEventFilter {
 public:
  explicit DestroyedWindowWatch(QWidget& window) : window_(window) {}
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  QWidget& window_;
};

}  // namespace zi::shell

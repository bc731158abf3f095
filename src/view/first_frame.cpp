#include "view/first_frame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace zi::view {
namespace {

// Owned by the window it watches, so that it goes with it.
class FirstFrameWatch : public QObject {
 public:
  FirstFrameWatch(QWidget& window, std::function<void()> then)
      : QObject(&window), window_(window), then_(std::move(then)) {
    window_.installEventFilter(this);
    QTimer::singleShot(1000, this, &FirstFrameWatch::Run);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    // After the paint, not within it, so that the frame reaches the screen first.
    if (watched == &window_ && event->type() == QEvent::Paint) {
      window_.removeEventFilter(this);
      QTimer::singleShot(0, this, &FirstFrameWatch::Run);
    }
    return false;
  }

 private:
  void Run() {
    if (!then_) return;
    window_.removeEventFilter(this);
    std::function<void()> then = std::move(then_);
    then_ = nullptr;
    deleteLater();
    then();
  }
  QWidget& window_;
  std::function<void()> then_;
};

}  // namespace

void AfterFirstFrame(QWidget& window, std::function<void()> then) { new FirstFrameWatch(window, std::move(then)); }

}  // namespace zi::view

#include "view/first_frame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <vector>

namespace zi::view {
namespace {

// Owned by the window it watches, so that it goes with it. One a window, so that the work
// given to it runs in the order it was given, each piece after those given before it.
class FirstFrameWatch : public QObject {
 public:
  explicit FirstFrameWatch(QWidget& window) : QObject(&window), window_(window) {
    window_.installEventFilter(this);
    QTimer::singleShot(1000, this, &FirstFrameWatch::Run);
  }
  static FirstFrameWatch& Of(QWidget& window) {
    for (QObject* child : window.children()) {
      if (auto* watch = dynamic_cast<FirstFrameWatch*>(child); watch != nullptr && !watch->done_) return *watch;
    }
    return *new FirstFrameWatch(window);
  }
  void Add(std::function<void()> then) { then_.push_back(std::move(then)); }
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
    if (done_) return;
    done_ = true;
    window_.removeEventFilter(this);
    std::vector<std::function<void()>> then = std::move(then_);
    deleteLater();
    for (const auto& work : then) work();
  }
  QWidget& window_;
  std::vector<std::function<void()>> then_;
  bool done_ = false;
};

}  // namespace

void AfterFirstFrame(QWidget& window, std::function<void()> then) { FirstFrameWatch::Of(window).Add(std::move(then)); }

}  // namespace zi::view

#include "platform/destroyed_window_watch.h"

#include <xcb/xcb.h>

#include <QMetaObject>

namespace zi::platform {

bool DestroyedWindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & 0x7F) != XCB_DESTROY_NOTIFY) return false;
  const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
  const WId id = window_.internalWinId();
  // Queued: the close runs from the event loop, not inside the platform's event handling.
  if (id != 0 && destroyed->window == id) {
    QMetaObject::invokeMethod(&window_, &QWidget::close, Qt::QueuedConnection);
  }
  return false;
}

}  // namespace zi::platform

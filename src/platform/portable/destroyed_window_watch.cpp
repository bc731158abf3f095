#include "platform/destroyed_window_watch.h"

namespace zi::platform {

// Events come in the platform's own shape, which only the Linux build reads.
bool DestroyedWindowWatch::nativeEventFilter(const QByteArray&, void*, qintptr*) { return false; }

}  // namespace zi::platform

#include "platform/quit_on_signal.h"

namespace zi::platform {

// Qt delivers no system signals: the system's default for them stands.
QuitOnSignal::QuitOnSignal(QObject* parent) : QObject(parent) {}
QuitOnSignal::~QuitOnSignal() = default;

}  // namespace zi::platform

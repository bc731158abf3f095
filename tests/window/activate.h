#pragma once
// Giving a window the keyboard, as a player's click on it does. On X11 and the offscreen
// platform the program may take it itself; a Wayland client may not: the compositor gives it
// when the player clicks, and the clicks the tests make inside the program never reach the
// compositor (a headless one has no pointer to click with). There the test stands in for the
// compositor's answer, as the window system would deliver it.
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <qpa/qwindowsysteminterface.h>

namespace window_test {

inline bool Activate(QWidget* widget) {
  QWidget* window = widget->window();
  if (window->isActiveWindow()) return true;
  if (QGuiApplication::platformName() == QLatin1String("wayland")) {
    QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(
        window->windowHandle(), Qt::ActiveWindowFocusReason);
  } else {
    window->activateWindow();
  }
  return QTest::qWaitFor([window] { return window->isActiveWindow(); }, 5000);
}

}  // namespace window_test

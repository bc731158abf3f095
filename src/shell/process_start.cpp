#include "shell/process_start.h"

#include <QtGlobal>
#include <fontconfig/fontconfig.h>

#include "shell/precise_wait.h"
#include "view/geometry.h"

namespace zi::shell {
namespace {

// Read when Qt opens its X connection, in the QApplication.
constexpr char kNoSharedMemory[] = "QT_XCB_NO_MITSHM";

}  // namespace

ProcessStart::ProcessStart() {
  // Parsing the font configuration is a tenth of the start-up, and nothing else needs the
  // processor while the display connection waits on the server. The library loads the
  // configuration once for the whole process, so Qt later finds it ready.
  fontConfiguration_ = std::thread([] { FcInit(); });
  // A walk's frame sends two token-sized rectangles to the display. Through shared memory each
  // one would wait for the server to finish reading the last (the next frame paints where the
  // token just was), a round trip that costs more than sending the few kilobytes over the
  // socket. A choice of the player's own in the environment stands.
  if (!qEnvironmentVariableIsSet(kNoSharedMemory)) {
    qputenv(kNoSharedMemory, "1");
    choseTransfer_ = true;
  }
}

ProcessStart::~ProcessStart() {
  if (fontConfiguration_.joinable()) fontConfiguration_.join();
}

void ProcessStart::Ready() {
  // Not handed down to what the game starts, such as the browser showing its help.
  if (choseTransfer_) {
    qunsetenv(kNoSharedMemory);
    choseTransfer_ = false;
  }
  if (fontConfiguration_.joinable()) fontConfiguration_.join();
  // Every frame of a walk waits on a timer of this, the event loop's thread; without this each
  // wake-up may come 50 µs late.
  PreciseWait::TightenTimerSlack();
  view::LoadGameFonts();
}

}  // namespace zi::shell

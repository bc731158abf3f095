#include "platform/process_start.h"

#include <QDBusConnection>
#include <QImageReader>
#include <QtGlobal>
#include <fontconfig/fontconfig.h>

#include <optional>
#include <thread>

#include "platform/linux/precise_wait.h"
#include "view/geometry.h"
#include "view/screen_reader_text.h"

namespace zi::platform {

struct ProcessStart::Work {
  std::thread fontConfiguration;
  std::thread aside;
  std::optional<view::ScreenReaderTextHold> screenReaderTexts;
};

ProcessStart::ProcessStart() : work_(std::make_unique<Work>()) {
  // A step of a walk repaints two small token places. Through shared memory, Qt has to wait on
  // a round trip to the display server before it may paint again over a place it has just
  // handed over, the token's old one, every step; sent over the connection instead, those few
  // kilobytes cost no wait, and a walk half its processor time. The full window then goes over
  // the connection too, a few milliseconds for the first frame.
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
  // Parsing the font configuration is a tenth of the start-up, and nothing else needs the
  // processor while the display connection waits on the server. The library loads the
  // configuration once for the whole process, so Qt later finds it ready.
  work_->fontConfiguration = std::thread([] { FcInit(); });
}

ProcessStart::~ProcessStart() {
  if (work_->fontConfiguration.joinable()) work_->fontConfiguration.join();
  if (work_->aside.joinable()) work_->aside.join();
}

void ProcessStart::Ready() {
  // Done beside the main thread while it builds the window.
  work_->aside = std::thread([] {
    // The first picture read from a file loads every image format plugin, to ask each whether
    // it reads that file: a few milliseconds. The setup panel's frame is drawn from such a
    // picture in the first frame; with the plugins loaded here it only has to be read.
    QImageReader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png")).read();
    // The screen readers' texts, given once the first frame is up, connect Qt to the session's
    // message bus, and it waits for the bus: a tenth of the start-up where there is none to be
    // found. The process has one connection to it, and connected here it is ready by then.
    QDBusConnection::sessionBus();
  });
  if (work_->fontConfiguration.joinable()) work_->fontConfiguration.join();
  // Every frame of a walk waits on a timer of this, the event loop's thread; without this each
  // wake-up may come 50 µs late.
  PreciseWait::TightenTimerSlack();
  view::LoadGameFonts();
}

// The first text given makes Qt connect to the session's message bus for the screen readers'
// bridge and wait for it, in the middle of building the window; held back, the texts find the
// connection made beside the main thread (see Ready) once the first frame is up.
void ProcessStart::HoldScreenReaderTexts() { work_->screenReaderTexts.emplace(); }

void ProcessStart::ReleaseScreenReaderTextsAfterFirstFrame(QWidget& window) {
  if (work_->screenReaderTexts) work_->screenReaderTexts->ReleaseAfterFirstFrame(window);
}

}  // namespace zi::platform

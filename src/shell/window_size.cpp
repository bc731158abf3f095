#include "shell/window_size.h"

#include <QApplication>
#include <QBackingStore>
#include <QPixmapCache>
#include <QWidget>
#include <QString>
#include <QtGui/private/qfont_p.h>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <algorithm>
#include <charconv>
#include <string>

#include "session/session.h"

namespace zi::shell {
namespace {

// The scale Qt drew at when the game started, before any size: the user's own QT_SCALE_FACTOR,
// or 1.
double StartingScale() {
  static const double scale =
      QHighDpiScaling::isActive() ? QHighDpiScaling::scaleAndOrigin(static_cast<const QScreen*>(nullptr)).factor : 1.0;
  return scale;
}

QtMessageHandler passOn = nullptr;

// Qt warns that a new scale is meant for before any window exists; the game lays its windows out
// again itself.
void WithoutScaleWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QLatin1String("QHighDpiScaling::setFactor"))) return;
  passOn(type, context, message);
}

// A window shown again after a new scale, a menu or a dialog made before it, keeps its pixels
// behind the screen at the old scale, as Qt makes them anew only for a new size in the window's
// own pixels: made anew as it is shown.
class BackingStoreAtScale final : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      auto* window = static_cast<QWidget*>(watched);
      if (window->isWindow() && window->backingStore() != nullptr) window->backingStore()->resize(window->size());
    }
    return false;
  }
};

}  // namespace

bool IsSizeStep(int percent) {
  return std::find(kSizeSteps.begin(), kSizeSteps.end(), percent) != kSizeSteps.end();
}

std::optional<int> StoredChoice(SettingsStore& settings) {
  const auto stored = settings.Read(kAppName, kSettingsSection, kSizeKey);
  if (!stored) return std::nullopt;
  int percent = 0;
  const auto [end, error] = std::from_chars(stored->data(), stored->data() + stored->size(), percent);
  if (error != std::errc() || end != stored->data() + stored->size()) return 100;
  return IsSizeStep(percent) ? percent : 100;
}

void StoreSize(SettingsStore& settings, int percent) {
  settings.Write(kAppName, kSettingsSection, kSizeKey, std::to_string(percent));
}

int LargestFittingSize(int room, int outer, int percent) {
  int fitting = kSizeSteps.front();
  for (const int step : kSizeSteps) {
    // The window at `step` is outer * step / percent of today's pixels.
    if (static_cast<long long>(outer) * step <= static_cast<long long>(room) * percent) fitting = step;
  }
  return fitting;
}

double FittedSize(int chosen, int room, int outer, double percent, double ratio) {
  // A little slack, so that a size computed back from a ratio still fits where it exactly does.
  const auto fits = [&](double size) { return outer * size <= room * percent * (1 + 1e-9); };
  if (fits(kSizeSteps.front())) {
    int fitting = kSizeSteps.front();
    for (const int step : kSizeSteps) {
      if (step <= chosen && fits(step)) fitting = step;
    }
    return fitting;
  }
  // Device pixels a pixel at 100 %: the desktop's own scale.
  const double atFull = ratio * 100 / percent;
  for (const double drawn : {1.75, 1.5, 1.25, 1.0}) {
    const double size = 100 * drawn / atFull;
    if (drawn < atFull && fits(size)) return size;
  }
  return std::min<double>(kSizeSteps.front(), 100 / atFull);
}

void DrawAtSize(double percent) {
  const double scale = StartingScale() * percent / 100;
  passOn = qInstallMessageHandler(WithoutScaleWarning);
  QHighDpiScaling::setGlobalFactor(scale);
  qInstallMessageHandler(passOn);
  // Glyphs and the style's pictures are kept for the ratio they were made at, and the fonts'
  // hinting is chosen by it: made afresh, the window looks as if it had started at this size.
  QGuiApplicationPrivate::resetCachedDevicePixelRatio();
  QFontCache::instance()->clear();
  QPixmapCache::clear();
  [[maybe_unused]] static BackingStoreAtScale* const atScale = [] {
    auto* filter = new BackingStoreAtScale;
    qApp->installEventFilter(filter);
    return filter;
  }();
}

}  // namespace zi::shell

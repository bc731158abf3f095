#include "shell/window_size.h"

#include <QByteArray>
#include <QtGlobal>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "session/session.h"

namespace zi::shell {
namespace {

// The user's own scale, set before the game first started; the restarts set QT_SCALE_FACTOR
// themselves and must not take their own value for the user's.
constexpr const char* kUserScale = "ZEMBARON_USER_SCALE_FACTOR";

double UserScale() {
  const char* kept = std::getenv(kUserScale);
  const char* own = kept != nullptr ? kept : std::getenv("QT_SCALE_FACTOR");
  if (own == nullptr) return 1;
  char* end = nullptr;
  const double scale = std::strtod(own, &end);
  return end != own && std::isfinite(scale) && scale > 0 ? scale : 1;
}

}  // namespace

bool IsSizeStep(int percent) {
  return std::find(kSizeSteps.begin(), kSizeSteps.end(), percent) != kSizeSteps.end();
}

int StoredSize(SettingsStore& settings) {
  const auto stored = settings.Read(kAppName, kSettingsSection, kSizeKey);
  if (!stored) return 100;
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

void ApplySizeToEnvironment(int percent) {
  const char* userSet = std::getenv(kUserScale);
  if (userSet == nullptr) {
    const char* own = std::getenv("QT_SCALE_FACTOR");
    qputenv(kUserScale, QByteArray(own != nullptr ? own : ""));
  }
  const double scale = UserScale() * percent / 100.0;
  if (percent == 100 && std::getenv("QT_SCALE_FACTOR") == nullptr) return;  // Qt's own default
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text - 1, scale);
  *end = '\0';
  qputenv("QT_SCALE_FACTOR", QByteArray(text));
}

}  // namespace zi::shell

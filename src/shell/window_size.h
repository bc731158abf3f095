#pragma once
// The window's size choice: the whole window drawn larger, board, panels, tokens and texts
// alike, at one of a few steps. Qt draws a window at a scale fixed when the program starts, so
// a new size is taken by starting the program again over the same kept game, which comes back
// where it was.
#include <array>
#include <optional>
#include <string_view>

#include "session/types.h"

namespace zi::shell {

inline constexpr std::array<int, 5> kSizeSteps{100, 125, 150, 175, 200};
inline constexpr std::string_view kSizeKey = "Size";
// Leaving the event loop with this status asks main to start the game again at the size stored.
inline constexpr int kRestartForSize = 75;

// Whether `percent` is one of the steps.
bool IsSizeStep(int percent);
// The stored size in per cent, 100 when none or anything else is stored.
int StoredSize(SettingsStore& settings);
void StoreSize(SettingsStore& settings, int percent);
// The largest step whose window fits in `room` (the smaller side of the free area, in the
// window's present pixels) for a window of `outer` pixels drawn now at `percent`; 100 at least.
int LargestFittingSize(int room, int outer, int percent);
// Before the QApplication exists: the scale for Qt to draw at, the user's own
// QT_SCALE_FACTOR times the size, kept across the program's own restarts.
void ApplySizeToEnvironment(int percent);

}  // namespace zi::shell

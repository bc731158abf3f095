#pragma once
// The window's size choice: the whole window drawn larger, board, panels, tokens and texts
// alike, at one of a few steps. A size is Qt's own scale for the whole program, the user's own
// QT_SCALE_FACTOR times the size, changed while the game runs: every window keeps its layout in
// its own pixels and is drawn again at the new ratio of device pixels, so nothing of the game,
// its undo and redo or what is typed is touched by a new size.
#include <array>
#include <optional>
#include <string_view>

#include "session/types.h"

namespace zi::shell {

inline constexpr std::array<int, 5> kSizeSteps{100, 125, 150, 175, 200};
inline constexpr std::string_view kSizeKey = "Size";

// Whether `percent` is one of the steps.
bool IsSizeStep(int percent);
// The size the player chose, as stored: none when nothing is stored, 100 when anything but a
// step is.
std::optional<int> StoredChoice(SettingsStore& settings);
void StoreSize(SettingsStore& settings, int percent);
// The largest step whose window fits in `room` (the smaller side of the free area, in the
// window's present pixels) for a window of `outer` pixels drawn now at `percent`; 100 at least.
int LargestFittingSize(int room, int outer, int percent);

// The size to draw at on a screen whose free area's smaller side is `room` pixels as drawn now at
// `percent`, where a pixel is `ratio` device pixels: the largest step up to `chosen` that fits.
// Where a desktop's own scale makes even 100 % too large, the window is drawn below it, at the
// largest of the steps' ratios of device pixels (1.75, 1.5, 1.25, 1) that fits, never smaller
// than one device pixel a pixel.
double FittedSize(int chosen, int room, int outer, double percent, double ratio);

// Draws every window from now on at `percent` of the scale the program started with. Windows
// that exist keep their size in their own pixels: they are to be laid out again on the screen.
void DrawAtSize(double percent);

}  // namespace zi::shell

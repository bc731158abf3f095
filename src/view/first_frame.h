#pragma once
// Work that the window's first frame does not need, done once that frame is on the screen.
#include <functional>

class QWidget;

namespace zi::view {

// Calls `then` once `window` has painted for the first time, after that paint, or a second
// from now should it not paint by then; not at all if the window goes first. Work given for the
// same first frame runs in the order it was given.
void AfterFirstFrame(QWidget& window, std::function<void()> then);

}  // namespace zi::view

#pragma once
// The window's frame wait: the build's own walk wait over the steady counter, under one name in
// every build, until the window takes its waits from a WalkClock (platform/walk_clock.h).
#if ZEMBARON_PLATFORM_LINUX
#include "platform/linux/precise_wait.h"
namespace zi::platform {
using WindowWalkWait = PreciseWait;
}  // namespace zi::platform
#else
#include "platform/portable/precise_timer_wait.h"
namespace zi::platform {
using WindowWalkWait = PreciseTimerWait;
}  // namespace zi::platform
#endif

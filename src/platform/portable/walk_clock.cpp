/*
 * Hands out the portable build's walk clock: a new PortableWalkClock on each call.
 */
#include "platform/walk_clock.h"

#include "platform/portable/precise_timer_wait.h"

namespace zi::platform {

std::unique_ptr<WalkClock> MakeWalkClock() { return std::make_unique<PortableWalkClock>(); }

}  // namespace zi::platform

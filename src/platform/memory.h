#pragma once
// Asking the system how to hand over memory, where it can be asked.
#include <cstddef>

namespace zi::platform {

// Asks for `bytes` at `memory`, aligned to a huge page and not yet touched, to come in huge
// pages; a wish, not a promise, and nothing at all where the system takes no such wishes.
void AdviseHugePages(void* memory, std::size_t bytes);

}  // namespace zi::platform

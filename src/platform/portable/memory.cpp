#include "platform/memory.h"

namespace zi::platform {

// Neither Qt nor the standard library takes such a wish: the memory comes as the system gives it.
void AdviseHugePages(void*, std::size_t) {}

}  // namespace zi::platform

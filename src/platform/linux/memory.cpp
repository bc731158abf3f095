/*
 * Passes the huge-page wish to the kernel through madvise, ignoring its result.
 */
#include "platform/memory.h"

#include <sys/mman.h>

namespace zi::platform {

void AdviseHugePages(void* memory, std::size_t bytes) { madvise(memory, bytes, MADV_HUGEPAGE); }

}  // namespace zi::platform

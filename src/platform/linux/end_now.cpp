/*
 * Ends the process through _exit, skipping atexit handlers and stdio flushing.
 */
#include "platform/end_now.h"

#include <unistd.h>

namespace zi::platform {

void EndNow(int status) { _exit(status); }

}  // namespace zi::platform

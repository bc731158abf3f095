/*
 * Ends the process through std::_Exit, running no exit handlers or static destructors.
 */
#include "platform/end_now.h"

#include <cstdlib>

namespace zi::platform {

void EndNow(int status) { std::_Exit(status); }

}  // namespace zi::platform

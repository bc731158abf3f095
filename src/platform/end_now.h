#pragma once
// Ending the program where Qt has failed past saving.

namespace zi::platform {

// Ends the program at once with `status`, running nothing more of its own: for where Qt has
// failed past saving and would abort.
[[noreturn]] void EndNow(int status);

}  // namespace zi::platform

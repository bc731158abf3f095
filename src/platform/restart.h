#pragma once
// Starting the game again, for a new size: Qt draws a window at a scale fixed when the program
// starts (see shell/window_size.h).
#include <optional>

namespace zi::platform {

// The size in per cent a restart asked for, taken out of the environment so that it goes no
// further than this run; none when the game was not started again. Unchecked: any number.
std::optional<int> TakeRestartSize();

// The same program again, asked to start at `percent`, with the environment as it is now; this
// one ends. `program` is what the program was started as (argv[0]).
[[noreturn]] void StartAgainAtSize(const char* program, int percent);

// Ends the program at once with `status`, running nothing more of its own: for where Qt has
// failed past saving and would abort.
[[noreturn]] void EndNow(int status);

}  // namespace zi::platform

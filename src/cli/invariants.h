#pragma once
// What must hold between any two commands, whatever the players did.
#include <string>

#include "session/session.h"

namespace zi::cli {

// The first rule the game breaks now, or "" when it keeps them all.
std::string CheckInvariants(const Session& session);

}  // namespace zi::cli

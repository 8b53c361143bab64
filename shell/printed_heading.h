#pragma once
#include "platform/console.h"
#include "shell/session_state.h"

namespace shell {

// The first lines of every printed report: the title lines, the rule, an empty line, the port
// with its country, and its position.
void printPortHeading(platform::Console& console, const SessionState& state);

}  // namespace shell

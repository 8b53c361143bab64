#pragma once
#include "shell/machine.h"
#include "shell/session_state.h"

namespace help {

void runHelp(shell::Machine& machine, shell::SessionState& state);

}  // namespace help

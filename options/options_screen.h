#pragma once
#include "shell/machine.h"
#include "shell/session_state.h"

namespace options {

void runOptionsScreen(shell::Machine& machine, shell::SessionState& state);

}  // namespace options

#pragma once
#include "shell/machine.h"
#include "shell/session_state.h"

namespace selection {

void selectInputData(shell::Machine& machine, shell::SessionState& state);

}  // namespace selection

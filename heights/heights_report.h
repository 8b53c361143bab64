#pragma once
#include "shell/machine.h"
#include "shell/session_state.h"

namespace heights {

void runHeightsReport(shell::Machine& machine, shell::SessionState& state);

}  // namespace heights

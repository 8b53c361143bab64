#pragma once
#include "shell/machine.h"
#include "shell/session_state.h"

namespace prediction {

void runPrediction(shell::Machine& machine, shell::SessionState& state);

}  // namespace prediction

#pragma once
#include "shell/machine.h"
#include "shell/session_state.h"

namespace portdata {

void selectInputData(shell::Machine& machine, shell::SessionState& state);

}  // namespace portdata

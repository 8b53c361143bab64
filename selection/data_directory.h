#pragma once
#include "shell/machine.h"
#include "shell/session_state.h"

namespace selection {

// The information screen and the directory entry (default drive C: and \TIDEDATA), then the
// constituent file from the directory chosen; an error with that file asks for the directory
// again.  Returns true when the user abandoned with Q (the constituent file is then not read).
bool askDataDirectory(shell::Machine& machine, shell::SessionState& state);

}  // namespace selection

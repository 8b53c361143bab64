#pragma once
#include "shell/machine.h"
#include "shell/session_state.h"

namespace help {

// F10, from the main menu and the end menu: the help viewer under the help file's error
// context.  A missing or bad help file shows its message and returns; the file is closed
// either way, so the next F10 opens it afresh.
void runHelp(shell::Machine& machine, shell::SessionState& state);

// The five pages of MOXI.HLP: any key forward, B back; leaves with a cleared screen after
// the last page.  File and screen errors are raised to the caller.
void showHelp(shell::Machine& machine, const shell::SessionState& state);

}  // namespace help

#pragma once
#include "shell/machine.h"
#include "shell/session_state.h"

namespace shell {

// The start-up steps, in order.  enterGraphicsMode throws ProgramEnd after "NOT A VGA SCREEN!!!".
void askForPrinter(Machine& machine, SessionState& state);
void enterGraphicsMode(Machine& machine, SessionState& state);
void showNotice(Machine& machine, SessionState& state);
void drawEmblem(Machine& machine, SessionState& state);
void showWelcome(Machine& machine, SessionState& state);
void showEndScreen(Machine& machine, SessionState& state);

// Thrown by enterGraphicsMode when the display cannot show the graphics mode.
struct NoDisplay {};

}  // namespace shell

#pragma once
#include "shell/machine.h"
#include "shell/session_state.h"

namespace shell {

// The start-up steps, in order.  askForPrinter returns the printer-error flag (the printer did
// not answer its test), which enterGraphicsMode takes; it throws NoDisplay after
// "NOT A VGA SCREEN!!!".
bool askForPrinter(Machine& machine, SessionState& state);
void enterGraphicsMode(Machine& machine, SessionState& state, bool printerError);
void showNotice(Machine& machine, SessionState& state);
void drawEmblem(Machine& machine, SessionState& state);
void showWelcome(Machine& machine, const SessionState& state);
void showEndScreen(Machine& machine, const SessionState& state);

// Thrown by enterGraphicsMode when the display cannot show the graphics mode.
struct NoDisplay {};

}  // namespace shell

#pragma once
// The keys of the tide graph: F6 and F7 move the window by six hours, the left and right
// arrows step the cursor by one sample, D switches the colouring, ENTER and Q leave.
#include "shell/machine.h"
#include "shell/session_state.h"

namespace display {

enum class GraphKeyResult { Redraw, Leave };

// Arms the graph's keys and runs the key loop until a key asks for a redraw or leaves.
GraphKeyResult runGraphKeys(shell::Machine& machine, shell::SessionState& state);

// Window moves change the state only; the caller redraws, also when nothing moved.
void shiftWindowEarlier(shell::SessionState& state);
void shiftWindowLater(shell::SessionState& state);
// Cursor steps wrap around the shown samples and rewrite the read-out.
void moveCursorBack(platform::Console& console, shell::SessionState& state);
void moveCursorForward(platform::Console& console, shell::SessionState& state);

}  // namespace display

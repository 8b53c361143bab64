#pragma once
// The tide graph screen, drawn whole from the GraphState (the entry points are in results.h).
#include "platform/console.h"
#include "shell/session_state.h"

namespace display {

// One full drawing of the graph screen, without its key loop.
void drawGraphScreen(platform::Console& console, const shell::SessionState& state);
// Day, time and height of the cursor on row 3.
void drawCursorReadout(platform::Console& console, const shell::SessionState& state);

}  // namespace display

#pragma once
#include "platform/console.h"
#include "shell/session_state.h"

namespace shell {

// The standard frame in the current colour; leaves the logical window (0, 0)-(81, 30.5) in
// chart sense for the screen's own rules.
void drawFrame(platform::Console& console);
// titleLine1 at row 3 and titleLine2 at row 4, column 3.
void printHeading(platform::Console& console, const SessionState& state);
// Prints at (row, column) in an attribute and returns to attribute 7.
void printInColour(platform::Console& console, int row, int column, std::string_view text, int attribute);

}  // namespace shell

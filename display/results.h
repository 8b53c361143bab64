#pragma once
// The result screens: the tide graph with its keys, and the high and low water table.
#include "shell/machine.h"
#include "shell/session_state.h"

namespace display {

// Prepares the GraphState from the prediction results and options: scale, window, cursor and
// the dates of days 1 to 3 that the graph, the table and the heights report show.
void setUpGraph(shell::SessionState& state);
// Draws the whole graph screen and runs its key loop; returns when the user leaves it
// (ENTER, or Q with quitRequested set to 1).
void drawGraph(shell::Machine& machine, shell::SessionState& state);
// The table screen (printing on P); returns with the screen cleared.
void showHighLowWaterTable(shell::Machine& machine, shell::SessionState& state);

}  // namespace display

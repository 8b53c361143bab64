#pragma once
#include "engine/progress_display.h"
#include "shell/machine.h"
#include "shell/session_state.h"

namespace prediction {

// The prediction results for the chosen port and options: calendar, sun times, then the
// engine's day passes, reporting to `progress` (null for none).
void computeResults(shell::SessionState& state, engine::ProgressDisplay* progress);

void runPrediction(shell::Machine& machine, shell::SessionState& state);

}  // namespace prediction

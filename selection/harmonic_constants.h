#pragma once
#include "shell/machine.h"
#include "shell/session_state.h"

namespace selection {

// Loads the harmonic constants of the port at portIndex from dataDirectory + "\HC.DAT" into
// portDetails and the harmonic set, on the chooser's screen.  Only the chosen port keeps its
// name in the port list.  A missing or short record still leaves the port chosen (with the
// constants that could be read, the rest 0), but the user is told so on row 28 and the screen
// waits for a key.
void loadHarmonicConstants(shell::Machine& machine, shell::SessionState& state);

}  // namespace selection

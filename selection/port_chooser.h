#pragma once
#include "platform/console.h"
#include "shell/machine.h"
#include "shell/session_state.h"

namespace selection {

// The port chooser: pages of 20 ports with a cursor, paging with wrap-around, the searches by
// number and by name.  Returns when a port with a name has been chosen and its harmonic
// constants loaded; there is no other way out.
void choosePort(shell::Machine& machine, shell::SessionState& state);

// Shows 20 entries from portIndex at rows 7 to 26 (wrapping to the last page before the first
// entry and to the first page past the last port) and leaves portIndex on the first one shown.
void showPortPage(platform::Console& console, shell::SessionState& state);

}  // namespace selection

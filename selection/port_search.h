#pragma once
#include "platform/console.h"
#include "shell/session_state.h"

namespace selection {

// The typed searches of the port chooser, each on a screen of its own.  Every entry 1..N is
// tested, ignoring the case of letters, so the last match wins: portIndex := that entry and
// lastSearchFound := 1; nothing found leaves lastSearchFound 0.  Both return whether one was found.
//
// By number: the typed text with one blank appended, cut to five characters, equals the stored
// number (so "0001" finds "0001 ", and six or more typed characters are cut to five).
bool searchPortNumber(platform::Console& console, shell::SessionState& state);
// By name: the whole typed text equals the stored name.
bool searchPortName(platform::Console& console, shell::SessionState& state);

}  // namespace selection

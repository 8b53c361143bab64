#pragma once
// The heights report on the printer: the port, the interval heights in four columns read
// down the page, the individual heights, then a form feed.
#include "platform/console.h"
#include "shell/session_state.h"

namespace heights {

// The report list must be built.  Printer errors go to the error context in force.
void printHeightsReport(platform::Console& console, const shell::SessionState& state);

}  // namespace heights

#pragma once
// The three header rows above the tide graph: port and time zone, position, and the date of
// the day in view with the springs or diurnal tide note.
#include <string>

#include "platform/console.h"
#include "shell/session_state.h"

namespace display {

void drawGraphHeader(platform::Console& console, const shell::SessionState& state);

// The note after the date for a springs offset s (whole days): "  SPRINGS", "  3 DAYS AFTER
// SPRINGS" ...
std::string springsText(double s);

}  // namespace display

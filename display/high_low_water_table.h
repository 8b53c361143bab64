#pragma once
// The high and low water table: the screen is in results.h; this is its printed form.
#include "platform/console.h"
#include "shell/session_state.h"

namespace display {

// Sends the table to the printer, ending with a form feed.
void printHighLowWaterTable(platform::Console& console, const shell::SessionState& state);

// Whether an entry of the event list is shown for the predicted days: empty entries (time or
// height exactly 0) and events after the last day are left out.
bool eventShown(const engine::TideEvent& event, double dayCount);

}  // namespace display

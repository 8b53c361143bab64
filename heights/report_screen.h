#pragma once
// The heights report on the screen: pages of four columns of interval heights, then the
// individual heights; on every page F writes the heights file and P prints the report.
#include "shell/machine.h"
#include "shell/session_state.h"

namespace heights {

// Where the report stands while its pages are shown.
struct ReportPosition {
  long place = 1;   // the next place of the report list to show
  double day = 1;   // the day of that place
};

// Runs the whole report, from a cleared screen to a cleared screen.
void showHeightsReport(shell::Machine& machine, shell::SessionState& state);

// Shows the list from position.place onward in up to four columns of 21 rows, moving the
// position past what was shown.
void showReportPage(platform::Console& console, const shell::SessionState& state, ReportPosition& position);

// The page of individual heights (the times in use only).
void showIndividualHeights(platform::Console& console, const shell::SessionState& state);

}  // namespace heights

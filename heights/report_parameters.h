#pragma once
// The screen on which the heights report's start, end, interval and individual times are set.
#include "heights/report_fields.h"
#include "platform/console.h"
#include "shell/session_state.h"

namespace heights {

// The whole screen after the screen has been cleared and the frame drawn.
void drawReportParameters(platform::Console& console, const shell::SessionState& state);

// RIGHT and LEFT on the field under the cursor: the value changes and is redrawn.
void increaseReportField(platform::Console& console, shell::HeightReportParams& params, ReportCursor cursor);
void decreaseReportField(platform::Console& console, shell::HeightReportParams& params, ReportCursor cursor);

// DOWN and UP: the marker moves to the next or previous field.
void moveReportCursorDown(platform::Console& console, ReportCursor& cursor);
void moveReportCursorUp(platform::Console& console, ReportCursor& cursor);

// The double rule between the two halves of the screen (a cleared message crosses it).
void drawReportDivider(platform::Console& console);

// Shows the first problem of the parameters at row 28; true (reportError) when there was one.
bool checkReportParameters(platform::Console& console, const shell::HeightReportParams& params, double dayCount);

}  // namespace heights

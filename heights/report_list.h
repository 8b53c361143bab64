#pragma once
// The heights report list: the interval heights from the start to the end of the report,
// taken from the stored height samples, with a label at each new day.
#include <string>

#include "shell/session_state.h"

namespace heights {

// The height sample of day 1..4 at a clock time whose minutes are a multiple of 10.
long reportSampleIndex(double day, double time);

// "DAY 2 05/06/1994".
std::string dayLabel(const shell::GraphState& graph, double day);

// True for a time text or a label; false for the blank places that end the list.
bool isReportEntry(const std::string& line);
bool isDayLabel(const std::string& line);

// Fills state.report (reportLines, reportHeights, reportLineCount) from reportParams, the
// height samples, unitFactor and dayDates.
void buildReportList(shell::SessionState& state);

}  // namespace heights

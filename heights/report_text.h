#pragma once
// Texts shared by the report screen, the heights file and the printout.
#include <string>

#include "shell/session_state.h"

namespace heights {

// The date of predicted day 1..3; any other day is outside the table.
const shell::DayDate& reportDayDate(const shell::GraphState& graph, double day);
// The date of predicted day 1..3: "05/06/1994" (two-digit day and month, year with "####").
std::string reportDateText(const shell::GraphState& graph, double day);
// "GMT  " for zone 0, else the signed zone text and two blanks.
std::string timeZoneText(double timeZone);
// "PLUS ", the minutes with "###" and " MINUTES DAYLIGHT SAVING TIME".
std::string daylightSavingText(double minutes);
// " (METRES)." or " (FEET).".
std::string unitTitle(double unitFactor);
// A number in the general numeric form without its blanks: "2", "1994".
std::string bareNumber(double value);

}  // namespace heights

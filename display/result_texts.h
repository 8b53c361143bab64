#pragma once
// Texts shared by the graph header, the table screen and the printed table.
#include <string>

#include "shell/session_state.h"

namespace display {

// "dd/mm/yyyy".
std::string dayDateText(const shell::DayDate& date);

// The day (1 to 3) an event time belongs to; a time of exactly 1440 still belongs to day 1.
int eventDay(double eventTime);
// The event's clock time within its own day as " hhmm" (1440 shows as 2400; fractions of a
// minute are dropped).
std::string eventTimeText(double eventTime);

}  // namespace display

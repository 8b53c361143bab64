#pragma once
// Times on the clock a request chose: the port's zone time, UTC, or its civil time with daylight
// saving from the system's time-zone database.
#include "forecast/forecast.h"

namespace forecast {

struct ClockTime {
  CivilDate date;
  int hour = 0, minute = 0, second = 0;
  int offsetMinutes = 0;  // of this clock from UTC at that instant
};

ClockTime clockTime(UtcSeconds t, const PortInfo& port, Clock clock);

// The UTC instant of 00:00 of a date on the chosen clock.
UtcSeconds startOfDay(const CivilDate& date, const PortInfo& port, Clock clock);

}  // namespace forecast

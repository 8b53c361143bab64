#pragma once
// The texts of the plot and the printed table that the format writers do not share: day and
// month names, the datum.  Times, heights, zones and positions are written as every format
// writes them (forecast/time_format.h).
#include <string>

#include "forecast/forecast.h"

namespace plot {

inline constexpr forecast::UtcSeconds SecondsPerDay = 86400;

// A height as plotted: in the request's unit, unrounded, so that a port whose tide is a few
// centimetres draws a smooth curve, not steps (labels are rounded as every format shows them).
double plotHeight(double metres, const forecast::Request& request);
// "4.52 m", "14.83 ft".
std::string heightLabel(double metres, const forecast::Request& request);
// "Wed 15 Apr", "Wed 15 Apr 2026".
std::string dayText(const forecast::CivilDate& d, bool withYear);
// "April 2026".
std::string monthText(int year, int month);
// "chart datum LAT", or "chart datum" when the data set does not name it.
std::string datumText(const forecast::PortInfo& port);

}  // namespace plot

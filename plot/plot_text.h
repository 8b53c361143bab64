#pragma once
// The texts the plot and the printed table share: times and dates on the request's clock,
// heights in the request's unit, the port's position, zone and method.
#include <string>

#include "forecast/clock.h"
#include "forecast/forecast.h"

namespace plot {

inline constexpr double MetresPerFoot = 0.3048;
inline constexpr forecast::UtcSeconds SecondsPerDay = 86400;

// The height in the request's unit (metres or feet).
double inUnit(double metres, forecast::Units units);
// "m" or "ft".
std::string unitName(forecast::Units units);
// "4.52 m", "14.8 ft": centimetres, or tenths of a foot.
std::string heightText(double metres, forecast::Units units);

// The clock time of an instant, rounded to the minute as every printed time is.
forecast::ClockTime minuteTime(forecast::UtcSeconds t, const forecast::Forecast& f);
// "05:12".
std::string hourMinuteText(const forecast::ClockTime& t);
// "2026-04-15".
std::string isoDateText(const forecast::CivilDate& d);
// "Wed 15 Apr 2026", "Wed 15 Apr", "April 2026".
std::string dayText(const forecast::CivilDate& d, bool withYear);
std::string monthText(int year, int month);
// "UTC+05:30", "UTC".
std::string offsetText(int offsetMinutes);
// What the request's clock is called: "zone time UTC+01:00", "UTC", "civil time (Europe/London)".
std::string clockText(const forecast::Forecast& f);
// "50°06'N 5°33'W".
std::string positionText(double latitude, double longitude);
std::string methodText(forecast::Method m);
// "chart datum LAT", or "chart datum" when the data set does not name it.
std::string datumText(const forecast::PortInfo& port);

// 0 Sunday .. 6 Saturday.
int weekdayOf(const forecast::CivilDate& d);
forecast::CivilDate nextDay(const forecast::CivilDate& d);
int daysInMonth(int year, int month);

}  // namespace plot

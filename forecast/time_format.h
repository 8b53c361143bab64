#pragma once
// The pieces every format writes the same way: times on the request's clock, heights in its
// units, the names of method, clock and units, and the notice every output carries.
#include <string>

#include "forecast/clock.h"
#include "forecast/forecast.h"
#include "shell/units.h"

namespace forecast {

// The international foot.  The faithful method keeps the screens' factor so that its feet are
// the screens' feet too.
using shell::MetresPerFoot;

inline constexpr const char* NotForNavigation =
    "NOT FOR NAVIGATION: computed from harmonic constants and astronomical theory, not an official "
    "tide table; takes no account of weather, surges, river flow or changes of the sea bed.";

const char* methodName(Method method);  // "faithful", "precise"
const char* clockName(Clock clock);     // "zone", "utc", "local"
const char* unitSymbol(Units units);    // "m", "ft"
const char* weekdayName(int weekday);   // 0 Sunday: "Sun" .. "Sat"
int weekdayOf(const CivilDate& date);
CivilDate addDays(const CivilDate& date, int days);
long daysBetween(const CivilDate& from, const CivilDate& to);  // to - from
bool before(const CivilDate& a, const CivilDate& b);

// A height in metres in the request's units, rounded to the hundredth shown (never -0).
double shownHeight(double metres, const Request& request);
// The shown height with two decimals: "4.52", "-0.10".
std::string heightText(double metres, const Request& request);

// Times are printed to the minute: the instant rounded to the nearest minute.
UtcSeconds nearestMinute(UtcSeconds t);
// The rounded instant on the request's clock.
ClockTime shownTime(UtcSeconds t, const Forecast& f);

std::string isoDate(const CivilDate& date);      // "2026-03-09"
std::string hourMinute(const ClockTime& time);   // "03:12"
std::string offsetText(int minutesEast);         // "-08:00", "+05:30"
std::string isoDateTime(const ClockTime& time);  // "2026-03-09T03:12:00-08:00"
std::string zoneName(int minutesEast);           // "UTC-08:00", "UTC"
std::string positionText(double latitude, double longitude);  // "37.8067°N 122.4650°W"
// What the times are: "UTC-08:00 (the port's zone time)", "UTC", "America/Los_Angeles civil time".
std::string clockDescription(const Forecast& f);

// The shown times of a long table, one after another.  The offset of the clock is looked up
// once a day: on the zone and UTC clocks it never changes, and on the civil clock it is taken
// as steady over the rest of a day whose last second has the same offset (no day of the time-
// zone database has two changes that undo each other).  Within a steady day the time of day is
// counted on from the day's start, and the date, its text and its weekday are kept.
class TableClock {
 public:
  explicit TableClock(const Forecast& f) : f_(f) {}
  // The rounded instant on the request's clock, as shownTime gives it.
  const ClockTime& at(UtcSeconds t) {
    const UtcSeconds rounded = nearestMinute(t);
    if (rounded >= steadyFrom_ && rounded < steadyUntil_) {
      const UtcSeconds ofDay = rounded + time_.offsetMinutes * SecondsPerMinute - dayStart_;
      if (ofDay >= 0 && ofDay < SecondsPerDay) {
        time_.hour = static_cast<int>(ofDay / SecondsPerHour);
        time_.minute = static_cast<int>(ofDay / SecondsPerMinute % 60);
        time_.second = static_cast<int>(ofDay % SecondsPerMinute);
        return time_;
      }
    }
    convert(rounded);
    return time_;
  }
  // The date of the last time given, as "2026-03-09", and its weekday, "Mon".
  const std::string& dateText() const { return dateText_; }
  const char* weekday() const { return weekday_; }

 private:
  static constexpr UtcSeconds SecondsPerMinute = 60, SecondsPerHour = 3600, SecondsPerDay = 86400;

  void convert(UtcSeconds rounded);
  void findSteadySpan(UtcSeconds rounded);

  const Forecast& f_;
  ClockTime time_{};
  bool known_ = false;
  UtcSeconds steadyFrom_ = 0, steadyUntil_ = 0;  // the UTC instants over which time_'s offset holds
  UtcSeconds dayStart_ = 0;  // 00:00 of time_'s day, in seconds of the shown clock
  std::string dateText_;
  const char* weekday_ = "";
};

// The same texts written at `out`, returning their end: the long tables write a century of
// rows straight into their output, so no field makes a string of its own.
inline constexpr std::size_t MaxIsoDateChars = 17;  // a sign and ten digits of year, "-MM-DD"
char* writeIsoDate(char* out, const CivilDate& date);
char* writeTwoDigits(char* out, int value);  // 0 .. 99
char* writeHourMinute(char* out, const ClockTime& time);
char* writeOffset(char* out, int minutesEast);
char* writeIsoDateTime(char* out, const ClockTime& time);
// The height at most MaxHeightChars.
inline constexpr std::size_t MaxHeightChars = 24;
char* writeHeight(char* out, double metres, const Request& request);

// The same texts appended to a string.
void appendIsoDate(std::string& out, const CivilDate& date);
void appendHourMinute(std::string& out, const ClockTime& time);
void appendOffset(std::string& out, int minutesEast);
void appendIsoDateTime(std::string& out, const ClockTime& time);
void appendHeight(std::string& out, double metres, const Request& request);

}  // namespace forecast

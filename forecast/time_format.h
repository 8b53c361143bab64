#pragma once
// The pieces every format writes the same way: times on the request's clock, heights in its
// units, the names of method, clock and units, and the notice every output carries.
#include <string>

#include "forecast/clock.h"
#include "forecast/forecast.h"
#include "forecast/row_text.h"
#include "shell/units.h"
#include "text/fixed_point.h"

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
// " (+1 day)", " (-1 day)": a day's sun time shown on another date of the chosen clock (UTC
// for a port in the Pacific); empty on the day's own date.  At most MaxDayShiftChars.
std::string dayShiftText(const CivilDate& day, const CivilDate& shown);
inline constexpr std::size_t MaxDayShiftChars = 16;
bool before(const CivilDate& a, const CivilDate& b);

// The shown height with two decimals: "4.52", "-0.10".
std::string heightText(double metres, const Request& request);

// Times are printed to the minute: the instant rounded to the nearest minute.
inline UtcSeconds nearestMinute(UtcSeconds t) {
  constexpr UtcSeconds SecondsPerMinute = 60;
  const UtcSeconds shifted = t + SecondsPerMinute / 2;
  UtcSeconds minutes = shifted / SecondsPerMinute;
  if (shifted % SecondsPerMinute < 0) --minutes;  // floor for instants before 1970
  return minutes * SecondsPerMinute;
}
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
// counted from the day's start, and the date, its text and its weekday are kept.
class TableClock {
 public:
  explicit TableClock(const Forecast& f) : f_(f) {}
  // The rounded instant on the request's clock, as shownTime gives it.
  const ClockTime& at(UtcSeconds t) {
    // The day's start and the offset are whole minutes, so rounding the seconds since the
    // day's start is rounding the instant; and a day's seconds fit in 32 bits.
    const UtcSeconds sinceDayStart = t - dayStartUtc_;
    if (sinceDayStart >= quickFrom_ && sinceDayStart < quickUntil_) {
      const auto minutes = static_cast<unsigned>(sinceDayStart + HalfMinute) / 60;
      time_.hour = static_cast<int>(minutes / 60);
      time_.minute = static_cast<int>(minutes % 60);
      time_.second = 0;
      return time_;
    }
    convert(nearestMinute(t));
    return time_;
  }
  // The date of the last time given, as "2026-03-09", and its weekday, "Mon".
  const std::string& dateText() const { return dateText_; }
  const char* weekday() const { return weekday_; }

 private:
  static constexpr UtcSeconds HalfMinute = 30;

  void convert(UtcSeconds rounded);
  void findQuickSpan(UtcSeconds rounded);

  const Forecast& f_;
  ClockTime time_{};
  bool known_ = false;
  UtcSeconds dayStartUtc_ = 0;  // 00:00 of time_'s day at time_'s offset, as a UTC instant
  // The instants, in seconds since dayStartUtc_ and not yet rounded, that fall in time_'s day
  // with time_'s offset: counted from the day's start, not converted.
  UtcSeconds quickFrom_ = 0, quickUntil_ = 0;
  std::string dateText_;
  const char* weekday_ = "";
};

// The same texts written at `out`, returning their end: the long tables write a century of
// rows straight into their output, so no field makes a string of its own.
inline constexpr std::size_t MaxIsoDateChars = 17;  // a sign and ten digits of year, "-MM-DD"
char* writeIsoDate(char* out, const CivilDate& date);
inline char* writeTwoDigits(char* out, int value) {  // 0 .. 99
  return text::writeTwoDigits(out, static_cast<unsigned>(value));
}
inline char* writeHourMinute(char* out, const ClockTime& time) {
  out = writeTwoDigits(out, time.hour);
  *out++ = ':';
  return writeTwoDigits(out, time.minute);
}
char* writeOffset(char* out, int minutesEast);
char* writeIsoDateTime(char* out, const ClockTime& time);

// The height in the request's unit, unrounded (a plot's curve).
inline double heightInUnit(double metres, const Request& request) {
  if (request.units != Units::Feet) return metres;
  return request.method == Method::Faithful ? metres * shell::GraphFeetPerMetre : metres / MetresPerFoot;
}
// The shown height in hundredths of the request's unit.
inline long long shownHundredths(double metres, const Request& request) {
  constexpr double HundredthsPerUnit = 100;
  return text::roundHalfAway(heightInUnit(metres, request) * HundredthsPerUnit);
}
// The height: at most MaxHeightChars.
inline constexpr std::size_t MaxHeightChars = text::MaxHundredthsChars;
inline char* writeHeight(char* out, double metres, const Request& request) {
  return text::writeHundredths(out, shownHundredths(metres, request));
}
// The height right-aligned in Width places (more when it needs more).
template <std::size_t Width>
char* writeHeightPadded(char* out, double metres, const Request& request) {
  return text::writeHundredthsPadded<Width>(out, shownHundredths(metres, request));
}

// The offset of each row's time ("-08:00", between `before` and `after`), put together when
// it changes rather than on every row.
class RowOffset {
 public:
  RowOffset(std::string before, std::string after) : before_(std::move(before)), after_(std::move(after)) {}
  const RowText& of(int minutesEast) {
    if (!known_ || minutesEast != minutes_) {
      known_ = true;
      minutes_ = minutesEast;
      text_.assign(before_ + offsetText(minutesEast) + after_);
    }
    return text_;
  }

 private:
  const std::string before_, after_;
  bool known_ = false;
  int minutes_ = 0;
  RowText text_;
};

// The same texts appended to a string.
void appendIsoDate(std::string& out, const CivilDate& date);
void appendIsoDateTime(std::string& out, const ClockTime& time);

}  // namespace forecast

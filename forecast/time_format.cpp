#include "forecast/time_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "shell/units.h"

namespace forecast {

namespace {

constexpr double HundredthsPerUnit = 100;

// Days since 1970-01-01 of a proleptic Gregorian date.
long daysFromCivil(const CivilDate& d) {
  const int y = d.year - (d.month <= 2);
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yearOfEra = y - era * 400;
  const int dayOfYear = (153 * (d.month + (d.month > 2 ? -3 : 9)) + 2) / 5 + d.day - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return static_cast<long>(era) * 146097 + dayOfEra - 719468;
}

CivilDate civilFromDays(long z) {
  z += 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long dayOfEra = z - era * 146097;
  const long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long mp = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return CivilDate{static_cast<int>(yearOfEra + era * 400 + (month <= 2)), month, day};
}

}  // namespace

CivilDate addDays(const CivilDate& date, int days) { return civilFromDays(daysFromCivil(date) + days); }

long daysBetween(const CivilDate& from, const CivilDate& to) { return daysFromCivil(to) - daysFromCivil(from); }

bool before(const CivilDate& a, const CivilDate& b) {
  if (a.year != b.year) return a.year < b.year;
  if (a.month != b.month) return a.month < b.month;
  return a.day < b.day;
}

const char* methodName(Method method) { return method == Method::Faithful ? "faithful" : "precise"; }

const char* clockName(Clock clock) {
  switch (clock) {
    case Clock::Zone: return "zone";
    case Clock::Utc: return "utc";
    case Clock::Local: return "local";
  }
  return "zone";
}

const char* unitSymbol(Units units) { return units == Units::Feet ? "ft" : "m"; }

const char* weekdayName(int weekday) {
  static constexpr const char* names[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  return names[((weekday % 7) + 7) % 7];
}

int weekdayOf(const CivilDate& date) {
  constexpr int ThursdayFirstOf1970 = 4;
  return static_cast<int>(((daysFromCivil(date) + ThursdayFirstOf1970) % 7 + 7) % 7);
}

namespace {

// std::llround, without the call: a year of heights rounds half a million values.  The
// fraction x - trunc(x) is exact for |x| < 2^52, so halves are told exactly; larger values
// (already whole), infinities and NaN go to the library.
long long roundHalfAway(double x) {
  constexpr double ExactFractions = 0x1p52;
  if (!(std::fabs(x) < ExactFractions)) return std::llround(x);
  long long whole = static_cast<long long>(x);  // toward zero
  const double fraction = x - static_cast<double>(whole);
  if (fraction >= 0.5) ++whole;
  if (fraction <= -0.5) --whole;
  return whole;
}

// The shown height in hundredths of the request's unit.
long long shownHundredths(double metres, const Request& request) {
  double value = metres;
  if (request.units == Units::Feet)
    value = request.method == Method::Faithful ? metres * shell::GraphFeetPerMetre : metres / MetresPerFoot;
  return roundHalfAway(value * HundredthsPerUnit);
}

// "00" .. "99", two characters each: a table row writes six two-digit numbers.
constexpr char TwoDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// `value` in at least `width` digits.
char* writeDigits(char* out, unsigned long long value, int width) {
  char digits[24];
  char* const end = digits + sizeof digits;
  char* p = end;
  do {
    *--p = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0);
  while (end - p < width) *--p = '0';
  while (p < end) *out++ = *p++;
  return out;
}

template <std::size_t MaxChars, typename Write>
void appendWritten(std::string& out, Write write) {
  char text[MaxChars];
  out.append(text, write(text));
}

}  // namespace

char* writeTwoDigits(char* out, int value) {
  const char* pair = TwoDigitPairs + 2 * value;
  out[0] = pair[0];
  out[1] = pair[1];
  return out + 2;
}

double shownHeight(double metres, const Request& request) {
  const long long hundredths = shownHundredths(metres, request);
  return hundredths == 0 ? 0.0 : static_cast<double>(hundredths) / HundredthsPerUnit;
}

char* writeHeight(char* out, double metres, const Request& request) {
  constexpr unsigned long long HundredthsPerWhole = 100;
  const long long hundredths = shownHundredths(metres, request);
  if (hundredths < 0) *out++ = '-';
  const unsigned long long magnitude = hundredths < 0 ? 0ULL - static_cast<unsigned long long>(hundredths)
                                                      : static_cast<unsigned long long>(hundredths);
  const unsigned long long whole = magnitude / HundredthsPerWhole;
  if (whole < 10)
    *out++ = static_cast<char>('0' + whole);
  else if (whole < 100)
    out = writeTwoDigits(out, static_cast<int>(whole));
  else
    out = writeDigits(out, whole, 1);
  *out++ = '.';
  return writeTwoDigits(out, static_cast<int>(magnitude % HundredthsPerWhole));
}

void appendHeight(std::string& out, double metres, const Request& request) {
  appendWritten<MaxHeightChars>(out, [&](char* at) { return writeHeight(at, metres, request); });
}

std::string heightText(double metres, const Request& request) {
  std::string text;
  appendHeight(text, metres, request);
  return text;
}

UtcSeconds nearestMinute(UtcSeconds t) {
  constexpr UtcSeconds SecondsPerMinute = 60;
  const UtcSeconds shifted = t + SecondsPerMinute / 2;
  UtcSeconds minutes = shifted / SecondsPerMinute;
  if (shifted % SecondsPerMinute < 0) --minutes;  // floor for instants before 1970
  return minutes * SecondsPerMinute;
}

ClockTime shownTime(UtcSeconds t, const Forecast& f) {
  return clockTime(nearestMinute(t), f.port, f.request.clock);
}

char* writeIsoDate(char* out, const CivilDate& date) {
  if (date.year < 0) *out++ = '-';
  out = writeDigits(out, date.year < 0 ? 0ULL - static_cast<unsigned long long>(date.year)
                                       : static_cast<unsigned long long>(date.year), 4);
  *out++ = '-';
  out = writeTwoDigits(out, date.month);
  *out++ = '-';
  return writeTwoDigits(out, date.day);
}

char* writeHourMinute(char* out, const ClockTime& time) {
  out = writeTwoDigits(out, time.hour);
  *out++ = ':';
  return writeTwoDigits(out, time.minute);
}

char* writeOffset(char* out, int minutesEast) {
  *out++ = minutesEast < 0 ? '-' : '+';
  const int magnitude = std::abs(minutesEast);
  out = writeTwoDigits(out, magnitude / 60 % 100);
  *out++ = ':';
  return writeTwoDigits(out, magnitude % 60);
}

char* writeIsoDateTime(char* out, const ClockTime& time) {
  out = writeIsoDate(out, time.date);
  *out++ = 'T';
  out = writeHourMinute(out, time);
  *out++ = ':';
  out = writeTwoDigits(out, time.second);
  return writeOffset(out, time.offsetMinutes);
}

void appendIsoDate(std::string& out, const CivilDate& date) {
  appendWritten<MaxIsoDateChars>(out, [&](char* at) { return writeIsoDate(at, date); });
}

void appendHourMinute(std::string& out, const ClockTime& time) {
  appendWritten<8>(out, [&](char* at) { return writeHourMinute(at, time); });
}

void appendOffset(std::string& out, int minutesEast) {
  appendWritten<8>(out, [&](char* at) { return writeOffset(at, minutesEast); });
}

void appendIsoDateTime(std::string& out, const ClockTime& time) {
  appendWritten<MaxIsoDateChars + 16>(out, [&](char* at) { return writeIsoDateTime(at, time); });
}

void TableClock::convert(UtcSeconds rounded) {
  const ClockTime next = clockTime(rounded, f_.port, f_.request.clock);
  const bool sameDate = known_ && next.date == time_.date;
  time_ = next;
  known_ = true;
  dayStart_ = rounded + time_.offsetMinutes * SecondsPerMinute -
              (time_.hour * SecondsPerHour + time_.minute * SecondsPerMinute + time_.second);
  if (!sameDate) {
    dateText_.clear();
    appendIsoDate(dateText_, time_.date);
    weekday_ = weekdayName(weekdayOf(time_.date));
  }
  findSteadySpan(rounded);
}

// The instants around `rounded` over which time_'s offset holds: all of them on the zone and
// UTC clocks; on the civil clock the rest of the day when its last second has the same offset,
// else (before a clock change of that day) only this one.
void TableClock::findSteadySpan(UtcSeconds rounded) {
  if (f_.request.clock != Clock::Local) {
    steadyFrom_ = std::numeric_limits<UtcSeconds>::min();
    steadyUntil_ = std::numeric_limits<UtcSeconds>::max();
    return;
  }
  const UtcSeconds dayEnd = dayStart_ + SecondsPerDay - time_.offsetMinutes * SecondsPerMinute;
  const bool steady = clockTime(dayEnd - 1, f_.port, Clock::Local).offsetMinutes == time_.offsetMinutes;
  steadyFrom_ = rounded;
  steadyUntil_ = steady ? dayEnd : rounded + 1;
}

std::string isoDate(const CivilDate& date) {
  std::string text;
  appendIsoDate(text, date);
  return text;
}

std::string hourMinute(const ClockTime& time) {
  std::string text;
  appendHourMinute(text, time);
  return text;
}

std::string offsetText(int minutesEast) {
  std::string text;
  appendOffset(text, minutesEast);
  return text;
}

std::string isoDateTime(const ClockTime& time) {
  std::string text;
  appendIsoDateTime(text, time);
  return text;
}

std::string zoneName(int minutesEast) { return minutesEast == 0 ? "UTC" : "UTC" + offsetText(minutesEast); }

std::string positionText(double latitude, double longitude) {
  char text[64];
  std::snprintf(text, sizeof text, "%.4f\u00B0%c %.4f\u00B0%c", std::fabs(latitude), latitude < 0 ? 'S' : 'N',
                std::fabs(longitude), longitude < 0 ? 'W' : 'E');
  return text;
}

std::string clockDescription(const Forecast& f) {
  switch (f.request.clock) {
    case Clock::Zone: return zoneName(f.port.zoneMinutesEast) + " (the port's zone time)";
    case Clock::Utc: return "UTC";
    case Clock::Local: return f.port.timezone + " civil time";
  }
  return "";
}

}  // namespace forecast

#include "forecast/time_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "shell/units.h"

namespace forecast {

namespace {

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

std::string dayShiftText(const CivilDate& day, const CivilDate& shown) {
  const long shift = daysBetween(day, shown);
  if (shift == 0) return {};
  return " (" + std::string(shift > 0 ? "+" : "") + std::to_string(shift) + (shift == 1 || shift == -1 ? " day)" : " days)");
}

std::string heightText(double metres, const Request& request) {
  std::string text;
  appendWritten<MaxHeightChars>(text, [&](char* at) { return writeHeight(at, metres, request); });
  return text;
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

void appendIsoDateTime(std::string& out, const ClockTime& time) {
  appendWritten<MaxIsoDateChars + 16>(out, [&](char* at) { return writeIsoDateTime(at, time); });
}

void TableClock::convert(UtcSeconds rounded) {
  constexpr UtcSeconds SecondsPerMinute = 60, SecondsPerHour = 3600;
  const ClockTime next = clockTime(rounded, f_.port, f_.request.clock);
  const bool sameDate = known_ && next.date == time_.date;
  time_ = next;
  known_ = true;
  dayStartUtc_ = rounded - (time_.hour * SecondsPerHour + time_.minute * SecondsPerMinute + time_.second);
  if (!sameDate) {
    dateText_.clear();
    appendIsoDate(dateText_, time_.date);
    weekday_ = weekdayName(weekdayOf(time_.date));
  }
  findQuickSpan(rounded);
}

// The instants over which time_'s date and offset hold, from `rounded` on: the whole of its
// day on the zone and UTC clocks; on the civil clock the rest of the day when its last second
// has the same offset, else (before a clock change of that day) only those rounding to `rounded`.
void TableClock::findQuickSpan(UtcSeconds rounded) {
  constexpr UtcSeconds SecondsPerMinute = 60, SecondsPerDay = 86400;
  const UtcSeconds dayEnd = dayStartUtc_ + SecondsPerDay;
  UtcSeconds from = dayStartUtc_, until = dayEnd;
  if (f_.request.clock == Clock::Local) {
    from = rounded;
    if (clockTime(dayEnd - 1, f_.port, Clock::Local).offsetMinutes != time_.offsetMinutes)
      until = rounded + SecondsPerMinute;
  }
  // Rounded instants in [from, until) are those in [from - 30 s, until - 30 s).
  quickFrom_ = from - dayStartUtc_ - HalfMinute;
  quickUntil_ = until - dayStartUtc_ - HalfMinute;
}

std::string isoDate(const CivilDate& date) {
  std::string text;
  appendIsoDate(text, date);
  return text;
}

std::string hourMinute(const ClockTime& time) {
  std::string text;
  appendWritten<8>(text, [&](char* at) { return writeHourMinute(at, time); });
  return text;
}

std::string offsetText(int minutesEast) {
  std::string text;
  appendWritten<8>(text, [&](char* at) { return writeOffset(at, minutesEast); });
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

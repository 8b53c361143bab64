#include "forecast/time_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "shell/units.h"

namespace forecast {

namespace {

constexpr int SecondsPerMinute = 60;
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

// The shown height in hundredths of the request's unit.
long long shownHundredths(double metres, const Request& request) {
  double value = metres;
  if (request.units == Units::Feet)
    value = request.method == Method::Faithful ? metres * shell::GraphFeetPerMetre : metres / MetresPerFoot;
  return std::llround(value * HundredthsPerUnit);
}

// `value` (not negative) in at least `width` digits, in one append.
void appendDigits(std::string& out, long long value, int width) {
  char digits[24];
  char* const end = digits + sizeof digits;
  char* p = end;
  do {
    *--p = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0);
  while (end - p < width) *--p = '0';
  out.append(p, end);
}

void appendTwoDigits(std::string& out, int value) {
  const char digits[2] = {static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
  out.append(digits, 2);
}

}  // namespace

double shownHeight(double metres, const Request& request) {
  const long long hundredths = shownHundredths(metres, request);
  return hundredths == 0 ? 0.0 : static_cast<double>(hundredths) / HundredthsPerUnit;
}

char* writeHeight(char* out, double metres, const Request& request) {
  const long long hundredths = shownHundredths(metres, request);
  if (hundredths < 0) *out++ = '-';
  unsigned long long magnitude = hundredths < 0 ? 0ULL - static_cast<unsigned long long>(hundredths)
                                                : static_cast<unsigned long long>(hundredths);
  char digits[24];  // the hundredths backwards, at least three digits ("0.05")
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude > 0 || count < 3);
  while (count > 2) *out++ = digits[--count];
  *out++ = '.';
  *out++ = digits[1];
  *out++ = digits[0];
  return out;
}

void appendHeight(std::string& out, double metres, const Request& request) {
  char text[MaxHeightChars];
  out.append(text, writeHeight(text, metres, request));
}

std::string heightText(double metres, const Request& request) {
  std::string text;
  appendHeight(text, metres, request);
  return text;
}

UtcSeconds nearestMinute(UtcSeconds t) {
  const UtcSeconds shifted = t + SecondsPerMinute / 2;
  UtcSeconds minutes = shifted / SecondsPerMinute;
  if (shifted % SecondsPerMinute < 0) --minutes;  // floor for instants before 1970
  return minutes * SecondsPerMinute;
}

ClockTime shownTime(UtcSeconds t, const Forecast& f) {
  return clockTime(nearestMinute(t), f.port, f.request.clock);
}

void appendIsoDate(std::string& out, const CivilDate& date) {
  if (date.year < 0) out += '-';
  appendDigits(out, date.year < 0 ? -date.year : date.year, 4);
  out += '-';
  appendTwoDigits(out, date.month);
  out += '-';
  appendTwoDigits(out, date.day);
}

void appendHourMinute(std::string& out, const ClockTime& time) {
  appendTwoDigits(out, time.hour);
  out += ':';
  appendTwoDigits(out, time.minute);
}

void appendOffset(std::string& out, int minutesEast) {
  out += minutesEast < 0 ? '-' : '+';
  const int magnitude = std::abs(minutesEast);
  appendTwoDigits(out, magnitude / 60);
  out += ':';
  appendTwoDigits(out, magnitude % 60);
}

void appendIsoDateTime(std::string& out, const ClockTime& time) {
  appendIsoDate(out, time.date);
  out += 'T';
  appendHourMinute(out, time);
  out += ':';
  appendTwoDigits(out, time.second);
  appendOffset(out, time.offsetMinutes);
}

const ClockTime& TableClock::at(UtcSeconds t) {
  constexpr UtcSeconds SecondsPerDay = 86400, SecondsPerHour = 3600;
  const UtcSeconds rounded = nearestMinute(t);
  if (f_.request.clock == Clock::Local) {
    const ClockTime next = clockTime(rounded, f_.port, Clock::Local);
    const bool sameDay = known_ && next.date == time_.date;
    time_ = next;
    if (!sameDay) newDate();
    return time_;
  }
  const UtcSeconds shown = rounded + static_cast<UtcSeconds>(time_.offsetMinutes) * SecondsPerMinute;
  if (known_ && shown >= dayStart_ && shown < dayStart_ + SecondsPerDay) {
    const UtcSeconds ofDay = shown - dayStart_;
    time_.hour = static_cast<int>(ofDay / SecondsPerHour);
    time_.minute = static_cast<int>(ofDay / SecondsPerMinute % 60);
    time_.second = static_cast<int>(ofDay % SecondsPerMinute);
    return time_;
  }
  time_ = clockTime(rounded, f_.port, f_.request.clock);
  dayStart_ = rounded + static_cast<UtcSeconds>(time_.offsetMinutes) * SecondsPerMinute -
              (time_.hour * SecondsPerHour + time_.minute * SecondsPerMinute + time_.second);
  newDate();
  return time_;
}

void TableClock::newDate() {
  known_ = true;
  dateText_.clear();
  appendIsoDate(dateText_, time_.date);
  weekday_ = weekdayName(weekdayOf(time_.date));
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

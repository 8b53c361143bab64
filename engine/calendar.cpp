#include "engine/calendar.h"

#include <cmath>

#include "engine/engine_error.h"
#include "engine/floor_mod.h"

namespace engine {

double computeDayNumber(double day, double month, double year) {
  // Counting the year from March puts the leap day last.
  double y = year, m = month;
  if (month < 3) {
    y = year - 1;
    m = month + 12;
  }
  m = m + 1;
  return std::floor(365.25 * y) - std::floor(y / 100) + std::floor(y / 400) + std::floor(30.6001 * m) + day;
}

CalendarDate dateFromDayNumber(double dayNumber) {
  double year = std::floor((dayNumber - 121.5) / 365.2425);
  double month = 0, day = 0;
  // The first estimate of the year may be one too high; step back until the month is March or later.
  for (;;) {
    const double b = dayNumber - std::floor(year * 365.25) + std::floor(year / 100) - std::floor(year / 400);
    month = std::floor(b / 30.6001);
    day = b - std::floor(month * 30.6001);
    if (month / 3 > 1) break;
    year = year - 1;
  }
  if (month >= 14) {
    month = month - 12;
    year = year + 1;
  }
  month = month - 1;
  return {day, month, year};
}

double weekdayNumber(double dayNumber) { return floorMod(dayNumber - 2, 7) + 1; }

double dayOfYear(double day, double month, double leapYear) {
  static constexpr double daysBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  const int m = static_cast<int>(month);
  if (m < 1 || m > 12) throw EngineError();
  double result = day + daysBefore[m - 1];
  if (m >= 3) result += leapYear;
  return result;
}

double leapYearFlag(double year) {
  const bool leap = (floorMod(year, 4) == 0 && floorMod(year, 100) != 0) || floorMod(year, 400) == 0;
  return leap ? 1 : 0;
}

int daysInMonth(int year, int month) {
  static constexpr int Lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && leapYearFlag(year) == 1 ? 29 : Lengths[month - 1];
}

std::optional<WholeDate> parseIsoDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  bool digits = true;
  const auto number = [&](std::size_t at, std::size_t length) {
    int value = 0;
    for (std::size_t i = at; i < at + length; ++i) {
      digits = digits && text[i] >= '0' && text[i] <= '9';
      value = value * 10 + (text[i] - '0');
    }
    return value;
  };
  const WholeDate d{number(0, 4), number(5, 2), number(8, 2)};
  if (!digits || d.month < 1 || d.month > 12 || d.day < 1 || d.day > daysInMonth(d.year, d.month)) return std::nullopt;
  return d;
}

}  // namespace engine

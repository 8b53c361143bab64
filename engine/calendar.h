#pragma once
// Calendar arithmetic on the engine's continuous day count.  A day number is a real holding a
// whole number of days: the Julian day number at 0 h UT minus 1720996.5, so 1 January 2000 is
// 730548.  Dates are Gregorian; day, month and year are reals holding whole numbers.
#include <optional>
#include <string_view>

namespace engine {

struct CalendarDate {
  double day = 0, month = 0, year = 0;
};

double computeDayNumber(double day, double month, double year);
CalendarDate dateFromDayNumber(double dayNumber);

// 1 = Monday ... 7 = Sunday.
double weekdayNumber(double dayNumber);

// 1 for 1 January; leapYear is 1 in a leap year, else 0.  A month outside 1..12 raises
// EngineError (index outside a table).
double dayOfYear(double day, double month, double leapYear);

// 1 when the year is a Gregorian leap year, else 0.
double leapYearFlag(double year);

// Days in a month (1..12) of a year.
int daysInMonth(int year, int month);

// A date as typed on a command line or in a query: exactly YYYY-MM-DD in digits, and a day the
// calendar has (not 2026-02-30); nothing otherwise.
struct WholeDate {
  int year = 0, month = 0, day = 0;
};
std::optional<WholeDate> parseIsoDate(std::string_view text);

}  // namespace engine

#pragma once
// Calendar arithmetic on the engine's continuous day count.  A day number is a real holding a
// whole number of days: the Julian day number at 0 h UT minus 1720996.5, so 1 January 2000 is
// 730548.  Dates are Gregorian; day, month and year are reals holding whole numbers.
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

}  // namespace engine

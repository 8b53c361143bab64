#include "options/prediction_date_check.h"

#include <cmath>

namespace options {

namespace {
bool dividesExactly(double year, double divisor) {
  double quotient = year / divisor;
  return quotient == std::floor(quotient);
}
}  // namespace

DateCheck checkPredictionDate(double day, double month, double year) {
  DateCheck result;
  if (dividesExactly(year, 4)) {
    result.leapYear = 1;
    if (dividesExactly(year, 100)) {
      result.leapYear = 0;
      if (dividesExactly(year, 400)) result.leapYear = 1;
    }
  }
  bool thirtyDayMonth = month == 4 || month == 6 || month == 9 || month == 11;
  bool tooLate = (month == 2 && result.leapYear == 1 && day > 29.5) ||
                 (month == 2 && result.leapYear == 0 && day > 28.5) ||
                 (thirtyDayMonth && day > 30.5);
  result.valid = !tooLate;
  return result;
}

}  // namespace options

#include "options/prediction_date_check.h"

#include "engine/calendar.h"

namespace options {

DateCheck checkPredictionDate(double day, double month, double year) {
  DateCheck result;
  result.leapYear = engine::leapYearFlag(year);
  const bool thirtyDayMonth = month == 4 || month == 6 || month == 9 || month == 11;
  const bool tooLate = (month == 2 && result.leapYear == 1 && day > 29.5) ||
                       (month == 2 && result.leapYear == 0 && day > 28.5) || (thirtyDayMonth && day > 30.5);
  result.valid = !tooLate;
  return result;
}

}  // namespace options

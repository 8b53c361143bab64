#pragma once
// The check the options screen makes on ENTER: is the chosen date a real calendar date, and is
// its year a leap year (the day-of-year calculation needs the flag).

namespace options {

struct DateCheck {
  double leapYear = 0;  // 1 in a leap year, else 0
  bool valid = false;
};

// The leap year is the engine's rule (year 0 counts as one).  Every day 1..31, month 1..12
// and year 0..9999 the screen can reach is valid except the days past the end of their month.
DateCheck checkPredictionDate(double day, double month, double year);

}  // namespace options

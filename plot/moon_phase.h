#pragma once
// The principal phase of the Moon that falls within a day, from its age at the day's start.
#include <string>

namespace plot {

inline constexpr double SynodicMonthDays = 29.530589;

// "new moon", "first quarter", "full moon", "last quarter", or "" when none falls between
// ageAtStart and ageAtStart + dayLength (days).
std::string principalPhase(double ageAtStart, double dayLength = 1);

}  // namespace plot
